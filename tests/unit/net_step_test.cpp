// Computers of one game joined through the relay by in-memory links: what one does, every other
// repeats, and once nothing is under way every board agrees on the game.
#include "cards/card_display.h"
#include "cards/piles.h"
#include "core/labels.h"
#include "core/new_game.h"
#include "core/queries.h"
#include "core/texts.h"
#include "core/turn_cycle.h"
#include "events/interventions.h"
#include "movement/bounce.h"
#include "movement/moving.h"
#include "net/hosting.h"
#include "net/outbox.h"
#include "net/receive.h"
#include "net/snapshot.h"
#include "play/input.h"
#include "scoring/levels.h"
#include "support/agreement.h"
#include "support/doubles.h"
#include "support/fixture.h"
#include "support/net_table.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// One computer: its own stand-ins and game, connected through the table's link.
struct Computer {
    explicit Computer(test::LinkSocket& link)
        : socket(link), game(Ports{dialogs, random, timers, sound, help, viewer, link, relay}) {
        random.push(test::freshDealDraw);
        initialiseGame(game);
        game.event.questionSwitch = 0;
        game.event.battleOn = 0;
        // The guru still picks his question number at every change of turn.
        random.unscripted = 0.5;
        link.setReceiver([this](const std::string& m) { receiveMessage(game, m); });
        link.setClosedHandler([this] { connectionLost(game); });
    }
    bool walking() const { return timers.isEnabled(TimerId::Timer1) || timers.isEnabled(TimerId::Timer2); }
    void walk() {
        for (int k = 0; k < 400 && walking(); ++k)
            onTimer(game, timers.isEnabled(TimerId::Timer1) ? TimerId::Timer1 : TimerId::Timer2);
    }
    void roll(int d) {
        random.push((d - 0.5) / 6.0);
        clickDie(game);
    }
    // The icon is dragged from the players' area onto the Big Bang by a player who has played here
    // before and takes the dragon.
    void join(int i) {
        dialogs.expect({"NEW PLAYER", "ARE YOU A NEW PLAYER?", {}, {}, {}, Answer::No});
        dialogs.expect({"NEW PLAYER", {}, {}, {}, {}, Answer::No});
        ASSERT_TRUE(pressIcon(game, i));
        dropOnSpace(game, 0, DragSource{DragSource::Icon, i});
    }
    test::ScriptedDialogs dialogs;
    test::ScriptedRandom random;
    test::ManualTimers timers;
    test::FakeSound sound;
    test::FakeHelp help;
    test::FakeViewer viewer;
    test::FakeRelaySockets relaySockets;
    Relay relay{relaySockets};
    test::LinkSocket& socket;
    Game game;
};

class NetStepTest : public ::testing::Test {
  protected:
    NetStepTest() : table(2), a(table.socket(0)), b(table.socket(1)) {
        a.socket.connectTo("localhost", 5432);
        b.socket.connectTo("localhost", 5432);
        settle();
    }
    void TearDown() override {
        for (Computer* c : {&a, &b}) {
            for (const auto& f : c->dialogs.failures()) ADD_FAILURE() << f;
            for (const auto& f : c->random.failures()) ADD_FAILURE() << f;
        }
    }
    // Every message delivered and every walk ended, on both boards, until nothing moves.
    void settle() {
        for (int round = 0; round < 50; ++round) {
            ASSERT_TRUE(table.deliverAll());
            a.walk();
            b.walk();
            if (table.inFlight() == 0 && !a.walking() && !b.walking()) return;
        }
        FAIL() << "the boards do not settle";
    }
    // PRINCE joins on the first computer, then PRINCESS on the second, whose turn it then is.
    void bothJoined() {
        a.join(0);
        settle();
        b.join(1);
        settle();
    }
    // Both boards dealt afresh with PRINCE on space `prince` (slot 1, the first computer's) and
    // PRINCESS on `princess` (slot 2, the second's), the turn `turn`'s, cards on or off; then `more`
    // on each board.
    template <typename F> void seatBoth(int prince, int princess, int turn, bool cards, F more) {
        for (Computer* c : {&a, &b}) {
            Game& g = c->game;
            const int net = g.netNumber;
            c->random.push(test::freshDealDraw);
            initialiseGame(g);
            g.netNumber = net;
            g.event.questionSwitch = g.event.battleOn = 0;
            if (cards) entrocdsz0(g, 1);
            test::seatPlayer(g, 0, prince, 1, 1);
            test::seatPlayer(g, 1, princess, 2, 2);
            g.turnPlayer = g.currentPlayer = turn;
            g.turnSlot = turn + 1;
            g.advanceTurn = 0;
            afterAction(g);
            // The game is seated, not played: no turn's last word is awaited or owed.
            g.net.moverWordDue = g.net.turnWordOwed = false;
            more(g);
        }
    }
    // Then PRINCESS rolls 5 on her computer and drags her icon from the Big Bang to space 5.
    void princessLeavesTheBigBang() {
        bothJoined();
        b.roll(5);
        ASSERT_TRUE(pressSpace(b.game, 0, 1));
        dropOnSpace(b.game, 5, DragSource{DragSource::Space, 0});
    }
    void expectAgree() {
        for (const auto& d : test::disagreements(a.game, b.game)) ADD_FAILURE() << d;
    }
    test::NetTable table;
    Computer a, b;
};

TEST_F(NetStepTest, EachComputerHasItsConnectionNumber) {
    EXPECT_EQ(a.game.netNumber, 1);
    EXPECT_EQ(b.game.netNumber, 2);
}

