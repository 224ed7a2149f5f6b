#include "net/hello.h"
#include "net/relay.h"
#include "support/doubles.h"
#include "ui/qt_platform.h"
#include "ui/relay_window.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace sw::ui {
namespace {

// The relay on a real listening socket (any free port here; the game uses 5432) and two game
// connections, each keeping what it receives.
class QtRelayTest : public ::testing::Test {
  protected:
    QtRelayTest() {
        connectRelay(sockets, relay);
        a.setReceiver([this](const std::string& m) { atA.push_back(m); });
        b.setReceiver([this](const std::string& m) { atB.push_back(m); });
    }
    void SetUp() override {
        ASSERT_TRUE(relay.restart(0));
        ASSERT_TRUE(relay.createSlots());
    }
    QtRelaySockets sockets;
    Relay relay{sockets};
    QtGameSocket a, b;
    std::vector<std::string> atA, atB;
};

// Two game connections of game 1.
TEST_F(QtRelayTest, AMessageFromOneGameConnectionReachesTheOtherThroughTheRelay) {
    a.connectTo("127.0.0.1", sockets.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return atA.size() == 2; }, 3000));
    b.connectTo("127.0.0.1", sockets.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return atA.size() == 3 && atB.size() == 2; }, 3000));
    // The relay's hello first, then the rosters (these sockets' owners never say hello).
    const std::string both = "3/2/1/1/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0";
    EXPECT_EQ(atA, (std::vector<std::string>{"30/1/", "3/1/1/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0", both}));
    EXPECT_EQ(atB, (std::vector<std::string>{"30/1/", both}));
    EXPECT_NE(relay.window.log.find("A new Client with ID 2 and IP 127.0.0.1 connected!"), std::string::npos);

    a.send("2/5/1/0/0/0/");
    ASSERT_TRUE(QTest::qWaitFor([&] { return atB.size() == 3; }, 3000));
    EXPECT_EQ(atB.back(), "2/5/1/0/0/0/");

    // The other side hears of a leaver.
    b.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return atA.size() == 4; }, 3000));
    EXPECT_EQ(atA.back(), "3/2/1/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");
    EXPECT_EQ(relay.window.clients, std::vector<std::string>{"GAME 1 Player 1"});
}

// Boards that say hello as soon as their connection is made: each gets a seat and a token, and one
// that connects again with its token is moved back to its seat over the real sockets.
TEST_F(QtRelayTest, ABoardThatSaysHelloComesBackToItsSeat) {
    std::string token;
    a.setConnectedHandler([this, &token] { a.send(helloText(token)); });
    b.setConnectedHandler([this] { b.send(helloText("")); });
    const auto got = [](const std::vector<std::string>& at, const std::string& prefix) {
        return std::any_of(at.begin(), at.end(),
                           [&prefix](const std::string& m) { return m.rfind(prefix, 0) == 0; });
    };
    a.connectTo("127.0.0.1", sockets.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return got(atA, "31/1/"); }, 3000));
    token = atA.back().substr(5, 32);
    ASSERT_TRUE(validToken(token));
    b.connectTo("127.0.0.1", sockets.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return got(atB, "31/2/"); }, 3000));

    a.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return relay.seats().kept(1); }, 3000));
    atA.clear();
    a.connectTo("127.0.0.1", sockets.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return got(atA, "32/1/2/"); }, 3000));
    EXPECT_TRUE(got(atA, "31/1/" + token + "/"));
    EXPECT_EQ(relay.flags[1], -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got(atB, "32/1/2/"); }, 3000));
    b.send("33/1/20/0/");
    ASSERT_TRUE(QTest::qWaitFor([&] { return atA.back() == "33/1/20/0/"; }, 3000));
}

// A busy relay never waits for its window: the lines are appended to the log, which is drawn a few
// times a second at most and only while the window is shown.
TEST(RelayWindowTest, TheLogIsDrawnAFewTimesASecondAndOnlyWhileShown) {
    test::FakeRelaySockets sockets;
    Relay relay{sockets};
    RelayWindow window(relay);
    relay.onChanged = [&window] { window.scheduleRefresh(); };
    int draws = 0;
    QObject::connect(&window.log(), &QPlainTextEdit::textChanged, [&draws] { ++draws; });

    for (int k = 0; k < 1000; ++k) relay.logLine("line " + std::to_string(k));
    QTest::qWait(RelayWindow::redrawMs * 2);
    EXPECT_EQ(draws, 0);
    window.show();
    EXPECT_TRUE(window.log().toPlainText().endsWith(QStringLiteral("line 998\nline 999")));

    // A hundred thousand lines while shown: no drawing on the way, one when the time comes.
    draws = 0;
    QElapsedTimer took;
    took.start();
    for (int k = 1000; k < 101000; ++k)
        relay.logLine("Client 6: 8/GAME2 Player1: flood " + std::to_string(k));
    EXPECT_LT(took.elapsed(), 2000);
    EXPECT_EQ(draws, 0);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.log().toPlainText().endsWith(QStringLiteral("flood 100999")); },
                        RelayWindow::redrawMs * 4));
    EXPECT_LE(draws, 2);
    EXPECT_LE(window.log().blockCount(), RelayWindow::keptLines);
    // Hidden again, it draws nothing until it comes back.
    window.hide();
    draws = 0;
    relay.logLine("while hidden");
    QTest::qWait(RelayWindow::redrawMs * 2);
    EXPECT_EQ(draws, 0);
    window.show();
    EXPECT_TRUE(window.log().toPlainText().endsWith(QStringLiteral("flood 100999\nwhile hidden")));
}

} // namespace
} // namespace sw::ui
