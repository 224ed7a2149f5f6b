#include "core/labels.h"
#include "turn_fixture.h"

namespace sw {
namespace {

using test::TurnTest;

struct PressCase {
    const char* what;
    int from, roll, button;
    int die;    // dieNumber once the departure rule has acted
    int target; // the space shown as target, -1 none
    int anthropic = -1, power3 = 0;
};

// The departure rule of each kind of space, the mouse buttons, the wrap past 43 and the
// reflection at 4, each seen from the press that shows the target.
TEST_F(TurnTest, PressAppliesTheDepartureRuleAndShowsTheTarget) {
    const PressCase cases[] = {
        {"EMF 4 multiplies top and bottom", 4, 2, 1, 10, 14},
        {"EMF 42 multiplies backward", 42, 2, 1, -10, 32},
        {"EMF 42 onto the white hole", 42, 3, 1, -12, 30},
        {"strong force refuses a 4", 19, 4, 1, 0, 19},
        {"strong force takes a 6", 19, 6, 1, 6, 25},
        {"weak force moves back the difference", 9, 6, 1, -5, 4},
        {"weak force with a 3", 25, 3, 1, -1, 24},
        {"Big Bang lets a 5 out", 0, 5, 1, 5, 5},
        {"plain forward with the left button", 20, 5, 1, 5, 25},
        {"POWER 3 turns the left button backward", 20, 5, 1, -5, 15, -1, 1},
        {"anthropic right button on 36 goes back", 36, 3, 2, -3, 33, 0},
        {"anthropic left button on 36 goes forward", 36, 3, 1, 3, 39, 0},
        {"backward from 5 is reflected at 4", 5, 3, 1, -3, 6, 0},
        {"wrap past 43", 40, 6, 1, 6, 3},
        {"wrap past 43 from 43 itself", 43 - 2, 5, 1, 5, 3},
        {"the anthropic player is reflected at 43", 40, 6, 1, 6, 40, 0},
        {"curved 12 right path", 12, 1, 2, 32, 44},
        {"curved 12 left path", 12, 1, 1, 37, 49},
        {"curved 14 right path with a 5", 14, 5, 2, 35, 49},
        {"curved 14 left path with a 5", 14, 5, 1, 30, 44},
        {"bubble 47 right path", 47, 2, 2, -32, 15},
        {"bubble 47 left path", 47, 2, 1, 2, 49},
        {"bubble 53 right path into the black hole", 53, 2, 2, -19, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.dialogs.clearTranscript();
        restart();
        seat(0, c.from, 1);
        game.anthropicPlayer = c.anthropic;
        if (c.power3) game.reverseLocked[0] = 0;
        giveTurn(0);
        roll(c.roll);
        const bool drag = pressSpace(game, c.from, c.button);
        EXPECT_EQ(game.dieNumber, c.die);
        EXPECT_EQ(drag, c.target >= 0);
        if (c.target >= 0) {
            EXPECT_TRUE(space(c.target).visible);
        }
        EXPECT_EQ(game.advanceTurn, 1);
        expectConsistent();
    }
}

TEST_F(TurnTest, BlackHoleKeepsTheNumberThatTrappedTheIcon) {
    seat(0, 11, 1);
    game.n11 = 4;
    giveTurn(0);
    roll(2);
    EXPECT_TRUE(pressSpace(game, 11, 1));
    EXPECT_EQ(game.dieNumber, 0);
    EXPECT_EQ(labelText(lbl::blackHole11), "ROLL4");
    EXPECT_TRUE(game.targetShown); // its own space is the target
}

TEST_F(TurnTest, PathRowThatReachesTheBlackHoleSetsItsNumber) {
    struct Case {
        int from, button, die;
    };
    // From 56 both paths reach the black hole with no number of their own in the table: the number
    // that took the icon there is the one that lets it out, or it could never leave.
    for (const Case c : {Case{31, 1, 5}, Case{56, 2, 4}, Case{56, 1, 6}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " with button " << c.button);
        restart();
        seat(0, c.from, 1);
        giveTurn(0);
        roll(c.die);
        EXPECT_EQ(move(c.from, c.button), 34);
        EXPECT_EQ(position(0), 34);
        EXPECT_EQ(game.n34, c.die);
        EXPECT_EQ(labelText(lbl::blackHole34), "ROLL" + std::to_string(c.die));
        roll(c.die);
        move(34, 1);
        EXPECT_EQ(position(0), 34 + c.die);
    }
}

TEST_F(TurnTest, BigBangWithLessThanFourPassesTheTurn) {
    seat(0, 0, 1);
    seat(1, 20, 2);
    giveTurn(0);
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 0;
    game.players[0].owner = 0;
    game.players[1].owner = 0;
    roll(3);
    platform.socket.sent.clear();
    EXPECT_FALSE(pressSpace(game, 0, 1));
    // The press, then the state that is its computer's last word on the turn.
    ASSERT_EQ(platform.socket.sent.size(), 2u);
    EXPECT_EQ(platform.socket.sent[0], "0/0/0/space/1/0/0/0/0/");
    EXPECT_EQ(platform.socket.sent[1].rfind("20/", 0), 0u);
    EXPECT_EQ(game.turnPlayer, 1);
    expectConsistent();
}

TEST_F(TurnTest, PressBeforeRollingOpensNoDragButTheNextAfterActionPasses) {
    seat(0, 20, 1);
    seat(1, 30 - 4, 2);
    giveTurn(0);
    EXPECT_FALSE(pressSpace(game, 20, 1));
    EXPECT_EQ(game.advanceTurn, 1);
    afterAction(game);
    EXPECT_EQ(game.turnPlayer, 1);
}

TEST_F(TurnTest, RefusedPresses) {
    seat(0, 20, 1);
    seat(1, 24, 2);
    giveTurn(0);
    roll(3);
    // A space that does not show the turn icon beeps.
    EXPECT_FALSE(pressSpace(game, 24, 1));
    EXPECT_EQ(platform.sound.beeps, 1);
    // While a sound plays a press does nothing and a drop asks for patience.
    platform.sound.playing = true;
    game.advanceTurn = 0;
    EXPECT_FALSE(pressSpace(game, 20, 1));
    EXPECT_EQ(game.advanceTurn, 0);
    dropOnSpace(game, 23, DragSource{DragSource::Space, 20});
    EXPECT_EQ(labelText(lbl::prompt), "FOR HEAVEN'S SAKE, WAIT!");
    EXPECT_EQ(position(0), 20);
    platform.sound.playing = false;
    // The player of another computer is not moved from here while connected.
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 1;
    game.players[0].owner = 0;
    EXPECT_FALSE(pressSpace(game, 20, 1));
    EXPECT_EQ(game.advanceTurn, 0);
    game.advanceTurn = 1;
    dropOnSpace(game, 23, DragSource{DragSource::Space, 20});
    EXPECT_FALSE(game.missedDrop);
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer1));
}

TEST_F(TurnTest, TargetBeyondTheBoardStartsNoDrag) {
    seat(0, 45, 1);
    giveTurn(0);
    game.cardAction = CardAction::Jump; // a card jump of 12 from the bubble would end on 57
    game.dieNumber = 12;
    EXPECT_FALSE(pressSpace(game, 45, 1));
    EXPECT_EQ(moveTravel(game, 45, 12, 45).target, -1);
    EXPECT_EQ(game.turnPlayer, 0);
    EXPECT_EQ(position(0), 45);
}

TEST_F(TurnTest, WeakForceRetryAfterAMissKeepsItsNumber) {
    seat(0, 9, 1);
    giveTurn(0);
    roll(6);
    ASSERT_TRUE(pressSpace(game, 9, 1));
    EXPECT_EQ(game.dieNumber, -5);
    dropOnSpace(game, 12, DragSource{DragSource::Space, 9}); // not the target 4
    EXPECT_TRUE(game.missedDrop);
    EXPECT_FALSE(space(4).visible);
    EXPECT_EQ(game.rollKept, -5);
    ASSERT_TRUE(pressSpace(game, 9, 1));
    EXPECT_EQ(game.dieNumber, -5);
    dropOnSpace(game, 4, DragSource{DragSource::Space, 9});
    EXPECT_FALSE(game.missedDrop);
    walk();
    EXPECT_EQ(position(0), 4);
}

TEST_F(TurnTest, DropOnAShownReflectedSpaceIsAHit) {
    // From 2 with a 1 the target is 3; 5 is shown because an icon stands there, and a drop on it
    // tests the reflection on 5, which makes 8 - 3 = 5: a hit that still lands on 3.
    seat(0, 2, 1);
    seat(1, 5, 2);
    giveTurn(0);
    roll(1);
    ASSERT_TRUE(pressSpace(game, 2, 1));
    dropOnSpace(game, 5, DragSource{DragSource::Space, 2});
    EXPECT_FALSE(game.missedDrop);
    EXPECT_EQ(game.landing, 3);
}

TEST_F(TurnTest, MoveMessageCarriesTheCardActionOfTheDrop) {
    seat(0, 20, 1);
    giveTurn(0);
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 0;
    game.players[0].owner = 0;
    roll(4);
    platform.socket.sent.clear();
    ASSERT_TRUE(pressSpace(game, 20, 2));
    dropOnSpace(game, 24, DragSource{DragSource::Space, 20});
    EXPECT_EQ(platform.socket.actions(), std::vector<std::string>{"0/24/20/space/2/0/0/0/0/"});
}

TEST_F(TurnTest, DeckCardDroppedOnTheBoardExplains) {
    seat(2, 20, 1);
    giveTurn(2);
    platform.dialogs.expect({"TO DRAW CARD OR JUMP",
                             "DRAG CARD TO THE KING\n   CARDSPACE (NUMBER 3)\n  ON RIGHTSIDE OF BOARD",
                             Buttons::OK, Answer::OK, BoxIcon::Information, Answer::OK});
    dropOnSpace(game, 20, DragSource{DragSource::DeckCard, 0});
}

} // namespace
} // namespace sw