// An icon dragged from the players' area has no board space: its MOVE replays the drop only, and
// the turn stays with the player whose turn it is on every board.
TEST_F(NetStepTest, AnIconDraggedOntoTheBigBangJoinsWithoutPassingTheTurn) {
    b.join(1);
    settle();
    b.roll(2);
    ASSERT_FALSE(pressSpace(b.game, 0, 1)); // held back: the turn passes
    settle();
    a.join(0);
    settle();
    expectAgree();
    EXPECT_EQ(b.game.players[0].orderPos, a.game.players[0].orderPos);
    EXPECT_EQ(turnIcon(b.game), turnIcon(a.game));
}

// SENDGAME brings a board that connected late to the game played so far, the very first moment of
// a game included, whatever the turns counted there.
TEST_F(NetStepTest, ASentGameLoadedWithYesIsTheSendersGame) {
    enum Moment { Start, Rolled, Moved };
    for (const Moment moment : {Start, Rolled, Moved}) {
        SCOPED_TRACE(moment == Start    ? "at the very start"
                     : moment == Rolled ? "after a roll"
                                        : "after a move");
        b.socket.close();
        settle();
        a.join(0);
        if (moment != Start) a.roll(5);
        if (moment == Moved) {
            ASSERT_TRUE(pressSpace(a.game, 0, 1));
            dropOnSpace(a.game, 5, DragSource{DragSource::Space, 0});
        }
        settle();
        b.game.level.turnsTaken = 9; // the newer count of an old game of its own
        b.socket.connectTo("localhost", 5432);
        windowActivated(b.game); // the opening show of a fresh window is under way
        settle();
        b.dialogs.expect({"LOAD GAME", {}, Buttons::YesNo, Answer::No, {}, Answer::Yes});
        ASSERT_TRUE(menuCommand(a.game, "mnusendgme"));
        settle();
        for (int k = 0; k < 400 && b.timers.isEnabled(TimerId::Timer3); ++k) onTimer(b.game, TimerId::Timer3);
        expectAgree();
        EXPECT_EQ(iconSpace(b.game, 0), moment == Moved ? 5 : 0);
        a.random.push(test::freshDealDraw);
        initialiseGame(a.game);
        b.random.push(test::freshDealDraw);
        initialiseGame(b.game);
        for (Computer* c : {&a, &b}) c->game.event.questionSwitch = c->game.event.battleOn = 0;
    }
}

// A picture left on a space its icon has left is not the icon there: the board that sends its
// state draws its spaces from it as every board that takes it does, and all read the icon where it
// stands.
TEST_F(NetStepTest, APictureLeftBehindIsGoneFromTheSendersBoardToo) {
    princessLeavesTheBigBang();
    settle();
    ASSERT_EQ(b.game.players[1].position, 5);
    setFigure(b.game, 2, Picture::icon(1, pictureVariant(2)));
    setInView(b.game, 2, true);
    broadcastState(b.game);
    settle();
    expectAgree();
    EXPECT_EQ(iconSpace(b.game, 1), 5);
}

// The cards out of the deck are counted from the cards: a count the sender had not yet brought up
// to date goes as every board that takes the state counts it.
TEST_F(NetStepTest, TheCardsDrawnAreCountedAlikeOnEveryBoard) {
    bothJoined();
    a.game.level.cardsDrawn = 5; // no card has left the deck
    broadcastState(a.game);
    settle();
    expectAgree();
    EXPECT_EQ(a.game.level.cardsDrawn, 0);
}

// A hypercosmic game that goes on in imaginary spacetime, where the points stand still, does so on
// every board that takes its state, and one that does not, does not.
TEST_F(NetStepTest, AStateSaysWhetherTheGameGoesOnInImaginarySpacetime) {
    bothJoined();
    for (const bool on : {true, false}) {
        setImaginarySpacetime(a.game, on);
        broadcastState(a.game);
        settle();
        EXPECT_EQ(inImaginarySpacetime(b.game), on);
    }
}

// A full state sent in the middle of a turn (a card step after the press, say) is the sender's
// game as it stands: the other boards take its turn and its die as they are, and do not pass the
// turn a second time.
TEST_F(NetStepTest, AFullStateSentMidTurnIsTakenAsItStands) {
    bothJoined();
    b.roll(5);
    ASSERT_TRUE(pressSpace(b.game, iconSpace(b.game, 1), 1)); // pressed, not yet dropped
    broadcastState(b.game);
    settle();
    expectAgree();
    EXPECT_EQ(a.game.dieNumber, 5);
    EXPECT_EQ(turnIcon(a.game), 1);
}

// The state a computer sent before it heard of the next player's roll arrives after that roll: it
// is older than what the roller's board already did, and is not taken there.
TEST_F(NetStepTest, AStateSentBeforeTheNextRollDoesNotUndoIt) {
    bothJoined();
    ASSERT_EQ(turnIcon(b.game), 1);
    broadcastState(a.game); // on its way while PRINCESS rolls
    b.roll(4);
    settle();
    expectAgree();
    EXPECT_EQ(b.game.dieNumber, 4);
    EXPECT_EQ(a.game.dieNumber, 4);
}

// ADVANCE PLAYER is told by its state alone, and counts as a game action: a state another board
// sent at the same moment, however high its number, does not undo the turn it passed.
TEST_F(NetStepTest, AnAdvancedTurnOutlivesAStateThatCrossesIt) {
    bothJoined();
    ASSERT_EQ(turnIcon(b.game), 1);
    a.game.net.versionClock += 10;
    broadcastState(a.game);
    nxt(b.game);
    settle();
    expectAgree();
    EXPECT_EQ(turnIcon(a.game), 0);
}

// A board that waits for a mover's last word waits for that computer's: a state from another
// computer, done with a turn of its own, leaves the wait as it is; the mover's own ends it.
TEST_F(NetStepTest, OnlyTheMoversComputerEndsTheWaitForItsWord) {
    bothJoined();
    for (const int awaited : {a.game.netNumber + 2, a.game.netNumber}) {
        b.game.net.moverWordDue = true;
        b.game.net.wordDueFrom = awaited;
        broadcastState(a.game);
        settle();
        EXPECT_EQ(b.game.net.moverWordDue, awaited != a.game.netNumber) << "awaiting " << awaited;
    }
}

