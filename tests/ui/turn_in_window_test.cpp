#include "core/queries.h"
#include "core/turn_cycle.h"
#include "play/input.h"
#include "window_fixture.h"

namespace sw::ui {
namespace {

// A turn played with the mouse: the die is clicked, the turn icon's space pressed with one button
// or the other, the drag dropped on the target, and the walk runs on the timer's ticks.
class TurnInWindowTest : public BoardWindowTest {
  protected:
    // The PRINCE has the turn, standing on s.
    void seatPrince(int s) {
        Game& g = window.game();
        setInView(g, s, true);
        setFigure(g, s, Picture::icon(0, 0));
        g.players[0].position = static_cast<std::int16_t>(s);
        g.players[0].orderPos = 1;
        g.players[0].journey = 1;
        g.journeyState[0] = 1;
        g.turnSlot = 1;
        g.turnPlayer = 0;
        g.currentPlayer = 0;
        afterAction(g);
        g.changed();
    }
    void rollWithTheMouse(int d) {
        platform.random.push((d - 0.5) / 6.0);
        QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {},
                          window.view().mapFromScene(layout::die().center()));
    }
    // Ticks the walk until it stops.
    void walk() {
        for (int k = 0; k < 100 && (platform.timers.isEnabled(TimerId::Timer1) ||
                                    platform.timers.isEnabled(TimerId::Timer2));
             ++k)
            window.tick(platform.timers.isEnabled(TimerId::Timer1) ? TimerId::Timer1 : TimerId::Timer2);
    }
};

TEST_F(TurnInWindowTest, EachMouseButtonTakesItsOwnPathFromCurvedSpace) {
    struct Case {
        Qt::MouseButton button;
        int target;
    };
    // From curved space 12 with a 1 the left button follows the arrows to 49, the right one to 44.
    for (const Case c : {Case{Qt::LeftButton, 49}, Case{Qt::RightButton, 44}}) {
        SCOPED_TRACE(c.target);
        window.game().resetState();
        window.game().welcomePending = false;
        seatPrince(12);
        rollWithTheMouse(1);
        ASSERT_EQ(window.game().dieNumber, 1);
        press(layout::spaceCentre(12), c.button);
        ASSERT_TRUE(window.scene().spaceItem(c.target)->shown()) << "the target is not shown";
        EXPECT_TRUE(dragAndDrop(layout::spaceCentre(c.target), "space 12"));
        walk();
        EXPECT_EQ(iconSpace(window.game(), 0), c.target);
        EXPECT_TRUE(window.scene().spaceItem(c.target)->picture().showsIcon(0));
        EXPECT_FALSE(window.scene().spaceItem(12)->picture().showsIcon(0) &&
                     window.scene().spaceItem(12)->shown());
    }
}

} // namespace
} // namespace sw::ui

namespace sw::ui {
namespace {

// The PRINCE walks from 40 with a 6 into the First Three Minutes: the journey ends, and the board
// is kept for a reviewer.
TEST_F(TurnInWindowTest, AJourneyEndsInTheFirstThreeMinutes) {
    seatPrince(40);
    rollWithTheMouse(6);
    press(layout::spaceCentre(40), Qt::LeftButton);
    ASSERT_TRUE(window.scene().spaceItem(3)->shown());
    EXPECT_TRUE(dragAndDrop(layout::spaceCentre(3), "space 40"));
    using test::ExpectedBox;
    platform.dialogs.expect(ExpectedBox{"JOURNEY 1 COMPLETE", {}, {}, {}, {}, Answer::OK});
    platform.dialogs.expect(ExpectedBox{"SAVE SCORE", {}, {}, {}, {}, Answer::No});
    platform.dialogs.expect(ExpectedBox{"NEXT LEVEL", {}, {}, {}, {}, Answer::No});
    platform.dialogs.expect(ExpectedBox{"NEXT LEVEL", {}, {}, {}, {}, Answer::No});
    platform.dialogs.expect(ExpectedBox{"MESSAGE FROM GOD", {}, {}, {}, {}, Answer::OK});
    walk();
    screenshot(QStringLiteral("board-journey-end.png"));
    EXPECT_GT(window.game().players[0].journey, 1);
}

} // namespace
} // namespace sw::ui
