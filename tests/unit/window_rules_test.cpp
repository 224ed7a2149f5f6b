#include "core/state_vars.h"
#include "core/window_layout.h"
#include "core/window_rules.h"
#include "events/shows.h"
#include "play/input.h"
#include "support/fixture.h"

#include <set>

namespace sw {
namespace {

class WindowRulesTest : public test::GameTest {
  protected:
    WindowRulesTest() { game.welcomePending = false; }
};

// The footprint an icon leaves behind goes at the next hover, unless a show walks its pictures
// over the board and needs them.
TEST_F(WindowRulesTest, HoverHidesVacatedSpacesUnlessAShowRuns) {
    const Control& vacated = game.display.space[26];
    setInView(game, 26, true);
    setFigure(game, 26, Picture::vacated());
    switchShow(game, true);
    mouseOverBoard(game);
    EXPECT_TRUE(vacated.visible);
    switchShow(game, false);
    mouseOverBoard(game);
    EXPECT_FALSE(vacated.visible);
}

// A resize in the middle of a move keeps the target, so that the drop still lands; the other
// spaces come back only where icons stand.
TEST_F(WindowRulesTest, ResizeDuringAMoveKeepsItsTarget) {
    place(1, 20);
    game.turnSlot = 1;
    game.players[1].orderPos = 1;
    setInView(game, 24, true);
    setFigure(game, 24, Picture::vacated());
    game.landing = 24;
    game.targetShown = true;
    windowResized(game);
    EXPECT_TRUE(game.display.space[24].visible);
    EXPECT_TRUE(game.display.space[20].visible);
    game.targetShown = false;
    windowResized(game);
    EXPECT_FALSE(game.display.space[24].visible);
}

// Closing the window leaves a running game as NEW GAME does: it may be saved first, and Cancel
// keeps the window open with nothing written; an empty board closes without a word.
TEST_F(WindowRulesTest, ClosingTheWindowDuringAGameOffersToSaveIt) {
    platform.sound.playing = true;
    EXPECT_TRUE(closeWindow(game));
    EXPECT_FALSE(platform.sound.playing);

    place(1, 20);
    game.turnSlot = 1;
    game.players[1].orderPos = 1;
    const auto ask = [this](Answer a) {
        platform.dialogs.expect({"WARNING", "DO YOU WANT TO SAVE CURRENT GAME\n      BEFORE YOU QUIT",
                                 Buttons::YesNoCancel, Answer::No, BoxIcon::None, a});
    };
    platform.sound.playing = true;
    ask(Answer::Cancel);
    EXPECT_FALSE(closeWindow(game));
    EXPECT_TRUE(platform.sound.playing) << "a window that stays keeps its sound";

    ask(Answer::Yes);
    platform.dialogs.expectFile(""); // the save dialog, cancelled: only the save ends
    EXPECT_TRUE(closeWindow(game));
    EXPECT_FALSE(platform.sound.playing);

    ask(Answer::No);
    EXPECT_TRUE(closeWindow(game));
}

TEST_F(WindowRulesTest, EndingTheProgramOffersTheScoreThenSwitchesTheTimersOffAndClosesTheSound) {
    platform.timers.setEnabled(TimerId::Timer1, true);
    platform.timers.setEnabled(TimerId::Timer4, true);
    platform.sound.playing = true;
    platform.dialogs.expect({"LIST SCORE", "DO YOU WANT TO LIST YOUR SCORE!", Buttons::YesNo, Answer::No,
                             BoxIcon::None, Answer::No});
    programEnd(game);
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer1));
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer4));
    EXPECT_FALSE(platform.sound.playing);
}

// Every place the window lays out belongs to a control of the game, once, inside the design size.
TEST(WindowLayout, EveryPlacedControlIsAControlOfTheGameInsideTheDesign) {
    std::set<std::string> seen;
    for (const auto& p : layout::namedPlaces()) {
        EXPECT_TRUE(seen.insert(p.name).second) << p.name << " is placed twice";
        EXPECT_EQ(stateVars().count(p.name + ".visible"), 1u) << p.name << " is no control of the game";
        EXPECT_GT(p.rect.width, 0) << p.name;
        EXPECT_GT(p.rect.height, 0) << p.name;
        EXPECT_GE(p.rect.left, 0) << p.name;
        EXPECT_GE(p.rect.top, 0) << p.name;
        EXPECT_LE(p.rect.right(), layout::designWidth) << p.name;
        EXPECT_LE(p.rect.bottom(), layout::designHeight) << p.name;
    }
}

} // namespace
} // namespace sw