// A click on the die while the icon still walks: the other boards take the click only after their
// walk has ended and the turn has passed, so the clicking board lets its icon arrive first too.
TEST_F(NetStepTest, AClickWhileTheIconWalksComesAfterItsArrivalEverywhere) {
    ASSERT_NO_FATAL_FAILURE(princessLeavesTheBigBang());
    ASSERT_TRUE(b.walking());
    b.random.push((3 - 0.5) / 6.0);
    clickDie(b.game);
    EXPECT_FALSE(b.walking());
    settle();
    expectAgree();
    EXPECT_EQ(b.game.players[1].position, 5);
}

// ADVANCE PLAYER passes the turns of this computer's players only. Clicked while this computer's
// icon walks, it lets the icon arrive, and the turn that arrival passes to another computer's player
// is that computer's to play: advanced from here too, two boards would play one turn at once.
TEST_F(NetStepTest, AdvancePlayerPassesOnlyThisComputersTurns) {
    ASSERT_NO_FATAL_FAILURE(princessLeavesTheBigBang());
    ASSERT_TRUE(b.walking());
    nxt(b.game);
    EXPECT_FALSE(b.walking());
    settle();
    expectAgree();
    EXPECT_EQ(turnIcon(b.game), 0);
    nxt(a.game); // the PRINCE's own computer may pass his turn
    settle();
    expectAgree();
    EXPECT_EQ(turnIcon(b.game), 1);
}

// The computer that moved has the last word on its turn: the icon's arrival there, and any battle
// and question after it. The next player's board, where the icon has already arrived, asks its
// player to wait until that word has come, so that the mover's state never undoes its roll.
TEST_F(NetStepTest, TheNextTurnWaitsForTheMoversLastWord) {
    ASSERT_NO_FATAL_FAILURE(princessLeavesTheBigBang());
    ASSERT_TRUE(table.deliverAll());
    a.walk(); // here the icon has arrived and the turn has passed; there it still walks
    ASSERT_EQ(turnIcon(a.game), 0);
    clickDie(a.game);
    EXPECT_EQ(a.game.dieNumber, 0);
    EXPECT_EQ(label(a.game, lbl::prompt).text, text::wait);
    settle(); // the icon arrives there too, and its state comes
    EXPECT_FALSE(a.game.net.moverWordDue);
    a.roll(3);
    settle();
    expectAgree();
    EXPECT_EQ(b.game.dieNumber, 3);
}

// Two boards send a state at the same moment, each with a change of its own, and the two cross on
// their way: both boards end with the same one.
TEST_F(NetStepTest, TwoStatesThatCrossEndTheSameEverywhere) {
    bothJoined();
    a.game.level.omsBank[0] = 111;
    b.game.level.omsBank[1] = 222;
    broadcastState(a.game);
    broadcastState(b.game);
    settle();
    expectAgree();
    EXPECT_EQ(a.game.level.omsBank, b.game.level.omsBank);
}

// Also when one of them counts more turns taken and the other carries the higher number: both
// boards order the two alike.
TEST_F(NetStepTest, TwoStatesThatCrossAreOrderedAlikeEverywhere) {
    bothJoined();
    ++a.game.level.turnsTaken;
    b.game.net.versionClock += 10;
    broadcastState(a.game);
    broadcastState(b.game);
    settle();
    expectAgree();
}

// A click on a space checks the journey level. One with no drop to follow lowers it on the
// clicking board alone, unless the others are told: they take the level and count the turns'
// allowance from it as the clicking board did.
TEST_F(NetStepTest, ALevelLoweredByAClickReachesEveryBoard) {
    bothJoined();
    for (Computer* c : {&a, &b}) {
        c->game.entropyOn = 1;
        c->game.level.turnAllowance = c->game.level.turnsTaken - 1; // the level is due
    }
    const int step = b.game.level.levelStep;
    b.dialogs.expect({"BIG BANG", {}, {}, {}, {}, Answer::OK}); // the notes of the space
    b.dialogs.expect({"QUOBB'S FIZZICS", {}, {}, {}, {}, Answer::No});
    EXPECT_FALSE(pressSpace(b.game, iconSpace(b.game, 1), 1)); // no number on the die: no drag
    settle();
    EXPECT_NE(b.game.level.levelStep, step);
    EXPECT_EQ(a.game.level.levelStep, b.game.level.levelStep);
    EXPECT_EQ(a.game.level.turnAllowance, b.game.level.turnAllowance);
    expectAgree();
}

// So does one lowered by a roll skipped with a second click. The level is checked once the turn
// has passed, after the guru's question to the next player, whose computer sends its state with
// the answer: that state must not take the old level back to the boards that lowered it.
TEST_F(NetStepTest, ALevelLoweredByASkippedRollReachesEveryBoard) {
    bothJoined();
    for (Computer* c : {&a, &b}) {
        c->game.entropyOn = 1;
        c->game.skipLocked[1] = 0;
        c->game.level.turnsTaken = c->game.level.turnAllowance; // the skipped turn makes it due
        c->game.event.questionSwitch = 1;
        test::seatPlayer(c->game, 0, 5, c->game.players[0].orderPos, a.game.netNumber); // a question space
    }
    const int step = b.game.level.levelStep;
    b.roll(3);
    a.dialogs.expect({"A QUESTION FROM GAME GURU", {}, {}, {}, {}, Answer::Yes});
    clickDie(b.game); // again: the turn is skipped
    settle();
    EXPECT_NE(b.game.level.levelStep, step);
    EXPECT_EQ(a.game.level.levelStep, b.game.level.levelStep);
    expectAgree();
}

