#include "core/help_window.h"
#include "core/labels.h"
#include "net/hello.h"
#include "net/hosting.h"
#include "net/receive.h"
#include "net/relay.h"
#include "play/input.h"
#include "support/fixture.h"

namespace sw {
namespace {

using test::ExpectedBox;
using test::ExpectedInput;
using test::GameTest;

const std::string hostPrompt =
    "Enter the host's computer name or ip address:\n(Be careful not to include any "
    "unnecessary spaces etc or error message will be generated.";

// A hosting computer whose relay has its slots; clients arrive one request at a time.
class RelayTest : public GameTest {
  protected:
    RelayTest() { net.createSlots(); }
    // The connection numbers the next `count` requests were given (0: refused).
    std::vector<int> join(int count) {
        std::vector<int> got;
        for (int c = 0; c < count; ++c) {
            const auto before = relay.flags;
            relay.connectionRequest();
            int slot = 0;
            for (int k = 1; k < Relay::slotCount; ++k)
                if (before[static_cast<std::size_t>(k)] == 0 &&
                    relay.flags[static_cast<std::size_t>(k)] == -1)
                    slot = k;
            got.push_back(slot);
        }
        return got;
    }
    std::string lastTo(int n) const {
        const auto s = net.sentTo(n);
        return s.empty() ? std::string{} : s.back();
    }
    static std::string roster(int n, std::initializer_list<int> inUse) {
        std::string text = "3/" + std::to_string(n);
        for (int k = 1; k <= 20; ++k)
            text += std::find(inUse.begin(), inUse.end(), k) != inUse.end() ? "/1" : "/0";
        return text;
    }
    Relay& relay = platform.relay;
    test::FakeRelaySockets& net = platform.relaySockets;
};

TEST_F(RelayTest, SeventeenClientsFillTheFourGamesInTurnAndTheLastIsRefused) {
    EXPECT_EQ(join(4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(relay.requestedGame, 2); // moved at the fourth acceptance, to the lowest free slot's game
    EXPECT_EQ(join(12), (std::vector<int>{6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19}));
    EXPECT_EQ(relay.requestedGame, 1); // no free slot: the first free slot is taken to be 1
    net.sent.clear();
    EXPECT_EQ(join(1), std::vector<int>{0});
    EXPECT_EQ(net.sentTo(0), std::vector<std::string>{"Sorry, server is full!"});
    EXPECT_FALSE(net.isConnected(0));
    EXPECT_NE(relay.window.log.find("Number of maximum clients reached ! A connection had to be refused!\n"),
              std::string::npos);
    EXPECT_EQ(relay.window.clients.size(), 16u);
    EXPECT_EQ(relay.window.clients.at(15), "GAME 4 Player 4");
    EXPECT_EQ(clientTarget("GAME 3 Player 4"), 14);
}

TEST_F(RelayTest, AFullGameIsRefusedWhileOthersHaveRoomAndACloseKeepsTheRequestedGame) {
    join(4);
    relay.closed(2);
    EXPECT_EQ(join(1), std::vector<int>{6}); // game 2 was asked for before 2 came free
    relay.dataArrived(6, "10/1/");
    EXPECT_EQ(relay.requestedGame, 1);
    EXPECT_EQ(join(1), std::vector<int>{2});
    relay.dataArrived(6, "10/1/");
    EXPECT_EQ(join(1), std::vector<int>{0});
    for (const char* bad : {"10/0/", "10/5/", "10/x/", "10/"}) relay.dataArrived(6, bad);
    EXPECT_EQ(relay.requestedGame, 1);
}

TEST_F(RelayTest, EveryoneHearsTheRosterOfANewcomerAndTheOthersTheRosterOfALeaver) {
    join(3);
    const std::string third = roster(3, {1, 2, 3});
    EXPECT_EQ(third, "3/3/1/1/1/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
    for (int k : {1, 2, 3}) EXPECT_EQ(lastTo(k), third);
    EXPECT_NE(relay.window.log.find("A new Client with ID 3 and IP 10.0.0.3 connected!\n"),
              std::string::npos);

    net.sent.clear();
    relay.closed(2);
    EXPECT_EQ(relay.flags[2], 0);
    EXPECT_FALSE(net.isConnected(2));
    EXPECT_EQ(net.sentTo(2), std::vector<std::string>{});
    for (int k : {1, 3}) EXPECT_EQ(lastTo(k), roster(2, {1, 3}));
    EXPECT_NE(relay.window.log.find("Client 2 (10.0.0.2) disconnected\n"), std::string::npos);
    EXPECT_EQ(relay.window.clients, (std::vector<std::string>{"GAME 1 Player 1", "GAME 1 Player 3"}));
}

TEST_F(RelayTest, GameMessagesStayInTheSendersGamePrivateOnesGoByTarget) {
    join(3);
    for (int k = 0; k < 2; ++k) {
        relay.dataArrived(3, "10/2/"); // each acceptance moves it back to game 1's free seat
        join(1);                       // 6, then 7
    }
    net.sent.clear();

    relay.dataArrived(1, "2/5/1/0/0/0/");
    EXPECT_EQ(net.sentTo(2), std::vector<std::string>{"2/5/1/0/0/0/"});
    EXPECT_EQ(net.sentTo(3), std::vector<std::string>{"2/5/1/0/0/0/"});
    EXPECT_EQ(net.sent.size(), 2u);
    EXPECT_NE(relay.window.log.find("Client 1: 2/5/1/0/0/0/\n"), std::string::npos);

    net.sent.clear();
    relay.dataArrived(1, "9/GAME1 Player1: psst/7");
    EXPECT_EQ(net.sent, (std::vector<std::pair<int, std::string>>{{7, "9/GAME1 Player1: psst/7"}}));

    // The game master only reads it; targets out of range, not in use or the sender go nowhere.
    net.sent.clear();
    for (const char* t : {"0", "1", "5", "8", "20", "21", "-1", "x", ""})
        relay.dataArrived(1, std::string("9/hi/") + t);
    relay.dataArrived(1, "9/hi");
    EXPECT_TRUE(net.sent.empty());
    EXPECT_NE(relay.window.log.find("Client 1: 9/hi/0\n"), std::string::npos);
}

TEST_F(RelayTest, AClientCannotPoseAsTheGameMasterOrTheRelay) {
    join(3);
    net.sent.clear();
    relay.dataArrived(1, "8/GAME MASTER: player disconnected/player disconnected/2");
    relay.dataArrived(1, "3/1/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
    EXPECT_TRUE(net.sent.empty());
    relay.dataArrived(1, "8/GAME1 Player1: a/b");
    EXPECT_EQ(lastTo(2), "8/GAME1 Player1: a/b");

    // A long text is cut in the log.
    relay.dataArrived(1, "8/" + std::string(5000, 'z'));
    const auto line = relay.window.log.substr(relay.window.log.rfind("Client 1: "));
    EXPECT_LT(line.size(), Relay::echoLimit + 20);
}

TEST_F(RelayTest, TheGameMasterWritesToEveryGameAndPutsAPlayerOut) {
    join(4);
    relay.dataArrived(4, "10/3/");
    join(1); // it is given connection 11
    net.sent.clear();
    game.netNumber = 0;
    relay.window.typed = "hello";
    relaySendAll(game);
    for (int k : {1, 2, 3, 4, 11}) EXPECT_EQ(net.sentTo(k), std::vector<std::string>{"8/hello"});
    EXPECT_EQ(relay.window.typed, "hello");

    net.sent.clear();
    relay.window.selected = "GAME 1 Player 2";
    relay.window.typed = "player disconnected";
    relaySend(game);
    EXPECT_EQ(net.sent, (std::vector<std::pair<int, std::string>>{
                            {2, "8/GAME MASTER: player disconnected/player disconnected/2"}}));
    EXPECT_EQ(relay.flags[2], 0);
    EXPECT_NE(relay.window.log.find("Client 2 (10.0.0.2) disconnected\n"), std::string::npos);
    EXPECT_EQ(relay.window.typed, "");

    // The window that receives it drops its connection; an ordinary broadcast keeps it.
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 2;
    game.net.role = NetRole::Guest;
    showConnection(game);
    receiveMessage(game, "8/GAME1 Player2: hello");
    EXPECT_EQ(game.netNumber, 2);
    EXPECT_TRUE(game.connected());
    receiveMessage(game, "8/GAME MASTER: player disconnected/player disconnected/2");
    EXPECT_FALSE(game.connected());
    EXPECT_EQ(game.netNumber, 0);
    EXPECT_FALSE(game.display.lblhosting.visible || game.display.lblConnected.visible);
    EXPECT_EQ(game.display.lblhosting.text, "GUEST");
    EXPECT_TRUE(relay.window.visible);
    EXPECT_NE(relay.window.log.find("GAME1 Player2: hello\nGAME MASTER: player disconnected\n"),
              std::string::npos);
}

TEST_F(RelayTest, APlayersChatGoesOverTheGameConnection) {
    game.netNumber = 3;
    relay.window.typed = "hi";
    platform.dialogs.expect(
        ExpectedBox{"MA BELL", "NO SERVER", Buttons::OK, Answer::OK, BoxIcon::Exclamation});
    relaySend(game); // neither connected nor any client listed

    platform.socket.setState(SocketState::Connected);
    relaySendAll(game);
    EXPECT_EQ(platform.socket.sent, std::vector<std::string>{"8/GAME1 Player3: hi"});

    platform.dialogs.expect(ExpectedBox{"No client selected",
                                        "Do You Want To Send The Game Master A Message?", Buttons::YesNo,
                                        Answer::No, BoxIcon::None, Answer::No});
    relaySend(game);
    EXPECT_EQ(platform.socket.sent.size(), 1u);
    platform.dialogs.expect(ExpectedBox{"No client selected", {}, {}, {}, {}, Answer::Yes});
    relaySend(game);
    relay.window.typed = "hi";
    relay.window.selected = "GAME 3 Player 4";
    relaySend(game);
    EXPECT_EQ(platform.socket.sent, (std::vector<std::string>{"8/GAME1 Player3: hi", "9/GAME1 Player3: hi/0",
                                                              "9/GAME1 Player3: hi/14"}));
    EXPECT_EQ(relay.window.typed, "");
}

// ---- Who speaks, and the limits -------------------------------------------------------------------

TEST_F(RelayTest, AGameMessageThatNamesAnotherSenderIsRefused) {
    join(3);
    struct Case {
        const char* text;
        bool forwarded;
    };
    // Connection 2 speaks; the sender fields are MOVE, FACEUP, NUMBERSIDE, DISCARDDROP and ROLL
    // field 6, SELECT field 2. A field that is missing or no number names nobody.
    const Case cases[] = {
        {"0/7/1/Image1/1/1/2/0/", true},
        {"0/7/1/Image1/1/1/3/0/", false},
        {"5/1/0/Image5/1/1/2/0/0/", true},
        {"5/1/0/Image5/1/1/1/0/0/", false},
        {"12/1/0/Image12/1/1/2/0/", true},
        {"12/1/0/Image12/1/1/0/0/", false},
        {"13/0/0/Image13/1/1/2/0/0/", true},
        {"13/0/0/Image13/1/1/7/0/0/", false},
        {"1/2/2/", true},
        {"1/2/1/", false},
        {"2/4/0/2/1/0/2/", true},
        {"2/4/0/2/1/0/1/", false},
        {"2/4/0/2/1/0/", true},
        {"0/7/1/Image1/1/1/x/0/", true},
        {"20/0/0/0/", true},
    };
    for (const Case& c : cases) {
        net.sent.clear();
        relay.dataArrived(2, c.text);
        const std::vector<std::string> expected =
            c.forwarded ? std::vector<std::string>{c.text} : std::vector<std::string>{};
        EXPECT_EQ(net.sentTo(1), expected) << c.text;
        EXPECT_EQ(net.sentTo(3), expected) << c.text;
    }
    EXPECT_NE(relay.window.log.find("Client 2 refused: it spoke for another connection\n"),
              std::string::npos);
}

TEST_F(RelayTest, ChatIsSignedWithTheSendersGameAndSeat) {
    join(3);
    game.netNumber = 0;
    struct Case {
        int from;
        const char* text;
        int to;
        const char* arrives;
    };
    const Case cases[] = {
        {2, "8/GAME1 Player2: hello", 1, "8/GAME1 Player2: hello"},
        {2, "8/GAME MASTER: bye", 1, "8/GAME1 Player2: GAME MASTER: bye"},
        {2, "8/GAME1 Player3: it was me", 3, "8/GAME1 Player2: GAME1 Player3: it was me"},
        {1, "9/GAME MASTER: bye/2", 2, "9/GAME1 Player1: GAME MASTER: bye/2"},
        {1, "9/GAME1 Player1: psst/3", 3, "9/GAME1 Player1: psst/3"},
        {3, "8/", 1, "8/GAME1 Player3: "},
    };
    for (const Case& c : cases) {
        net.sent.clear();
        relay.dataArrived(c.from, c.text);
        EXPECT_EQ(lastTo(c.to), c.arrives) << c.text;
    }
    // The game master's own lines go out as he writes them.
    net.sent.clear();
    relay.window.typed = "hello";
    relaySendAll(game);
    EXPECT_EQ(net.sentTo(2), std::vector<std::string>{"8/hello"});
    relay.window.selected = "GAME 1 Player 2";
    relaySend(game);
    EXPECT_EQ(lastTo(2), "8/GAME MASTER: hello/hello/2");
}

TEST_F(RelayTest, TextThatIsNoMessageGoesNoFurtherAndTheLogShowsNoControlBytes) {
    join(2);
    net.sent.clear();
    for (const std::string text : {"hello", "", "\x1b[2J\x01\x7f", "x/1/2", "-/0", "8/\x1b[2J", "5/\x01/1"})
        relay.dataArrived(1, text);
    EXPECT_TRUE(net.sent.empty());
    EXPECT_NE(relay.window.log.find("Client 1: ?[2J??\n"), std::string::npos);
}

// A relay that keeps time on a clock moved by hand.
class RelayLimitsTest : public RelayTest {
  protected:
    RelayLimitsTest() { relay.setClock(&clock); }
    void pass(std::chrono::milliseconds d) {
        clock.at += d;
        relay.tick();
    }
    // Connection n was cut off, its peer told why (or, for a peer that did not read, dropped at
    // once), and the others heard of it.
    void expectCut(int n, CutReason why, const std::string& logged) {
        EXPECT_EQ(relay.flags[static_cast<std::size_t>(n)], 0);
        EXPECT_FALSE(net.isConnected(n));
        if (why == CutReason::Backlog) {
            EXPECT_NE(std::find(net.aborted.begin(), net.aborted.end(), n), net.aborted.end());
        } else {
            EXPECT_EQ(lastTo(n), Relay::cutText(why));
        }
        EXPECT_NE(relay.window.log.find("Client " + std::to_string(n) + " (10.0.0." + std::to_string(n) +
                                        ") cut off: it " + logged + "\n"),
                  std::string::npos);
    }
    test::ManualClock clock;
    const RelayLimits& limits = relay.limits;
};

TEST_F(RelayLimitsTest, AFloodOfLinesOrBytesIsCutOffAndTheOthersPlayOn) {
    join(3);
    // Busy play for a minute, well above a real game's pace, passes.
    const std::string fullState = "20/" + std::string(4000, '1');
    for (int t = 0; t < 600; ++t) {
        for (int k = 0; k < 5; ++k) relay.dataArrived(1, fullState);
        clock.at += std::chrono::milliseconds(100);
    }
    EXPECT_EQ(relay.flags[1], -1);
    EXPECT_EQ(net.sentTo(2).size(), 3000u + 3u); // and the hello and the rosters of 2 and 3

    // A burst past the allowance at one moment is a flood.
    for (int k = 0; k <= static_cast<int>(limits.lineBurst) + 1 && relay.flags[1] == -1; ++k)
        relay.dataArrived(1, "8/x");
    expectCut(1, CutReason::Flood, "sent too many messages");
    EXPECT_EQ(lastTo(2), roster(1, {2, 3}));

    // So are a few lines of the longest kind.
    const std::string longest(RelayLimits::lineCap - 1, '7');
    for (int k = 0; k < 40 && relay.flags[2] == -1; ++k) relay.dataArrived(2, "8/" + longest);
    expectCut(2, CutReason::Flood, "sent too many messages");
    EXPECT_EQ(relay.flags[3], -1);
}

TEST_F(RelayLimitsTest, AnAddressThatComesBackTooOftenIsTurnedAwayAtTheDoor) {
    net.requestFrom = "10.1.1.1";
    join(1); // an honest player, who hears every roster
    const std::string turnedAway = "Connections from 10.9.9.9 turned away: it connects too often\n";
    const auto logged = [this, &turnedAway] {
        int count = 0;
        for (auto at = relay.window.log.find(turnedAway); at != std::string::npos;
             at = relay.window.log.find(turnedAway, at + 1))
            ++count;
        return count;
    };
    // A peer that is cut off and comes straight back, as a flooder does: its burst is let in.
    net.requestFrom = "10.9.9.9";
    for (int k = 0; k < static_cast<int>(limits.connectionBurst); ++k) {
        const int n = join(1).front();
        ASSERT_GT(n, 0) << "arrival " << k;
        relay.closed(n);
    }
    const auto heardBefore = net.sentTo(1).size();
    // The next arrivals are turned away at the door: told why, logged once, no seat, no roster.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(join(1).front(), 0);
        EXPECT_EQ(lastTo(0), "Sorry, too many connections from your address!");
    }
    EXPECT_EQ(logged(), 1);
    EXPECT_EQ(net.pauses, 3);
    EXPECT_EQ(net.sentTo(1).size(), heardBefore);
    // Another address is let in meanwhile.
    net.requestFrom = "10.1.1.2";
    EXPECT_GT(join(1).front(), 0);
    // A second later the allowance has grown by the rate, and the next run of refusals is logged.
    net.requestFrom = "10.9.9.9";
    pass(std::chrono::seconds(1));
    for (int k = 0; k < static_cast<int>(limits.connectionsPerSecond); ++k) {
        const int n = join(1).front();
        EXPECT_GT(n, 0);
        relay.closed(n);
    }
    EXPECT_EQ(join(1).front(), 0);
    EXPECT_EQ(logged(), 2);
}

TEST_F(RelayLimitsTest, APeerThatDoesNotReadIsDroppedAtOnce) {
    join(3);
    net.backlogs[3] = limits.writeBacklog; // at the cap, not past it
    relay.dataArrived(1, "8/GAME1 Player1: a");
    EXPECT_EQ(relay.flags[3], -1);
    net.backlogs[3] = limits.writeBacklog + 1;
    net.sent.clear();
    relay.dataArrived(1, "8/GAME1 Player1: b");
    expectCut(3, CutReason::Backlog, "did not read what it was sent");
    EXPECT_EQ(net.sentTo(2), (std::vector<std::string>{"8/GAME1 Player1: b", roster(3, {1, 2})}));
    EXPECT_EQ(net.sentTo(3), std::vector<std::string>{"8/GAME1 Player1: b"});
}

TEST_F(RelayLimitsTest, SilentConnectionsAndThoseThatSendNoMessageAreClosed) {
    join(6);
    relay.dataArrived(1, "8/GAME1 Player1: hi"); // a message: it may then think for a long time
    relay.heard(2);                              // a byte at a time, never a line
    relay.dataArrived(3, "GET / HTTP/1.1");      // lines, but no message
    // 4 says nothing at all.
    relay.dataArrived(6, "30/1/");          // a board's hello is a message
    relay.dataArrived(7, "2/4/0/2/1/0/7/"); // and so is any game message of a board without one
    pass(limits.firstLineWithin - std::chrono::milliseconds(1));
    for (int k : {1, 2, 3, 4, 6, 7}) EXPECT_EQ(relay.flags[static_cast<std::size_t>(k)], -1);
    pass(std::chrono::milliseconds(1));
    expectCut(2, CutReason::NoMessage, "sent no message");
    expectCut(3, CutReason::NoMessage, "sent no message");
    expectCut(4, CutReason::NoMessage, "sent no message");
    for (int k : {1, 6, 7}) EXPECT_EQ(relay.flags[static_cast<std::size_t>(k)], -1);

    pass(limits.idleWithin - limits.firstLineWithin - std::chrono::milliseconds(1));
    EXPECT_EQ(relay.flags[6], -1);
    relay.dataArrived(1, "8/GAME1 Player1: still here");
    pass(std::chrono::milliseconds(1));
    expectCut(6, CutReason::Idle, "was silent for too long");
    expectCut(7, CutReason::Idle, "was silent for too long");
    EXPECT_EQ(relay.flags[1], -1);

    relay.lineTooLong(1);
    expectCut(1, CutReason::TooLong, "sent a message that was too long");
}

// The seat of a board whose connection is lost, and the game a board asked for, wait for its token
// five minutes; then they are free, and the token is no claim any more. A board cut off for breaking
// the rules has no seat kept; one that only could not keep up has.
TEST_F(RelayLimitsTest, AKeptSeatAndAnAskedForGameLastFiveMinutes) {
    join(3);
    for (int k : {1, 2, 3}) relay.dataArrived(k, "30/1/");
    const std::string t1 = relay.tokenOf(1), t2 = relay.tokenOf(2), t3 = relay.tokenOf(3);
    ASSERT_TRUE(validToken(t1) && validToken(t2) && validToken(t3));
    EXPECT_EQ(lastTo(2), "31/2/" + t2 + "/");

    relay.closed(2);
    pass(limits.seatHeld - std::chrono::milliseconds(1));
    EXPECT_TRUE(relay.seats().kept(2));
    EXPECT_EQ(join(1), std::vector<int>{4}); // not 2
    relay.dataArrived(4, "30/1/");
    pass(std::chrono::milliseconds(1));
    EXPECT_FALSE(relay.seats().kept(2));
    relay.requestedGame = 1;
    EXPECT_EQ(join(1), std::vector<int>{2});
    // The old token comes too late: a seat of its own and a new token.
    relay.dataArrived(2, "30/1/" + t2 + "/");
    EXPECT_NE(relay.tokenOf(2), t2);
    EXPECT_EQ(lastTo(2), "31/2/" + relay.tokenOf(2) + "/");

    // A game asked for waits as long.
    relay.dataArrived(3, "10/3/");
    relay.closed(3);
    EXPECT_FALSE(relay.seats().kept(3));
    pass(limits.seatHeld);
    relay.requestedGame = 1;
    EXPECT_EQ(join(1), std::vector<int>{3});
    relay.dataArrived(3, "30/1/" + t3 + "/");
    EXPECT_EQ(relay.flags[3], -1);
    EXPECT_EQ(relay.seats().size(), 0u);
    // The hellos that showed the tokens are logged with their first digits only.
    EXPECT_NE(relay.window.log.find("Client 3: 30/1/" + t3.substr(0, 4) + ".../\n"), std::string::npos);
    for (const auto& t : {t1, t2, t3}) EXPECT_EQ(relay.window.log.find(t), std::string::npos);

    // Cut off for a flood: no seat kept. Cut off for not reading: kept.
    for (int k = 0; k <= static_cast<int>(limits.lineBurst) + 1 && relay.flags[1] == -1; ++k)
        relay.dataArrived(1, "8/x");
    EXPECT_EQ(relay.flags[1], 0);
    EXPECT_FALSE(relay.seats().kept(1));
    net.backlogs[4] = limits.writeBacklog + 1;
    relay.dataArrived(2, "8/GAME1 Player2: a");
    EXPECT_EQ(relay.flags[4], 0);
    EXPECT_TRUE(relay.seats().kept(4));
}

// A hello in another version is cut off with a text that names the relay's; one that is no number
// too. A second hello on a connection changes nothing.
TEST_F(RelayTest, AHelloInAnotherVersionIsCutOff) {
    join(3);
    relay.dataArrived(1, "30/2/");
    relay.dataArrived(2, "30/x/");
    for (int n : {1, 2}) {
        EXPECT_EQ(relay.flags[static_cast<std::size_t>(n)], 0);
        EXPECT_EQ(lastTo(n), "Sorry, you were cut off: this server speaks version 1 of the game's messages!");
    }
    EXPECT_NE(
        relay.window.log.find("Client 1 (10.0.0.1) cut off: it speaks version 2 of the game's messages, "
                              "this server version 1\n"),
        std::string::npos);
    EXPECT_NE(relay.window.log.find("Client 2 (10.0.0.2) cut off: it speaks version ? of"),
              std::string::npos);
    relay.dataArrived(3, "30/1/");
    const std::string token = relay.tokenOf(3);
    relay.dataArrived(3, "30/1/");
    EXPECT_EQ(relay.tokenOf(3), token);
    EXPECT_EQ(net.sentTo(3).back(), "31/3/" + token + "/");
    EXPECT_EQ(relay.window.log.find(token), std::string::npos); // never logged whole
}

// While a board that came back waits for its game, the board named to send it leaves: the next is
// named, and what the first had said is not passed on. A game that never comes is not waited for
// past the write cap.
TEST_F(RelayTest, AReturningBoardIsNeverLeftWaiting) {
    join(3);
    for (int k : {1, 2, 3}) relay.dataArrived(k, "30/1/");
    const std::string t3 = relay.tokenOf(3);
    relay.closed(3);
    join(1); // it is given connection 4
    relay.dataArrived(4, "30/1/" + t3 + "/");
    ASSERT_EQ(relay.flags[3], -1);
    EXPECT_EQ(lastTo(3), "32/3/1/");
    relay.dataArrived(1, "2/4/0/2/1/0/1/");
    relay.dataArrived(2, "1/1/2/");
    net.sent.clear();
    relay.closed(1);
    EXPECT_EQ(net.sentTo(3).back(), "32/3/2/");
    EXPECT_EQ(net.sentTo(2).back(), "32/3/2/");
    relay.dataArrived(2, "33/3/20/0/");
    EXPECT_EQ(net.sentTo(3).back(), "33/3/20/0/"); // nothing held: 2 had said it all before its game

    // Named again, 2 never sends: past the cap, 3 gets what waited and plays on.
    relay.closed(3);
    relay.requestedGame = 1;
    relay.dataArrived(join(1).front(), "30/1/" + t3 + "/");
    ASSERT_EQ(relay.flags[3], -1);
    EXPECT_EQ(lastTo(3), "32/3/2/");
    relay.requestedGame = 1;
    const int other = join(1).front(); // seat 1 is kept for the board that left it: 4
    ASSERT_EQ(other, 4);
    relay.dataArrived(other, "30/1/");
    net.sent.clear();
    const std::string state = "20/" + std::string(4000, '1');
    int sent = 0;
    for (; sent < 1000 && net.sentTo(3).empty(); ++sent) relay.dataArrived(other, state);
    const auto to3 = net.sentTo(3);
    ASSERT_FALSE(to3.empty());
    EXPECT_EQ(to3.front(), "32/3/0/");
    EXPECT_EQ(to3.size(), static_cast<std::size_t>(sent) + 1);
    EXPECT_GT(static_cast<std::size_t>(sent) * state.size(), relay.limits.writeBacklog);
    EXPECT_NE(relay.window.log.find("Client 3 no longer waits for its game\n"), std::string::npos);
    relay.dataArrived(other, "2/4/0/2/1/0/4/");
    EXPECT_EQ(lastTo(3), "2/4/0/2/1/0/4/");
}

TEST_F(RelayTest, WithoutAClockNoLimitOfTimeActs) {
    join(2);
    for (int k = 0; k < 5000; ++k) relay.dataArrived(1, "8/GAME1 Player1: x");
    relay.heard(2);
    relay.tick();
    EXPECT_EQ(relay.flags[1], -1);
    EXPECT_EQ(relay.flags[2], -1);
    EXPECT_EQ(net.sentTo(2).size(), 5002u); // and the relay's hello and roster
}

// ---- The INTERNET menu --------------------------------------------------------------------------

TEST_F(RelayTest, HostStartsTheRelayAndConnectsThisWindowToIt) {
    net.slotsMade = false;
    platform.dialogs.expectInput({hostPrompt, "", "localhost", "localhost"});
    menuCommand(game, "mnuhost");
    EXPECT_EQ(net.listeningPort, 5432);
    EXPECT_TRUE(net.slotsMade);
    EXPECT_NE(relay.window.log.find("You Are Hosting Starweft.\nInvite Your friends To Play\n"),
              std::string::npos);
    EXPECT_TRUE(relay.window.visible);
    EXPECT_EQ(platform.socket.host, "localhost");
    EXPECT_EQ(platform.socket.port, 5432);
    EXPECT_EQ(game.display.lblhosting.text, "HOSTING");
    EXPECT_EQ(game.display.lblConnected.text, "CONNECTED");
    EXPECT_TRUE(game.display.lblhosting.visible && game.display.lblConnected.visible);

    // Its own connection's roster makes it player 1 of game 1; HOST again only says so.
    receiveMessage(game, roster(1, {1}));
    EXPECT_EQ(game.netNumber, 1);
    EXPECT_EQ(relay.window.clients, std::vector<std::string>{"GAME 1 Player 1"});
    platform.dialogs.expect(
        ExpectedBox{"HOSTING NOTICE", "GAME ALREADY HOSTED", Buttons::OK, Answer::OK, BoxIcon::Exclamation});
    menuCommand(game, "mnuhost");
}

TEST_F(RelayTest, HostWithoutAnAddressOrWhenTheRelayCannotStart) {
    platform.dialogs.expectInput({hostPrompt, "", "localhost", ""});
    menuCommand(game, "mnuhost");
    EXPECT_EQ(net.listeningPort, 5432);
    EXPECT_TRUE(relay.window.visible);
    EXPECT_FALSE(game.connected());
    EXPECT_FALSE(game.display.lblhosting.visible || game.display.lblConnected.visible);

    net.createFails = true;
    platform.dialogs.expectInput({hostPrompt, "", "localhost", ""});
    platform.dialogs.expect(ExpectedBox{"Error", "ERROR Can't create accept sockets!", Buttons::OK,
                                        Answer::OK, BoxIcon::Critical});
    menuCommand(game, "mnuhost");

    // A port in use says so.
    net.listenFails = true;
    platform.dialogs.expectInput({hostPrompt, "", "localhost", "localhost:6000"});
    platform.dialogs.expect(ExpectedBox{"HOSTING NOTICE",
                                        "SERVER NOT STARTED: PORT 6000 IS IN USE OR CANNOT BE OPENED\n(The "
                                        "bound address is already in use)",
                                        Buttons::OK, Answer::OK, BoxIcon::Exclamation});
    menuCommand(game, "mnuhost");
    EXPECT_EQ(game.display.lblhosting.text, "SERVER NOT STARTED");
    EXPECT_FALSE(game.connected());
}

TEST_F(RelayTest, HostAndConnectTakeAPortAfterTheHost) {
    struct Case {
        const char* text;
        const char* host;
        int port; // 0: refused
    };
    const Case cases[] = {
        {"relay.example", "relay.example", 5432},
        {"relay.example:6000", "relay.example", 6000},
        {"10.1.2.3:1", "10.1.2.3", 1},
        {"::1", "::1", 5432},
        {"[::1]:7000", "::1", 7000},
        {"[::1]", "::1", 5432},
        {"", "", 5432},
        {"relay.example:", "", 0},
        {"relay.example:0", "", 0},
        {"relay.example:65536", "", 0},
        {"relay.example:x", "", 0},
        {"[::1]x", "", 0},
    };
    for (const Case& c : cases) {
        const auto hp = splitHostPort(c.text, 5432);
        EXPECT_EQ(hp.has_value(), c.port != 0) << c.text;
        if (hp) {
            EXPECT_EQ(std::make_pair(hp->host, hp->port), std::make_pair(std::string(c.host), c.port));
        }
    }

    platform.dialogs.expectInput({hostPrompt, "CONNECT", "localhost", "relay.example:99999"});
    platform.dialogs.expect(ExpectedBox{"CONNECT",
                                        "THE PORT AFTER THE COLON MUST BE A NUMBER FROM 1 TO 65535",
                                        Buttons::OK, Answer::OK, BoxIcon::Exclamation});
    menuCommand(game, "mnuconnect");
    EXPECT_FALSE(game.connected());
    platform.dialogs.expectInput({hostPrompt, "CONNECT", "localhost", "relay.example:6000"});
    menuCommand(game, "mnuconnect");
    EXPECT_EQ(std::make_pair(platform.socket.host, platform.socket.port),
              std::make_pair(std::string("relay.example"), 6000));

    // HOST listens on the port it is given and connects there.
    menuCommand(game, "mnudisconnect");
    platform.dialogs.expectInput({hostPrompt, "", "localhost", "localhost:6001"});
    menuCommand(game, "mnuhost");
    EXPECT_EQ(net.listeningPort, 6001);
    EXPECT_EQ(platform.socket.port, 6001);
}

TEST_F(RelayTest, ConnectPromptsUntilARosterArrives) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        platform.dialogs.expectInput({hostPrompt, "CONNECT", "localhost", "10.1.2.3"});
        menuCommand(game, "mnuconnect");
        EXPECT_EQ(game.display.lblConnected.text, "SERVER NOT FOUND");
        EXPECT_TRUE(game.display.lblConnected.visible);
    }
    EXPECT_EQ(platform.socket.host, "10.1.2.3");
    receiveMessage(game, "Sorry, server is full!");
    EXPECT_EQ(game.display.lblConnected.text, "SERVER NOT FOUND");
    receiveMessage(game, roster(7, {7}));
    EXPECT_EQ(game.display.lblConnected.text, "PLAYER2 CONNECTED");
    platform.dialogs.expect(ExpectedBox{"CONNECTION NOTICE", "YOU ARE ALREADY CONNECTED", Buttons::OK,
                                        Answer::OK, BoxIcon::Exclamation});
    menuCommand(game, "mnuconnect");

    // DISCONNECT on a guest clears the flags it was told of.
    menuCommand(game, "mnudisconnect");
    EXPECT_FALSE(game.connected());
    EXPECT_EQ(game.netNumber, 0);
    EXPECT_EQ(game.net.slotConnected[7], 0);
    EXPECT_TRUE(relay.window.clients.empty());
    EXPECT_FALSE(game.display.lblConnected.visible || game.display.lblhosting.visible);
}

TEST_F(RelayTest, ChangeGameAsksTheRelayAndReconnects) {
    platform.dialogs.expect(ExpectedBox{"TO CHANGE GAME", "YOU MUST CONNECT BEFORE CHANGING GAMES",
                                        Buttons::OK, Answer::OK, BoxIcon::Exclamation});
    menuCommand(game, "mnuchange");

    platform.socket.setState(SocketState::Connected);
    game.net.hostAddress = "relay.example";
    game.netNumber = 7;
    game.net.role = NetRole::Guest;
    showConnection(game);
    for (const char* bad : {"5", "0", "x"}) {
        platform.dialogs.expectInput({"Enter Game Number:\n(1 2 3 or 4", "", "2", bad});
        platform.dialogs.expect(
            ExpectedBox{"TRY AGAIN", "INCORRECT GAME NUMBER", Buttons::OK, Answer::OK, BoxIcon::Exclamation});
        menuCommand(game, "mnuchange");
    }
    platform.dialogs.expectInput({"Enter Game Number:\n(1 2 3 or 4", "", "2", ""});
    menuCommand(game, "mnuchange");
    EXPECT_TRUE(platform.socket.sent.empty());
    EXPECT_EQ(game.netNumber, 7);

    platform.dialogs.expectInput({"Enter Game Number:\n(1 2 3 or 4", "", "2", "3"});
    platform.dialogs.expect(
        ExpectedBox{"TO CHANGE GAME", "RECONNECT", Buttons::OK, Answer::OK, BoxIcon::Information});
    menuCommand(game, "mnuchange");
    EXPECT_EQ(platform.socket.sent, std::vector<std::string>{"10/3/"});
    EXPECT_EQ(game.netNumber, 0);
    EXPECT_TRUE(game.connected());
    EXPECT_EQ(platform.socket.host, "relay.example");
    EXPECT_EQ(game.display.lblConnected.text, "SERVER NOT FOUND");
    EXPECT_FALSE(game.display.lblhosting.visible);
}

TEST_F(RelayTest, NewGameAndDisconnectOnTheHostEndEveryConnectionToTheRelay) {
    join(2);
    platform.socket.setState(SocketState::Connected);
    EXPECT_EQ(newGame(game), NewGameOutcome::KeptOpen);
    EXPECT_FALSE(net.isConnected(1) || net.isConnected(2));
    EXPECT_EQ(relay.flags, (std::array<int, Relay::slotCount>{}));
    EXPECT_EQ(join(1), std::vector<int>{1}); // the slots stay: newcomers are placed

    join(2);
    game.netNumber = 1;
    game.net.role = NetRole::Host;
    showConnection(game);
    menuCommand(game, "mnudisconnect");
    for (int k : {1, 2, 3}) EXPECT_FALSE(net.isConnected(k));
    EXPECT_EQ(relay.flags, (std::array<int, Relay::slotCount>{}));
    // Nobody is placed until HOST makes the slots again.
    EXPECT_EQ(join(1), std::vector<int>{0});
    EXPECT_TRUE(net.sent.empty() || net.sent.back().first != 0);
}

TEST_F(RelayTest, InstructionsGetMyIpAndInstantMessage) {
    platform.dialogs.expect(
        ExpectedBox{"NEXT LEVEL",
                    "TO PLAY OVER THE INTERNET YOU MUST ADD PORT 5432 TO THOSE ALLOWED BY YOUR "
                    "FIREWALL\n                    IF YOU NEED HELP ADDING PORT CLICK YES",
                    Buttons::YesNo, Answer::No, BoxIcon::None, Answer::Yes});
    platform.dialogs.expect(ExpectedBox{
        "INTERNET INSTRUCTIONS",
        "                     IF YOUR COMPUTER IS CONNECTED TO A LAN OR ROUTER\nTALK TO THE DESIGNATED LAN "
        "ADMINISTRATOR. WHEN YOU CONNECT GAME TO THE INTERNET CLICK YES\nWHEN PROMPTED TO ALLOW THE "
        "CONNECTION. TO "
        "CONNECT WITH OTHER PLAYERS YOU WILL NEED\nTO ENTER THE HOSTING PLAYERS IP ADDRESS. THE HOSTING "
        "PLAYER MUST "
        "SEND YOU THEIR IP\n   BY EMAIL OR IM, BUT YOU CANNOT USE THE IM IN THE GAME UNTIL YOU ARE "
        "CONNECTED\n     "
        " IF YOU ARE HOSTING, TO GET YOUR IP CLICK, GET MY IP, ON THE INTERNET MENU",
        Buttons::OK, Answer::OK, BoxIcon::Information});
    menuCommand(game, "mnuinstruc");
    menuCommand(game, "mnuexternalip");
    // The first use of the help window loads it with its first rule page.
    EXPECT_EQ(platform.help.pages, (std::vector<std::string>{helpPageAddress(game, helpPageTitles[0]),
                                                             portForwardingPage, publicAddressPage}));
    EXPECT_FALSE(platform.help.minimised);
    EXPECT_FALSE(relay.window.visible);
    menuCommand(game, "mnumessage");
    EXPECT_TRUE(relay.window.visible);
}

} // namespace
} // namespace sw
