/*
 * Drives the die through the TurnTest fixture and checks the results in game fields, labels and
 * the fake platform's socket and sound. Helpers such as seat, giveTurn, roll and clickDie set up
 * or act on the board. The tests cover roll logging and sending while connected, the move prompt,
 * skipping by a second click, re-rolls, the hidden-dimension skip counter, skip hints for stuck
 * players, rolling after a card, replayed rolls and the cases where the die refuses to roll.
 */
#include "core/labels.h"
#include "movement/die.h"
#include "turn_fixture.h"

namespace sw {
namespace {

using test::TurnTest;

// With a connection up, each roll appends a "*PLAYER2 ROLLED n" entry to rollLog in order. The die
// hint shows the whole log and the picture shows the last face. Each roll sends one message.
TEST_F(TurnTest, OrderOfPlayCastOnlyListsTheNumbers) {
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 2;
    roll(5);
    roll(3);
    EXPECT_EQ(game.rollLog, "*PLAYER2 ROLLED 5*PLAYER2 ROLLED 3");
    EXPECT_EQ(game.display.Image2.hint, game.rollLog);
    EXPECT_EQ(game.display.Image2.picture, Picture::dieFace(3));
    EXPECT_EQ(game.dieNumber, 0);
    ASSERT_EQ(platform.socket.sent.size(), 2u);
    EXPECT_EQ(platform.socket.sent[1], "2/3/0/2/1/0/2/");
}

// On a plain space, the second die click leaves the turn and the kept roll alone. It only leaves
// advanceTurn at 1.
TEST_F(TurnTest, RollPromptsToMoveAndASecondClickOnAPlainSpaceDoesNotSkip) {
    seat(0, 20, 1);
    seat(1, 27, 2);
    giveTurn(0);
    roll(4);
    EXPECT_EQ(game.dieNumber, 4);
    EXPECT_EQ(game.rollKept, 4);
    EXPECT_EQ(labelText(lbl::prompt), "CLICK PRINCE TO MOVE");
    EXPECT_FALSE(game.display.Label[lbl::clickDie].visible);
    clickDie(game);
    EXPECT_EQ(game.turnPlayer, 0);
    EXPECT_EQ(game.dieNumber, 4);
    EXPECT_EQ(game.advanceTurn, 1);
}

// The extra roll replaces the first result (6 over 2) and is used up by that roll.
TEST_F(TurnTest, DejaVuGrantsAReRoll) {
    seat(0, 20, 1);
    giveTurn(0);
    roll(2);
    game.dejaVu = DejaVu::extraRoll();
    roll(6);
    EXPECT_EQ(game.dieNumber, 6);
    EXPECT_EQ(game.dejaVu, DejaVu::none());
}

TEST_F(TurnTest, HiddenDimensionSkipsTenRollsThenNoMore) {
    seat(0, 29, 1);
    seat(1, 20, 2);
    // The tenth roll brings the counter to 20, after which the second click no longer skips.
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        giveTurn(0);
        roll(2);
        // Each roll on 29 adds 2 to the counter: after the third roll it is 6, after the ninth 18.
        EXPECT_EQ(game.hdSkip29, 2 * n);
        EXPECT_EQ(labelText(lbl::synergyAmount), "CLICK DIE TO SKIP\nDIMENSION " + std::to_string(n));
        clickDie(game); // the second click gives up the move
        EXPECT_EQ(game.turnPlayer, 1);
    }
    giveTurn(0);
    roll(2);
    EXPECT_EQ(game.hdSkip29, 20);
    EXPECT_EQ(labelText(lbl::synergyAmount), "CLICK DIE TO SKIP\nDIMENSION 10");
    clickDie(game);
    // With the counter at 20 the click is refused and player 0 keeps the turn.
    EXPECT_EQ(game.turnPlayer, 0);
    // Moving off the dimension starts its count afresh.
    EXPECT_TRUE(pressSpace(game, 29, 1));
    EXPECT_EQ(game.hdSkip29, 0);
}

// Clearing skipLocked for player 0 lets the second die click pass the turn even from plain space
// 20, unlike the earlier test.
TEST_F(TurnTest, PowerTwoSkipsAnywhere) {
    seat(0, 20, 1);
    seat(1, 27, 2);
    giveTurn(0);
    game.skipLocked[0] = 0;
    roll(3);
    clickDie(game);
    EXPECT_EQ(game.turnPlayer, 1);
}

// One skip-hint case: the start space, the roll, the numbers stored for black holes 11 and 34, and
// the expected message text.
struct HintCase {
    const char* what;
    int from, roll, n11, n34;
    const char* hint;
};

TEST_F(TurnTest, SkipHintTellsAStuckPlayerToSkip) {
    const HintCase cases[] = {
        {"strong force with a 4", 19, 4, 0, 0, "CLICK PRINCE TO SKIP TURN"},
        {"strong force with a 6", 19, 6, 0, 0, ""},
        {"black hole 34 with its number", 34, 5, 0, 5, ""},
        {"black hole 34 with another number", 34, 2, 0, 5, "CLICK PRINCE TO SKIP TURN"},
        {"black hole 11 with another number", 11, 1, 3, 0, "CLICK PRINCE TO SKIP TURN"},
        {"a plain space leaves the line alone", 20, 1, 0, 0, "untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh game so one case's black-hole numbers and turn state can't
        // leak into the next.
        restart();
        seat(0, c.from, 1);
        game.n11 = c.n11;
        game.n34 = c.n34;
        giveTurn(0);
        // The label is preset, so a roll that doesn't write the message leaves "untouched" behind
        // for the plain-space case.
        game.display.Label[lbl::message].text = "untouched";
        roll(c.roll);
        EXPECT_EQ(labelText(lbl::message), c.hint);
    }
}

// The first call rolls the scripted 5 and keeps it. A second call after that roll only beeps. Once
// skipping is unlocked and advanceTurn is 1, a third call passes the turn and clears the die.
TEST_F(TurnTest, RollAfterCardRollsOrSkips) {
    seat(0, 20, 1);
    seat(1, 27, 2);
    giveTurn(0);
    game.anthropicPlayer = 0;
    scriptRoll(5);
    rollAfterCard(game);
    EXPECT_EQ(game.dieNumber, 5);
    EXPECT_EQ(game.rollKept, 5);
    EXPECT_TRUE(game.jumpBackOK);
    // A rolled die with no skip allowed only beeps.
    rollAfterCard(game);
    EXPECT_EQ(platform.sound.beeps, 1);
    EXPECT_EQ(game.turnPlayer, 0);
    game.skipLocked[0] = 0;
    game.advanceTurn = 1; // the card was played after the press
    rollAfterCard(game);
    EXPECT_EQ(game.turnPlayer, 1);
    EXPECT_EQ(game.dieNumber, 0);
}

// The first replay of a remote roll only shows the face and marks it Shown. The second acts on it
// and returns remoteRoll to None.
TEST_F(TurnTest, ReplayedRollShowsThenActs) {
    seat(0, 29, 1);
    seat(1, 20, 2);
    giveTurn(0);
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 1;
    game.players[0].owner = 0;
    game.dieNumber = 3;
    replayRoll(game);
    EXPECT_EQ(game.display.Image2.picture, Picture::dieFace(3));
    EXPECT_EQ(game.remoteRoll, RemoteRoll::Shown);
    EXPECT_EQ(game.rollKept, 3);
    // The second click arrives: on the hidden dimension it skips, as the roller's board allowed.
    game.noSkip = 0; // the roll's word, stored from its message
    replayRoll(game);
    EXPECT_EQ(game.turnPlayer, 1);
    EXPECT_EQ(game.remoteRoll, RemoteRoll::None);
}

// The die refuses to roll while a sound plays, while a card must be drawn, and for a player owned
// by another connected computer.
TEST_F(TurnTest, DieRefusals) {
    seat(0, 20, 1);
    giveTurn(0);
    platform.sound.playing = true;
    clickDie(game);
    EXPECT_EQ(labelText(lbl::prompt), "FOR HEAVEN'S SAKE, WAIT!");
    EXPECT_EQ(game.dieNumber, 0);
    platform.sound.playing = false;
    game.turnPhase = TurnPhase::DeckCut; // a card must be drawn first
    clickDie(game);
    EXPECT_EQ(game.dieNumber, 0);
    game.turnPhase = TurnPhase::CardStepOpen;
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 1;
    game.players[0].owner = 0;
    clickDie(game);
    EXPECT_EQ(game.dieNumber, 0);
}

} // namespace
} // namespace sw