// The guru asks the next player on that player's computer, and the answer (the innergy banked,
// a reward) is told by its state alone: it counts as a game action, so that the state the mover's
// board sent at the same moment, however high its number, does not undo it anywhere.
TEST_F(NetStepTest, TheGurusAnswerOutlivesTheMoversStateThatCrossesIt) {
    bothJoined();
    for (Computer* c : {&a, &b}) {
        c->game.skipLocked[1] = 0;
        c->game.event.questionSwitch = 1;
        c->game.players[0].karmicInnergy = 777;
        test::seatPlayer(c->game, 0, 5, c->game.players[0].orderPos, a.game.netNumber); // a question space
    }
    b.roll(3);
    a.dialogs.expect({"A QUESTION FROM GAME GURU", {}, {}, {}, {}, Answer::Yes});
    clickDie(b.game); // again: the turn is skipped, and the PRINCE is asked on his computer
    b.game.net.versionClock += 10;
    broadcastState(b.game);
    settle();
    expectAgree();
    EXPECT_EQ(b.game.level.omsBank[0], a.game.players[0].karmicInnergy);
}

// The companion's battle after a move is fought on the mover's computer and ends in the guru's
// question; the next player's computer asks it only once that battle is over, or the answer and the
// battle would each be told by a state that the other board refuses.
TEST_F(NetStepTest, TheGuruAsksOnlyOnceTheMoversBattleIsOver) {
    bothJoined();
    for (Computer* c : {&a, &b}) {
        c->game.event.questionSwitch = 1;
        c->game.event.battleOn = 1;
        test::seatPlayer(c->game, 0, 5, c->game.players[0].orderPos, a.game.netNumber); // a question space
        c->dialogs.clearTranscript();
    }
    b.roll(4);
    ASSERT_TRUE(pressSpace(b.game, 0, 1));
    dropOnSpace(b.game, 4, DragSource{DragSource::Space, 0});
    settle();
    ASSERT_TRUE(b.game.event.battleRuns);
    EXPECT_TRUE(a.dialogs.transcript().empty()) << a.dialogs.transcript().front();

    a.dialogs.expect({"A QUESTION FROM GAME GURU", {}, {}, {}, {}, Answer::Yes});
    b.game.activated = true; // the introduction gives way to the fight in a window in front
    for (int k = 0; k < 2000 && (b.timers.isEnabled(TimerId::Timer3) || b.timers.isEnabled(TimerId::Timer4));
         ++k)
        onTimer(b.game, b.timers.isEnabled(TimerId::Timer3) ? TimerId::Timer3 : TimerId::Timer4);
    ASSERT_FALSE(b.game.event.battleRuns);
    settle();
    expectAgree();
    EXPECT_EQ(a.dialogs.transcript().size(), 1u);
}

// A press let go beside its target has done its work (here: POWER 2 is lost on leaving a hidden
// dimension) with no move to tell the others. They take it from the state, and hold the same
// missed drop, so that the next try, repeated there, goes as it goes here.
TEST_F(NetStepTest, AMissedDropLeavesThePressesWorkOnEveryBoard) {
    bothJoined();
    for (Computer* c : {&a, &b}) {
        test::seatPlayer(c->game, 1, 10, c->game.players[1].orderPos, 2);
        c->game.skipLocked[1] = 0;
        redrawAfterState(c->game);
        setPowerShown(c->game, 1, PowerSquare::Gray, true);
    }
    b.roll(2);
    ASSERT_TRUE(pressSpace(b.game, 10, 1));
    dropOnSpace(b.game, 30, DragSource{DragSource::Space, 10}); // beside the target
    settle();
    EXPECT_EQ(b.game.skipLocked[1], 1);
    EXPECT_TRUE(a.game.missedDrop);
    expectAgree();
    ASSERT_TRUE(pressSpace(b.game, 10, 1));
    dropOnSpace(b.game, 12, DragSource{DragSource::Space, 10});
    settle();
    expectAgree();
    EXPECT_EQ(a.game.players[1].position, 12);
}

// A full state carries its turn slot as it is, whoever its current player is (the player last
// clicked or shown need not be the one whose turn it is).
TEST_F(NetStepTest, AStateKeepsTheTurnSlotItCarries) {
    bothJoined();
    const int slot = b.game.turnSlot;
    b.game.currentPlayer = 0; // the PRINCE, whose slot is another
    ASSERT_NE(b.game.players[0].orderPos, slot);
    broadcastState(b.game);
    settle();
    EXPECT_EQ(a.game.turnSlot, slot);
    expectAgree();
}

// So does the face-up card raised on the sender's board: a jump onto another icon raises that
// icon's card for the card step, on the PRINCESS's turn the PRINCE's. The jump also lowers the
// mover's icon, and the step is the raised card's player's on every board.
TEST_F(NetStepTest, AStateKeepsTheFaceUpCardAndTheIconItRaised) {
    bothJoined();
    for (Computer* c : {&a, &b}) raiseTurnPlayer(c->game);
    raiseFaceUpCard(b.game, 0);
    broadcastState(b.game);
    settle();
    EXPECT_EQ(faceUpPlayer(a.game), 0);
    expectAgree();
    b.game.turnOwner = -1;
    drawTurnMarks(b.game);
    broadcastState(b.game);
    settle();
    EXPECT_EQ(turnIcon(a.game), 0);
    expectAgree();
}

// With the PRINCE's face-up card raised on the PRINCESS's turn (a jump onto his icon lowered hers),
// a press on his space makes the step his on his computer; his roll, repeated on her board, is
// kept there for his move as it is on his.
TEST_F(NetStepTest, ARollForTheRaisedCardsIconIsKeptOnEveryBoard) {
    bothJoined();
    for (Computer* c : {&a, &b}) {
        c->game.turnOwner = -1;
        raiseFaceUpCard(c->game, 0);
    }
    a.game.currentPlayer = 0;
    broadcastState(a.game);
    settle();
    a.roll(5);
    settle();
    EXPECT_EQ(b.game.rollKept, 5);
    expectAgree();
}

