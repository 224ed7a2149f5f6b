// Boards that say hello, joined through the relay by in-memory links: a board whose connection is
// lost comes back to its seat with its token and is given the game as it stands, whatever it did
// alone meanwhile; a board that asks for another game lands there.
#include "core/new_game.h"
#include "core/queries.h"
#include "net/hello.h"
#include "net/hosting.h"
#include "net/receive.h"
#include "play/input.h"
#include "support/agreement.h"
#include "support/fixture.h"
#include "support/net_table.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// One board on its own stand-ins, wired to its link as the window is to its socket.
struct Board {
    explicit Board(test::LinkSocket& link)
        : game(Ports{p.dialogs, p.random, p.timers, p.sound, p.help, p.viewer, link, p.relay}) {
        p.random.push(test::freshDealDraw);
        initialiseGame(game);
        game.event.questionSwitch = 0;
        game.event.battleOn = 0;
        p.random.unscripted = 0.5; // the guru's number at each change of turn
        link.setReceiver([this](const std::string& m) { receiveMessage(game, m); });
        link.setClosedHandler([this] { connectionLost(game); });
        link.setConnectedHandler([this] { connectionMade(game); });
        game.net.hostAddress = "localhost"; // where CHANGE GAME reconnects
    }
    void walk() {
        for (int k = 0;
             k < 400 && (p.timers.isEnabled(TimerId::Timer1) || p.timers.isEnabled(TimerId::Timer2)); ++k)
            onTimer(game, p.timers.isEnabled(TimerId::Timer1) ? TimerId::Timer1 : TimerId::Timer2);
    }
    // The icon enters at the Big Bang for a player who has played here before, with the dragon.
    void enter(int i) {
        p.dialogs.expect({"NEW PLAYER", "ARE YOU A NEW PLAYER?", {}, {}, {}, Answer::No});
        p.dialogs.expect({"NEW PLAYER", {}, {}, {}, {}, Answer::No});
        ASSERT_TRUE(pressIcon(game, i));
        dropOnSpace(game, 0, DragSource{DragSource::Icon, i});
    }
    test::Platform p;
    Game game;
};

class RejoinTest : public ::testing::Test {
  protected:
    RejoinTest() : table(3), a(table.socket(0)), b(table.socket(1)), c(table.socket(2)) {
        for (int k = 0; k < 2; ++k) table.socket(k).connectTo("localhost", 5432);
        settle();
    }
    void TearDown() override {
        for (Board* x : {&a, &b, &c}) {
            for (const auto& f : x->p.dialogs.failures()) ADD_FAILURE() << f;
            for (const auto& f : x->p.random.failures()) ADD_FAILURE() << f;
        }
    }
    void settle() {
        for (int round = 0; round < 50; ++round) {
            ASSERT_TRUE(table.deliverAll());
            for (Board* x : {&a, &b, &c}) x->walk();
            if (table.inFlight() == 0) return;
        }
        FAIL() << "the boards do not settle";
    }
    test::NetTable table;
    Board a, b, c;
};

TEST_F(RejoinTest, ABoardWhoseConnectionIsLostComesBackToItsSeatAndTheGame) {
    ASSERT_EQ(a.game.netNumber, 1);
    ASSERT_EQ(b.game.netNumber, 2);
    ASSERT_TRUE(validToken(b.game.net.seatToken));
    b.enter(1);
    settle();
    a.enter(0);
    settle();

    // B's connection is lost at the relay's end: B is told and plays on alone.
    b.p.dialogs.expect({"CONNECTION NOTICE", {}, {}, {}, {}, Answer::OK});
    table.relay().closed(2);
    settle();
    ASSERT_EQ(b.game.netNumber, 0);
    b.game.level.turnsTaken = 40; // what it counted alone means nothing to the others

    // Meanwhile another board connects and is not given B's seat; A plays on.
    table.socket(2).connectTo("localhost", 5432);
    settle();
    EXPECT_EQ(c.game.netNumber, 3);
    a.p.random.push(2.5 / 6.0);
    clickDie(a.game);
    settle();

    // B connects again: its token brings it back to seat 2, and A, the lowest board of the game,
    // sends it the game, which it takes without asking.
    table.socket(1).connectTo("localhost", 5432);
    settle();
    EXPECT_EQ(b.game.netNumber, 2);
    EXPECT_FALSE(b.game.net.awaitingGame);
    EXPECT_EQ(b.game.display.lblConnected.text, "PLAYER2 CONNECTED");
    for (const auto& d : test::disagreements(a.game, b.game)) ADD_FAILURE() << d;
    EXPECT_EQ(b.game.players[1].owner, 2);
    EXPECT_TRUE(isLocalPlayer(b.game, 1));
    EXPECT_NE(a.p.relay.window.log.find("GAME1 Player2 IS BACK"), std::string::npos);
}

TEST_F(RejoinTest, ChangeGamePlacesTheBoardThatAskedAndNotTheNextToConnect) {
    b.p.dialogs.expectInput({{}, {}, "1", "3"});
    b.p.dialogs.expect({"TO CHANGE GAME", "RECONNECT", {}, {}, {}, Answer::OK});
    b.game.net.hostAddress.clear(); // B connects again by hand, once another board has connected
    ASSERT_TRUE(menuCommand(b.game, "mnuchange"));
    table.socket(2).connectTo("localhost", 5432);
    settle();
    EXPECT_EQ(c.game.netNumber, 2); // B's seat was not kept, and C stays in game 1
    b.game.net.hostAddress = "localhost";
    table.socket(1).connectTo("localhost", 5432);
    settle();
    EXPECT_EQ(b.game.netNumber, 11);
    EXPECT_EQ(b.game.display.lblhosting.text, "GAME3");
    EXPECT_EQ(b.game.display.lblConnected.text, "PLAYER1 CONNECTED");
}

} // namespace
} // namespace sw
