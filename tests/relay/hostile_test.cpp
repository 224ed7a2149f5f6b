// Clients that misbehave, against the headless relay on an ephemeral port of 127.0.0.1. Each case
// checks that the relay lives on, that the honest clients got every line they should, and that
// nothing else reached them. Every loop is bounded in count and in time.
#include "net/hello.h"
#include "relay/relay_process.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <thread>

namespace sw::test {
namespace {

using namespace std::chrono;

constexpr auto wait = seconds(5);

bool isRoster(const std::string& line) {
    return line.rfind("3/", 0) == 0;
}

// A board's return, which the relay tells its whole game.
bool isReturn(const std::string& line) {
    return line.rfind("32/", 0) == 0;
}

// The relay, with two honest clients in game 1 (connections 1 and 2) that also show other clients
// to their games: after `place(g)`, the next client to connect sits in game g. These clients never
// say hello, as a board that follows only the message table; each speaks within its first seconds.
class HostileTest : public ::testing::Test {
  protected:
    HostileTest() : relay(STARWEFT_RELAY_PROGRAM) {
        a = std::make_unique<LineClient>(relay.port());
        EXPECT_EQ(a->join(), 1);
        speak(*a);
        b = std::make_unique<LineClient>(relay.port());
        EXPECT_EQ(b->join(), 2);
        speak(*b);
        idleKb = relay.residentKb();
    }
    // A line for the game master's log only: a message, which a connection must send at first.
    static void speak(LineClient& c) { EXPECT_TRUE(c.sendLine("9/here/0")); }
    void TearDown() override {
        EXPECT_TRUE(relay.alive());
        roundTrip("after");
        EXPECT_EQ(relay.stop(), 0) << relay.log().substr(0, 2000);
    }
    // The next connection goes to game g.
    void place(int g) {
        ASSERT_TRUE(a->sendLine("10/" + std::to_string(g) + "/"));
        roundTrip("placed");
    }
    std::unique_ptr<LineClient> client(int g, bool speaks = true) {
        place(g);
        auto c = std::make_unique<LineClient>(relay.port());
        number = c->join();
        EXPECT_GT(number, 0);
        if (speaks) speak(*c);
        return c;
    }
    // A line from 1 to 2 and back: both arrive signed, and nothing but rosters came before them.
    void roundTrip(const std::string& word) {
        ASSERT_TRUE(a->sendLine("8/GAME1 Player1: " + word));
        expectNext(*b, "8/GAME1 Player1: " + word);
        ASSERT_TRUE(b->sendLine("8/" + word));
        expectNext(*a, "8/GAME1 Player2: " + word);
    }
    static void expectNext(LineClient& c, const std::string& line) {
        // Rosters are passed over, and returns unless one is what is expected.
        const auto got = c.readUntil(
            [&line](const std::string& l) { return !isRoster(l) && (!isReturn(l) || isReturn(line)); }, wait);
        EXPECT_EQ(got.value_or("(nothing)"), line);
    }
    // The client was told why it was cut and its connection ended.
    static void expectCut(LineClient& c, const std::string& text) {
        const auto rest = c.readToEnd(seconds(10));
        ASSERT_TRUE(rest.has_value()) << "still open";
        ASSERT_FALSE(rest->empty());
        EXPECT_EQ(rest->back(), text);
    }
    RelayProcess relay;
    std::unique_ptr<LineClient> a, b;
    long idleKb = 0;
    int number = 0; // the last client's connection number
};

std::string signature(int n) {
    return "GAME" + std::to_string((n - n % 5 + 5) / 5) + " Player" + std::to_string(n % 5) + ": ";
}

// Only rosters came for a while.
void expectOnlyRosters(LineClient& c) {
    for (auto line = c.readLine(std::chrono::milliseconds(200)); line;
         line = c.readLine(std::chrono::milliseconds(200)))
        EXPECT_TRUE(isRoster(*line)) << line->substr(0, 40);
}

TEST_F(HostileTest, GarbageAndBinaryLinesGoNowhereAndCutTheirSender) {
    auto reader = client(2);
    auto quiet = client(2, false); // a few lines of binary, then silence: no message at first
    auto noisy = client(2, false); // binary lines past the flood limit
    std::mt19937 random(7);
    auto binaryLine = [&random] {
        std::string line(200, '\0');
        for (char& c : line) c = static_cast<char>(random() % 256);
        for (char& c : line)
            if (c == '\n') c = 'n';
        return line + "\n";
    };
    for (int k = 0; k < 5; ++k) ASSERT_TRUE(quiet->sendRaw(binaryLine()));
    for (int k = 0; k < 2000 && noisy->sendRaw(binaryLine(), seconds(2)); ++k) {
    }
    expectCut(*noisy, "Sorry, you were cut off: too many messages!");
    expectCut(*quiet, "Sorry, you were cut off: you sent no message!");
    // The reader in their game heard only of their going.
    expectOnlyRosters(*reader);
    EXPECT_TRUE(relay.logShows("cut off: it sent no message", wait));
}

TEST_F(HostileTest, ALinePastTheCapAndATenMegabyteStreamAreCut) {
    auto reader = client(2);
    auto longLine = client(2);
    ASSERT_TRUE(longLine->sendRaw(std::string(300 * 1024, 'a')));
    expectCut(*longLine, "Sorry, you were cut off: a message was too long!");

    // Ten megabytes of chat lines as fast as they go: the sender is cut, the relay lives on.
    auto stream = client(2);
    const int streamer = number;
    const std::string line = "8/" + std::string(1022, 'z') + "\n";
    std::string chunk;
    for (int k = 0; k < 64; ++k) chunk += line;
    std::size_t sent = 0;
    while (sent < 10u * 1024 * 1024 && stream->sendRaw(chunk, seconds(2))) sent += chunk.size();
    expectCut(*stream, "Sorry, you were cut off: too many messages!");
    // What reached the reader before the cut was the stream's own lines, signed, and whole.
    int forwarded = 0;
    for (auto got = reader->readLine(milliseconds(300)); got; got = reader->readLine(milliseconds(300))) {
        if (isRoster(*got)) continue;
        ++forwarded;
        EXPECT_EQ(*got, "8/" + signature(streamer) + line.substr(2, line.size() - 3));
    }
    EXPECT_GT(forwarded, 0);
    EXPECT_LT(static_cast<std::size_t>(forwarded), sent / line.size() + 1);

    // Ten megabytes of binary without a line end meet the line cap.
    auto binary = client(2);
    std::string noise(1024 * 1024, '\0');
    for (std::size_t k = 0; k < noise.size(); ++k) noise[k] = static_cast<char>((k * 131) % 251 + 1);
    for (char& c : noise)
        if (c == '\n') c = ' ';
    for (int k = 0; k < 10 && binary->sendRaw(noise, seconds(2)); ++k) {
    }
    expectCut(*binary, "Sorry, you were cut off: a message was too long!");
}

TEST_F(HostileTest, AFloodInOneGameLeavesAnotherGameItsRoundTripAndEveryLine) {
    auto flooder = client(2);
    auto listener = client(2);
    std::atomic<bool> done{false};
    std::atomic<int> flooded{0};
    std::thread flood([&] {
        std::string burst;
        for (int k = 0; k < 1000; ++k) burst += "8/flood\n";
        const auto end = steady_clock::now() + seconds(20);
        for (int k = 0; k < 100 && steady_clock::now() < end; ++k) {
            if (!flooder->sendRaw(burst, seconds(2))) break;
            flooded += 1000;
        }
        done = true;
    });
    // Game 1 keeps talking all through the flood: 200 lines, each answered, none lost.
    milliseconds worst{0};
    for (int k = 0; k < 200; ++k) {
        const auto start = steady_clock::now();
        roundTrip(std::to_string(k));
        worst = std::max(worst, duration_cast<milliseconds>(steady_clock::now() - start));
    }
    flood.join();
    EXPECT_LT(worst, milliseconds(500));
    EXPECT_TRUE(relay.logShows("Client 6 (127.0.0.1) cut off: it sent too many messages", wait));
    expectCut(*flooder, "Sorry, you were cut off: too many messages!");
    int heard = 0;
    for (auto got = listener->readLine(milliseconds(300)); got; got = listener->readLine(milliseconds(300)))
        if (!isRoster(*got)) {
            EXPECT_EQ(*got, "8/GAME2 Player1: flood");
            ++heard;
        }
    EXPECT_LE(heard, 700); // the flood was cut within its allowance
    RecordProperty("flooded", flooded.load());
}

TEST_F(HostileTest, APeerThatDoesNotReadBesideAFlooderIsCutAndTheRelayStaysSmall) {
    auto sleeper = client(2);
    ASSERT_TRUE(sleeper->sendLine("8/hello")); // then never reads again
    long most = relay.residentKb();
    const std::string line = "8/" + std::string(100 * 1024, 'm') + "\n";
    const auto end = steady_clock::now() + seconds(30);
    bool sleeperCut = false;
    for (int round = 0; round < 60 && !sleeperCut && steady_clock::now() < end; ++round) {
        auto flooder = client(2);
        for (int k = 0; k < 80 && flooder->sendRaw(line, seconds(1)); ++k)
            most = std::max(most, relay.residentKb());
        sleeperCut = relay.log().find("Client 6 (127.0.0.1) cut off: it did not read what it was sent") !=
                     std::string::npos;
        flooder->reset();
        most = std::max(most, relay.residentKb());
    }
    EXPECT_TRUE(sleeperCut);
#if defined(__SANITIZE_ADDRESS__)
    const long boundKb = 200 * 1024; // the sanitizer keeps freed memory in quarantine
#else
    const long boundKb = 50 * 1024;
#endif
    EXPECT_LT(most - idleKb, boundKb) << "idle " << idleKb << " kB, at most " << most << " kB";
    RecordProperty("relayKbAboveIdle", static_cast<int>(most - idleKb));
}

TEST_F(HostileTest, FiftyConnectionsAtOnceFillTheSixteenSeatsAndTheRestAreTurnedAway) {
    std::vector<std::unique_ptr<LineClient>> crowd;
    for (int k = 0; k < 50; ++k) crowd.push_back(std::make_unique<LineClient>(relay.port()));
    int seated = 0, refused = 0;
    for (auto& c : crowd) {
        auto first = c->readLine(wait);
        ASSERT_TRUE(first.has_value());
        if (*first == "30/" + std::to_string(protocolVersion) + "/")
            first = c->readLine(wait); // the relay's hello
        ASSERT_TRUE(first.has_value());
        if (isRoster(*first))
            ++seated;
        else if (*first == "Sorry, server is full!" && c->readToEnd(wait))
            ++refused;
    }
    EXPECT_EQ(seated, 14); // 16 seats, two of them 1 and 2's
    EXPECT_EQ(refused, 36);
    crowd.clear();
    // Their seats are free again.
    EXPECT_TRUE(relay.logShows("Client 19 (127.0.0.1) disconnected", wait));
    LineClient late(relay.port());
    EXPECT_GT(late.join(), 0);
}

TEST_F(HostileTest, APeerThatComesBackAsFastAsItCanIsTurnedAwayAtTheDoor) {
    // Connect, hear the first line, leave, and again: bounded by count and time.
    const std::string turnedAway = "Sorry, too many connections from your address!";
    int welcomed = 0, refused = 0;
    const auto end = steady_clock::now() + seconds(30);
    for (int k = 0; k < 200 && refused < 5 && steady_clock::now() < end; ++k) {
        LineClient c(relay.port());
        const auto first = c.readLine(seconds(2));
        ASSERT_TRUE(first.has_value()) << "arrival " << k;
        if (*first == turnedAway) {
            ++refused;
            EXPECT_TRUE(c.readToEnd(wait).has_value()) << "still open";
        } else if (refused == 0) {
            ++welcomed;
        }
    }
    EXPECT_EQ(refused, 5);
    // Its burst came in first (the honest pair came from the same address).
    EXPECT_GE(welcomed + 2, 64);
    EXPECT_TRUE(relay.logShows("Connections from 127.0.0.1 turned away: it connects too often", wait));
}

TEST_F(HostileTest, SpoofedSendersAndSignaturesAreRefusedOrSignedTruly) {
    auto spoofer = std::make_unique<LineClient>(relay.port());
    ASSERT_EQ(spoofer->join(), 3);
    for (const char* text :
         {"2/4/0/2/1/0/1/", "0/10/6/space/2/1/4/0/4/", "1/0/2/", "13/0/0/Image13/1/1/1/0/0/",
          "8/GAME MASTER: player disconnected/player disconnected/2",
          "3/3/1/1/1/1/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0"})
        ASSERT_TRUE(spoofer->sendLine(text));
    ASSERT_TRUE(spoofer->sendLine("9/GAME MASTER: bye/2"));
    ASSERT_TRUE(spoofer->sendLine("8/GAME1 Player1: it was me"));
    ASSERT_TRUE(spoofer->sendLine("2/4/0/2/1/0/3/")); // its own roll goes through
    for (LineClient* c : {a.get(), b.get()}) {
        if (c == b.get()) expectNext(*c, "9/GAME1 Player3: GAME MASTER: bye/2");
        expectNext(*c, "8/GAME1 Player3: GAME1 Player1: it was me");
        expectNext(*c, "2/4/0/2/1/0/3/");
    }
    EXPECT_TRUE(relay.logShows("Client 3 refused: it spoke for another connection", wait));
}

TEST_F(HostileTest, AnAbruptCloseMidLineAndAOneByteDripLeaveNoTrace) {
    auto half = std::make_unique<LineClient>(relay.port());
    ASSERT_EQ(half->join(), 3);
    ASSERT_TRUE(half->sendRaw("8/half a li"));
    half->reset();
    // The others hear of its going, and nothing of the half line.
    EXPECT_TRUE(relay.logShows("Client 3 (127.0.0.1) disconnected", wait));
    expectOnlyRosters(*a);
    expectOnlyRosters(*b);

    auto drip = std::make_unique<LineClient>(relay.port());
    EXPECT_EQ(drip->join(), 3);
    const std::string text = "8/GAME1 Player3: one byte at a time";
    bool cut = false;
    for (std::size_t k = 0; k < text.size() && !cut; ++k) {
        drip->sendRaw(text.substr(k, 1));
        std::this_thread::sleep_for(milliseconds(400));
        cut = relay.log().find("Client 3 (127.0.0.1) cut off: it sent no message") != std::string::npos;
    }
    EXPECT_TRUE(cut);
    expectCut(*drip, "Sorry, you were cut off: you sent no message!");
}

// A hello in another version is cut with a text that says so; a connection that says nothing at
// all is cut once its first seconds are over.
TEST_F(HostileTest, AHelloOfAnotherVersionAndASilentConnectionAreCut) {
    LineClient other(relay.port());
    ASSERT_EQ(other.join(), 3);
    ASSERT_TRUE(other.sendLine("30/99/"));
    expectCut(other, "Sorry, you were cut off: this server speaks version " +
                         std::to_string(protocolVersion) + " of the game's messages!");
    EXPECT_TRUE(
        relay.logShows("Client 3 (127.0.0.1) cut off: it speaks version 99 of the game's messages", wait));

    LineClient silent(relay.port());
    ASSERT_EQ(silent.join(), 3);
    const auto start = steady_clock::now();
    expectCut(silent, "Sorry, you were cut off: you sent no message!");
    const auto took = steady_clock::now() - start;
    EXPECT_GT(took, seconds(3));
    EXPECT_LT(took, seconds(9));
    expectOnlyRosters(*a);
}

// A board that says hello holds a seat token. After its connection is lost only that token brings
// it back to its seat, which nobody else takes meanwhile; the board of its game that said hello is
// asked to send it the game, and that game reaches it. A made-up token gets a seat of its own.
TEST_F(HostileTest, ASeatTokenBringsItsBoardBackAndAMadeUpOneDoesNot) {
    auto first = std::make_unique<LineClient>(relay.port());
    ASSERT_EQ(first->hello(), 3);
    const std::string token = first->token();
    ASSERT_EQ(token.size(), 32u);
    first->reset();
    ASSERT_TRUE(relay.logShows("Client 3 (127.0.0.1) disconnected", wait));

    LineClient stranger(relay.port());
    EXPECT_EQ(stranger.hello(std::string(32, 'a')), 4);
    EXPECT_NE(stranger.token(), token);

    // Game 1 has no seat free: the returning board is placed in game 2 until its token brings it
    // back to seat 3.
    LineClient back(relay.port());
    EXPECT_EQ(back.hello(token), 3);
    EXPECT_EQ(back.token(), token);
    for (LineClient* c : {&back, &stranger}) expectNext(*c, "32/3/4/");
    ASSERT_TRUE(stranger.sendLine("33/3/20/1/2/3"));
    expectNext(back, "33/3/20/1/2/3");
    ASSERT_TRUE(relay.logShows("Client 3 is back in its seat (token " + token.substr(0, 4) + "...)", wait));
    EXPECT_EQ(relay.log().find(token), std::string::npos); // a token is never logged whole
}

} // namespace
} // namespace sw::test