// What arrives while an icon walks waits for it to arrive; a flood of it is not thrown away but
// ends the walk at once and is taken in order.
TEST_F(NetStepTest, MessagesHeldWhileAnIconWalksAreNeverLost) {
    b.join(1);
    b.roll(5);
    ASSERT_TRUE(pressSpace(b.game, 0, 1));
    dropOnSpace(b.game, 5, DragSource{DragSource::Space, 0});
    ASSERT_TRUE(b.walking());
    constexpr int lines = 3 * static_cast<int>(NetState::heldLimit);
    for (int k = 0; k < lines; ++k) a.socket.send("8/line " + std::to_string(k) + "/");
    ASSERT_TRUE(table.deliverAll());
    EXPECT_LE(b.game.net.held.size(), NetState::heldLimit);
    b.walk();
    EXPECT_TRUE(b.game.net.held.empty());
    for (int k = 0; k < lines; ++k)
        EXPECT_NE(b.relay.window.log.find("line " + std::to_string(k) + "\n"), std::string::npos) << k;
    EXPECT_EQ(b.game.players[1].position, 5);
    settle();
    expectAgree();
}

// A card jump is announced once: repeating it at the press and again at the drop moved the icon
// twice on the other boards, or passed the turn there while it stayed here.
TEST_F(NetStepTest, ACardJumpIsRepeatedOnceOnEveryBoard) {
    for (const bool missFirst : {false, true}) {
        SCOPED_TRACE(missFirst ? "after a missed drop" : "at once");
        seatBoth(0, 24, 0, false, [](Game& g) {
            g.cardAction = CardAction::Jump; // a card sends PRINCE 5 spaces on
            g.dieNumber = g.rollKept = 5;
            g.turnPhase = TurnPhase::WormHoleJumpPath;
        });
        ASSERT_TRUE(pressSpace(a.game, 0, 1));
        const int t = moveTravel(a.game, 0, a.game.dieNumber, 0).target;
        if (missFirst) {
            dropOnSpace(a.game, t + 9, DragSource{DragSource::Space, 0});
            settle();
            ASSERT_TRUE(pressSpace(a.game, 0, 1));
        }
        dropOnSpace(a.game, t, DragSource{DragSource::Space, 0});
        settle();
        expectAgree();
        EXPECT_EQ(iconSpace(b.game, 0), iconSpace(a.game, 0));
    }
}

// After a hypercosmic journey without a winning hand, a right press on the number stack sets up a
// pair jump and its number there and then: every board learns of it before the icon is dragged.
TEST_F(NetStepTest, APairJumpIsKnownOnEveryBoardBeforeItsDrop) {
    seatBoth(9, 24, 0, true, [](Game& g) {
        g.hyperOn = 1;
        g.level.hyperPassFlag[0] = 1;
        g.dieNumber = 0;
        // PRINCE holds the deck's top card on its number side, which makes no pair.
        const int c = findCard(g, HOLDER_DECK, cardCount(g, HOLDER_DECK));
        closeGap(g, HOLDER_DECK, cardCount(g, HOLDER_DECK));
        g.card.cardTable[c].holder = 0;
        g.card.cardTable[c].pilePos = 1;
        g.card.cardTable[c].side = 1;
        showCard(g, 0, 1);
        g.card.shownPos[0] = 1;
    });
    a.random.push(0.5); // no pair in the hand: the die rolls a 4 for the jump
    ASSERT_FALSE(pressHandStack(a.game, 0, 2));
    ASSERT_EQ(a.game.cardAction, CardAction::Jump);
    settle();
    expectAgree();
    EXPECT_EQ(b.game.cardAction, CardAction::Jump);

    ASSERT_TRUE(pressSpace(a.game, 9, 1));
    dropOnSpace(a.game, moveTravel(a.game, 9, a.game.dieNumber, 9).target, DragSource{DragSource::Space, 9});
    settle();
    expectAgree();
    EXPECT_EQ(iconSpace(b.game, 0), iconSpace(a.game, 0));
}

// The draw a move asked for, made by dropping the deck card on the player's own face card or on
// its number stack, passes the turn on every board, not only where it was made.
TEST_F(NetStepTest, ADrawThatEndsTheTurnPassesItOnEveryBoard) {
    for (const bool onFace : {true, false}) {
        SCOPED_TRACE(onFace ? "on the face card" : "on the number stack");
        seatBoth(5, 24, 0, true, [](Game& g) {
            raiseFaceUpCard(g, 0);
            g.cardAction = CardAction::DrawAsked; // the move's landing asks PRINCE to draw
            g.advanceTurn = 1;
        });
        const int turnsBefore = a.game.level.turnsTaken;
        if (onFace)
            dropOnHandFace(a.game, 0, DragSource{DragSource::DeckCard, 0});
        else
            dropOnHandStack(a.game, 0, DragSource{DragSource::DeckCard, 0});
        settle();
        ASSERT_EQ(a.game.level.turnsTaken, turnsBefore + 1);
        expectAgree();
        EXPECT_EQ(turnIcon(b.game), 1);
    }
}

// A card step that ends the turn, declined or made by a drop, is followed by its computer's battle
// and then its state: the next player's board waits for that word before its roll, as after a move.
TEST_F(NetStepTest, TheNextRollWaitsForTheWordAfterACardStepThatEndsTheTurn) {
    for (const bool declined : {true, false}) {
        SCOPED_TRACE(declined ? "the deck card put away" : "the discard stack taken");
        seatBoth(10, 24, 1, true, [](Game& g) {
            g.event.battleOn = 1;
            g.indx = 20; // PRINCESS came on from space 20
            g.advanceTurn = 1;
            g.cardAction = CardAction::DiscardOffered;
            setDiscardStackVisible(g, true);
            setDeckCardVisible(g, true);
        });
        if (declined)
            doubleClickDeckCard(b.game);
        else
            dropOnHandStack(b.game, 1, DragSource{DragSource::DiscardStack, 0});
        ASSERT_TRUE(b.game.event.battleRuns);
        for (int k = 0; k < 20 && turnIcon(a.game) != 0; ++k)
            ASSERT_TRUE(table.deliverOne([](std::size_t) { return std::size_t{0}; }));
        ASSERT_EQ(turnIcon(a.game), 0);
        clickDie(a.game);
        EXPECT_EQ(a.game.dieNumber, 0);
        settle();
        EXPECT_TRUE(a.game.net.moverWordDue); // the battle is still fought there
        b.game.event.battleRuns = false;
        b.timers.setEnabled(TimerId::Timer3, false);
        b.timers.setEnabled(TimerId::Timer4, false);
    }
}

// The word that ends the wait after a card step that ends the turn is its own computer's: a third
// computer's state, done with something of its own, leaves the wait as it is.
TEST_F(NetStepTest, TheWaitAfterACardStepEndsOnlyWithItsOwnComputersWord) {
    for (const bool declined : {true, false}) {
        SCOPED_TRACE(declined ? "the deck card put away" : "the discard stack taken");
        seatBoth(10, 24, 0, true, [](Game& g) {
            g.indx = 10; // no move forward: no battle follows
            g.advanceTurn = 1;
            g.cardAction = CardAction::DiscardOffered;
            setDiscardStackVisible(g, true);
            setDeckCardVisible(g, true);
        });
        std::string state;
        table.onWritten = [&](int link, const std::string& text) {
            if (link == 0 && text.rfind("20/", 0) == 0) state = text;
        };
        if (declined)
            doubleClickDeckCard(a.game);
        else
            dropOnHandStack(a.game, 0, DragSource{DragSource::DiscardStack, 0});
        table.onWritten = nullptr;
        ASSERT_FALSE(state.empty());
        for (int k = 0; k < 20 && turnIcon(b.game) != 1; ++k)
            ASSERT_TRUE(table.deliverOne([](std::size_t) { return std::size_t{1}; }));
        ASSERT_EQ(turnIcon(b.game), 1);
        // The same state, as a third computer would send it.
        auto fields = splitMessage(state);
        fields[96] = "3";
        std::string third;
        for (std::size_t k = 0; k + 1 < fields.size(); ++k) third += fields[k] + "/";
        third += fields.back();
        receiveMessage(b.game, third);
        clickDie(b.game);
        EXPECT_EQ(b.game.dieNumber, 0);
        EXPECT_EQ(label(b.game, lbl::prompt).text, text::wait);
        settle();
        b.roll(3);
        settle();
        expectAgree();
        EXPECT_EQ(a.game.dieNumber, 3);
    }
}

// A press on a space the turn's icon is not on tells no other board, but the turn then ends with
// the next card step, and the space pressed is where the battle's forward move is measured from.
// The drop carries both: the turn passes on every board, and only the stepper's computer fights.
TEST_F(NetStepTest, ACardDropAfterAPressOnAnEmptySpaceEndsTheTurnAsOnTheDroppersBoard) {
    seatBoth(10, 24, 1, true, [](Game& g) {
        g.event.battleOn = 1;
        g.lastIndx = g.indx = 5; // PRINCE came on from space 5
        g.cardAction = CardAction::DiscardOffered;
        setDiscardStackVisible(g, true);
    });
    ASSERT_FALSE(pressSpace(b.game, 19, 1));
    dropOnHandStack(b.game, 1, DragSource{DragSource::DiscardStack, 0});
    ASSERT_EQ(turnIcon(b.game), 0);
    ASSERT_TRUE(b.game.event.battleRuns);
    ASSERT_TRUE(table.deliverAll());
    EXPECT_EQ(turnIcon(a.game), 0);
    EXPECT_FALSE(a.game.event.battleRuns);
    EXPECT_TRUE(a.game.net.moverWordDue);
    b.game.event.battleRuns = false;
    b.timers.setEnabled(TimerId::Timer3, false);
    b.timers.setEnabled(TimerId::Timer4, false);
}

// A card step that leaves the turn where it was ends in the battle of the player who last moved
// forward, fought on that player's computer: the stepper's board waits for that computer's word, and
// that computer says it even where it fights no battle.
TEST_F(NetStepTest, ACardStepThatKeepsTheTurnWaitsForTheBattleOfThePlayerBefore) {
    for (const bool battleThere : {true, false}) {
        SCOPED_TRACE(battleThere ? "the battle fought there" : "battles off there");
        seatBoth(10, 24, 0, true, [](Game& g) {
            g.indx = 10;
            g.cardAction = CardAction::DiscardOffered;
            setDiscardStackVisible(g, true);
        });
        a.game.event.battleOn = 1;
        b.game.event.battleOn = battleThere ? 1 : 0;
        dropOnHandStack(a.game, 0, DragSource{DragSource::DiscardStack, 0});
        ASSERT_EQ(turnIcon(a.game), 0);
        ASSERT_FALSE(a.game.event.battleRuns);
        settle();
        EXPECT_EQ(b.game.event.battleRuns, battleThere);
        EXPECT_EQ(a.game.net.moverWordDue, battleThere);
        if (battleThere) {
            clickDie(a.game);
            EXPECT_EQ(a.game.dieNumber, 0);
            b.game.event.battleRuns = false;
            b.timers.setEnabled(TimerId::Timer3, false);
            b.timers.setEnabled(TimerId::Timer4, false);
            continue;
        }
        a.roll(3);
        settle();
        EXPECT_EQ(b.game.dieNumber, 3);
        expectAgree();
    }
}

// A double-click on the deck card or the discard stack where neither is shown (put away, or put
// away by the arrival of a walk) ends no card step and tells the others of no action.
TEST_F(NetStepTest, ADoubleClickOnACardPileNotShownDoesNothing) {
    for (const bool deckCard : {true, false}) {
        SCOPED_TRACE(deckCard ? "the deck card" : "the discard stack");
        seatBoth(10, 24, 1, true, [](Game& g) {
            g.advanceTurn = 1;
            g.cardAction = CardAction::DiscardOffered;
            setDeckCardVisible(g, false);
            setDiscardStackVisible(g, false);
        });
        const long long actions = b.game.net.actionsSeen;
        if (deckCard)
            doubleClickDeckCard(b.game);
        else
            doubleClickDiscardStack(b.game);
        EXPECT_EQ(b.game.cardAction, CardAction::DiscardOffered);
        EXPECT_EQ(turnIcon(b.game), 1);
        EXPECT_EQ(table.inFlight(), 0U);
        EXPECT_EQ(b.game.net.actionsSeen, actions);
    }
}

// A draw onto the player's own face card whose step sends the other icons back to the start (the
// chances of a landing on space 1) goes as the full state: an update left the icons where they were
// on the other boards.
TEST_F(NetStepTest, ADrawThatMovesIconsIsDrawnOnEveryBoard) {
    seatBoth(10, 1, 1, true, [](Game& g) {
        // PRINCESS moved five onto space 1, which offers the discard stack; no space is raised.
        for (int s = 0; s < spaceCount; ++s) setRaised(g, s, false);
        g.dieNumber = 5;
        g.landing = 1;
        g.cardAction = CardAction::DiscardOffered;
        setDeckCardVisible(g, true);
        setInView(g, 0, true);
    });
    ASSERT_TRUE(pressDeckCard(b.game));
    dropOnHandFace(b.game, 1, DragSource{DragSource::DeckCard, 0});
    ASSERT_EQ(iconSpace(b.game, 0), 0);
    settle();
    EXPECT_EQ(iconSpace(a.game, 0), 0);
    expectAgree();
}

// A press on the icon's space that no drop follows ends the card step the landing offered, here
// alone: the discard stack put away afterwards then leaves the turn where it is, and every board
// does as the declining board did.
TEST_F(NetStepTest, ACardStepDeclinedEndsTheTurnWhereItDidForItsSender) {
    for (const bool deckCard : {false, true}) {
        SCOPED_TRACE(deckCard ? "the deck card put away" : "the discard stack put away");
        seatBoth(10, 24, 1, true, [](Game& g) {
            g.advanceTurn = 1;
            g.cardAction = CardAction::DiscardOffered;
            setDiscardStackVisible(g, true);
        });
        pressSpace(b.game, 24, 1); // let go where it was pressed
        ASSERT_EQ(b.game.cardAction, CardAction::None);
        if (deckCard)
            doubleClickDeckCard(b.game);
        else
            doubleClickDiscardStack(b.game);
        settle();
        ASSERT_EQ(turnIcon(b.game), 1);
        expectAgree();
    }
}

// DRAW on the Big Bang puts away the discard stack a landing offered, as a double-click on it does:
// where that ends the turn, every board passes it.
TEST_F(NetStepTest, ACardStepDeclinedOnTheBigBangEndsTheTurnEverywhere) {
    seatBoth(0, 24, 0, true, [](Game& g) {
        g.advanceTurn = 1;
        g.cardAction = CardAction::DiscardOffered;
        setDiscardStackVisible(g, true);
    });
    ASSERT_TRUE(menuCommand(a.game, "deck0"));
    settle();
    ASSERT_EQ(turnIcon(a.game), 1);
    expectAgree();
    EXPECT_EQ(turnIcon(b.game), 1);
}

// The fallen angel's die is stepped on the computer whose turn it is, as the die is rolled there.
TEST_F(NetStepTest, TheAngelsDieIsSteppedOnlyOnTheComputerWhoseTurnItIs) {
    seatBoth(10, 12, 1, false, [](Game& g) { g.dieNumber = 2; });
    clickAngelDie(a.game);
    EXPECT_EQ(a.game.dieNumber, 2);
    EXPECT_EQ(table.inFlight(), 0U);
    clickAngelDie(b.game);
    settle();
    EXPECT_EQ(b.game.dieNumber, 3);
    EXPECT_EQ(a.game.dieNumber, 3);
    expectAgree();
}

// The fallen angel's die after a drop that missed its target: the number it shows is the one the
// next press takes on every board, not the roll the missed drop kept.
TEST_F(NetStepTest, TheAngelsDieAfterAMissedDropMovesByItsNumberEverywhere) {
    seatBoth(10, 12, 1, false, [](Game& g) { g.dieNumber = g.rollKept = 2; });
    ASSERT_TRUE(pressSpace(b.game, 12, 1));
    dropOnSpace(b.game, 30, DragSource{DragSource::Space, 12}); // beside its target
    settle();
    ASSERT_TRUE(b.game.missedDrop);
    ASSERT_TRUE(a.game.missedDrop);
    clickAngelDie(b.game); // 2 becomes 3
    settle();
    // What the next press takes the number from.
    EXPECT_EQ(a.game.missedDrop, b.game.missedDrop);
    EXPECT_EQ(a.game.rollKept, b.game.rollKept);
    ASSERT_TRUE(pressSpace(b.game, 12, 1));
    dropOnSpace(b.game, moveTravel(b.game, 12, b.game.dieNumber, 12).target,
                DragSource{DragSource::Space, 12});
    settle();
    expectAgree();
    EXPECT_EQ(iconSpace(a.game, 1), iconSpace(b.game, 1));
}

// A second chance sends the moment it stored: the icon raised then is the turn's, not the one a
// state sent before that moment had raised.
TEST_F(NetStepTest, ASecondChanceRaisesTheIconOfItsOwnMoment) {
    seatBoth(10, 24, 0, false, [](Game&) {});
    broadcastState(b.game); // leaves while PRINCE is raised
    settle();
    for (Computer* c : {&a, &b}) {
        c->game.turnPlayer = c->game.currentPlayer = 1;
        c->game.turnSlot = 2;
        afterAction(c->game);
    }
    takeSnapshot(b.game); // PRINCESS's moment
    a.dialogs.expect({"DEJAVU", {}, {}, {}, {}, Answer::OK});
    sendIfConnected(b.game, b.game.net.snapshotText);
    restoreSnapshot(b.game);
    settle();
    EXPECT_EQ(turnIcon(a.game), 1);
    expectAgree();
}

// A second click on the die skips the turn where the rules allow it. In the hidden dimension that
// rests on the skips its board has counted, which only the roller's board counts: the others take
// its word, carried by the roll, and skip or not as it did.
TEST_F(NetStepTest, ASecondClickSkipsTheTurnOnEveryBoardOnlyWhereItDidOnTheRollers) {
    seatBoth(5, 10, 1, false, [](Game& g) { g.skipLocked[1] = 1; });
    b.game.hdSkip10 = 20; // PRINCESS has used up her skips in the hidden dimension
    b.roll(2);
    settle();
    clickDie(b.game); // again: no skip is left, and the turn stays hers
    settle();
    EXPECT_EQ(turnIcon(b.game), 1);
    expectAgree();
}

// A hypercosmic current player turns the other players' card jumps back into cards with an action
// on its own board, which its state then carries. A board that takes an earlier state of its, or
// whose pointer rests on an icon, does not do it first and alone.
TEST_F(NetStepTest, TheOthersCardJumpsTurnBackIntoCardsOnlyWithTheTurnsAction) {
    seatBoth(10, 24, 0, true, [](Game& g) {
        g.players[1].jump = 1;
        g.players[1].cards = 0;
    });
    a.game.players[0].hyper = 1; // the PRINCE's walk made him hypercosmic on his own board
    broadcastState(a.game);
    settle();
    expectAgree();
    EXPECT_EQ(b.game.players[1].jump, 1);
    hoverIcon(b.game, 0, true);
    EXPECT_EQ(b.game.players[1].jump, 1);
}

// The deck is cut and stepped through on the computer whose turn it is: a change made elsewhere
// would cross that computer's next action, and the boards would keep different deck cards. A cut
// made during a card jump is told as any other.
TEST_F(NetStepTest, TheDeckIsCutAndSteppedOnlyOnTheComputerWhoseTurnItIs) {
    struct Case {
        const char* command;
        bool duringJump; // a card jump under way: the cut is still told
    };
    for (const Case c : {Case{"shuffle", false}, Case{"Command4", false}, Case{"shuffle", true}}) {
        SCOPED_TRACE(std::string(c.command) + (c.duringJump ? " during a card jump" : ""));
        seatBoth(10, 24, 1, true, [&](Game& g) {
            setDeckCardVisible(g, true);
            if (c.duringJump) g.cardAction = CardAction::Jump;
        });
        const char* command = c.command;
        const int deckPos = a.game.card.deckPos;
        ASSERT_TRUE(menuCommand(a.game, command));
        EXPECT_EQ(a.game.card.deckPos, deckPos);
        EXPECT_EQ(table.inFlight(), 0U);
        b.random.push(0.99);
        const int shownThere = b.game.card.deckPos;
        ASSERT_TRUE(menuCommand(b.game, command));
        EXPECT_NE(b.game.card.deckPos, shownThere);
        settle();
        EXPECT_EQ(a.game.card.deckPos, b.game.card.deckPos);
        expectAgree();
    }
}

// The deck card on show is the one a draw takes: stepping through the deck shows the same card on
// every board, whether the step shows a card or runs past the last place.
TEST_F(NetStepTest, SelectCardShowsTheSameDeckCardOnEveryBoard) {
    for (int k = 0; k < 42; ++k) {
        ASSERT_TRUE(menuCommand(a.game, "Command4"));
        settle();
        ASSERT_EQ(b.game.card.deckPos, a.game.card.deckPos) << "after " << k + 1 << " steps";
    }
    expectAgree();
}

// A computer that leaves is noticed on every board of its game, which names the icons it played
// and waits no more for its word (only for its word); a board whose connection is lost is told and
// goes on as a local game.
TEST_F(NetStepTest, BoardsNoticeAComputerThatLeavesAndALostConnection) {
    b.join(1);
    settle();
    // A wait for another computer's word outlives the leaver.
    a.game.net.moverWordDue = true;
    a.game.net.wordDueFrom = 3;
    b.socket.close();
    settle();
    EXPECT_TRUE(a.game.net.moverWordDue);
    EXPECT_NE(a.relay.window.log.find("GAME1 Player2 LEFT: PRINCESS PLAYED THERE."), std::string::npos)
        << a.relay.window.log;
    EXPECT_TRUE(a.relay.window.visible);
    EXPECT_EQ(a.game.netNumber, 1); // nothing else changes here
    EXPECT_TRUE(b.dialogs.failures().empty()) << "closing on purpose is no lost connection";

    a.dialogs.expect(
        {"CONNECTION NOTICE",
         "THE CONNECTION TO THE GAME IS LOST.\nTHIS BOARD GOES ON AS A LOCAL GAME: SAVE IT TO KEEP IT.",
         Buttons::OK, Answer::OK, BoxIcon::Exclamation, Answer::OK});
    table.relay().closeAll(true); // the host is gone
    settle();
    EXPECT_TRUE(a.game.io.socket.isClosed());
    EXPECT_EQ(a.game.netNumber, 0);
    EXPECT_FALSE(a.game.display.lblConnected.visible);
    EXPECT_TRUE(isLocalPlayer(a.game, 1)); // the PRINCESS can be played here now
}

} // namespace
} // namespace sw
