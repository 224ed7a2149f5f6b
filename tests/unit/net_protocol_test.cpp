#include "core/labels.h"
#include "core/queries.h"
#include "core/state_vars.h"
#include "net/fields.h"
#include "net/receive.h"
#include "net/snapshot.h"
#include "turn_fixture.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace sw {
namespace {

using test::TurnTest;

// PRINCE is played on this computer (connection 1), PRINCESS on another (connection 2).
class ProtocolTest : public TurnTest {
  protected:
    void SetUp() override { seatBoth(game, platform, 1); }
    void seatBoth(Game& g, test::Platform& p, int net, int princeOn = 20) {
        test::seatPlayer(g, 0, princeOn, 1, 1);
        test::seatPlayer(g, 1, 24, 2, 2);
        g.turnPlayer = g.currentPlayer = 0;
        g.turnSlot = 1;
        g.advanceTurn = 0;
        p.socket.setState(SocketState::Connected);
        g.netNumber = net;
        afterAction(g);
        // The game is seated, not played: no turn's last word is awaited or owed.
        g.net.moverWordDue = g.net.turnWordOwed = false;
        p.socket.sent.clear();
    }
    std::vector<std::string> sent() {
        auto s = platform.socket.sent;
        platform.socket.sent.clear();
        return s;
    }
};

// The number a received MOVE moves by: a card jump's own number; else, across the end of the ring,
// worked out from the two spaces; else the number the last ROLL brought. A jump back from 41 to 2
// is not a move of four past 43.
TEST_F(ProtocolTest, MoveTakesItsNumberFromTheSpacesAcrossTheEndOfTheRing) {
    struct Case {
        int from, to, rolled, jump, lands;
    };
    for (const Case c : {Case{41, 4, 6, 0, 4}, Case{16, 18, 2, 0, 18}, Case{41, 2, 6, -39, 2}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        restart();
        seatBoth(game, platform, 2, c.from); // this time PRINCE is played elsewhere
        receiveMessage(game, "2/" + std::to_string(c.rolled) + "/1/2/0/0/");
        if (c.from == 41) game.dieNumber = 1; // not the number the move went
        const std::string jump = c.jump != 0 ? "1/" + std::to_string(c.jump) + "/" : "0/";
        receiveMessage(game,
                       "0/" + std::to_string(c.to) + "/" + std::to_string(c.from) + "/space/1/0/1/" + jump);
        walk();
        EXPECT_EQ(position(0), c.lands);
        EXPECT_TRUE(platform.socket.sent.empty());
    }
}

TEST_F(ProtocolTest, RollsBeforeAnyoneJoinsAreListedOnTheDieAndTheAngelsRollReplaysNothing) {
    restart();
    receiveMessage(game, "2/6/0/2/1/0/1/");
    EXPECT_EQ(game.rollLog, "*PLAYER1 ROLLED 6");
    EXPECT_EQ(game.display.Image2.hint, "*PLAYER1 ROLLED 6");

    seatBoth(game, platform, 1);
    game.event.angelState = 0;
    const GameState before = game;
    receiveMessage(game, "2/3/1/2/1/1/");
    EXPECT_EQ(game.event.angelState, 0);
    EXPECT_EQ(game.dieNumber, 3);
    EXPECT_EQ(game.players, before.players);
    EXPECT_EQ(game.display.space, before.display.space); // no target shown
}

TEST_F(ProtocolTest, RosterGivesThisComputerItsNumberAndTheSeatsInUse) {
    restart();
    platform.socket.setState(SocketState::Connected);
    game.netNumber = -1;
    receiveMessage(game, "3/7/1/0/0/0/0/0/1/0/0/0/0/0/0/0/0/0/0/0/0/0");
    EXPECT_EQ(game.netNumber, 7);
    EXPECT_EQ(game.display.lblConnected.text, "PLAYER2 CONNECTED");
    EXPECT_EQ(game.display.lblhosting.text, "GAME2");
    EXPECT_TRUE(game.display.lblhosting.visible);
    EXPECT_EQ(game.net.slotConnected[1], -1);
    EXPECT_EQ(game.net.slotConnected[2], 0);
    EXPECT_EQ(game.net.slotConnected[6], 0);
    EXPECT_EQ(game.net.slotConnected[7], -1);
    // Another one joining later changes the seats, not this computer's number.
    receiveMessage(game, "3/8/1/0/0/0/0/0/1/1/0/0/0/0/0/0/0/0/0/0/0/0");
    EXPECT_EQ(game.netNumber, 7);
    EXPECT_EQ(game.net.slotConnected[8], -1);
}

// A full state copies the game over this one; a newer game here is not overwritten, except by a
// game sent on purpose, which the user may take or refuse; the answer lists come across anyway.
TEST_F(ProtocolTest, FullStateCarriesTheGameAndNeverOverwritesANewerOne) {
    game.level.turnsTaken = 12;
    game.players[1].name = "ANN/B";
    game.event.correctAnswers[2] = {7, 9};
    game.event.askedQuestions = {7, 9, 11};
    broadcastState(game);
    const std::vector<std::string> out = sent();
    ASSERT_EQ(out.size(), 1u);
    const auto fields = splitMessage(out[0]);
    ASSERT_EQ(fields.size(), 451u);
    EXPECT_EQ(fields[0], "20");
    EXPECT_EQ(fields[26], "ANN B"); // a "/" would have split the name
    EXPECT_EQ(fields[436], ",,7.9,,7.9.11");
    EXPECT_EQ(fields[53], "12");

    struct Case {
        int turnsHere;
        bool sentGame;
        Answer answer;
        bool applied;
    };
    for (const Case c : {Case{13, false, Answer::No, false}, Case{12, false, Answer::No, true},
                         Case{13, true, Answer::No, false}, Case{13, true, Answer::Yes, true}}) {
        SCOPED_TRACE(std::to_string(c.turnsHere) + (c.sentGame ? " sent game" : ""));
        test::OtherComputer computer2(2);
        test::Platform& other = computer2.platform;
        Game& there = computer2.game;
        there.level.turnsTaken = c.turnsHere;
        auto message = fields;
        message[84] = c.sentGame ? "1" : "0";
        std::string text = message[0];
        for (std::size_t k = 1; k < message.size(); ++k) text += "/" + message[k];
        if (c.sentGame)
            other.dialogs.expect(
                {"LOAD GAME",
                 "   DO YOU WANT TO LOAD GAME FROM ANOTHER PLAYER\n                    IF YES\nAFTER "
                 "GAME LOADS TO CHOOSE PLAYER DOUBLE CLICK ICON",
                 Buttons::YesNo, Answer::No, BoxIcon::None, c.answer});
        receiveMessage(there, text);
        EXPECT_EQ(there.event.askedQuestions, (std::vector<int>{7, 9, 11}));
        EXPECT_EQ(there.event.correctAnswers[2], (std::vector<int>{7, 9}));
        // ... and are stored as a saved game keeps them.
        EXPECT_EQ(readVar(there, "storedCorrectAnswers[2]"), "7 9 0 0 0 0 0 0 0 0");
        EXPECT_EQ(there.players[1].name == "ANN B", c.applied);
        if (c.applied) {
            EXPECT_EQ(there.players[0].position, 20);
            EXPECT_EQ(there.players[1].orderPos, 2);
            EXPECT_EQ(there.card.cardTable, game.card.cardTable);
            EXPECT_TRUE(there.display.space[20].visible);
        }
        for (const auto& f : other.dialogs.failures()) ADD_FAILURE() << f;
    }
}

// A misspelt name in the layout would leave its value out of every state message without a word.
// A field is a number only when it is one whole: nothing past the last field, nothing for signs,
// spaces or text around the digits, and a number past its range is refused, never cut to an int.
TEST(MessageFieldTest, NumbersAreReadWholeAndWithinTheirRange) {
    struct Case {
        std::string text;
        std::optional<long long> any;
        std::optional<int> seat; // within 1..19
    };
    const Case cases[] = {
        {"7", 7, 7},
        {"-3", -3, std::nullopt},
        {"0", 0, std::nullopt},
        {"19", 19, 19},
        {"4294967299", 4294967299LL, std::nullopt}, // 3 once cut to 32 bits
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"9223372036854775807", 9223372036854775807LL, std::nullopt},
        {"-9223372036854775808", std::numeric_limits<long long>::min(), std::nullopt},
        {"-9223372036854775809", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"007", 7, 7},
        {"-0", 0, std::nullopt},
        {"-+5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5x", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> m{"20", c.text};
        EXPECT_EQ(numberField(m, 1), c.any);
        EXPECT_EQ(numberField(m, 1, 1, 19), c.seat);
    }
    EXPECT_EQ(numberField({"20"}, 1), std::nullopt);
    EXPECT_EQ(numberField({"20"}, 1, 0, 1), std::nullopt);
}

TEST(StateLayoutTest, EveryElementNamesAValueOfTheGame) {
    EXPECT_EQ(unknownStateNames(), std::vector<std::string>{});
}

TEST_F(ProtocolTest, SendGameMarksTheFullStateAsAGameSent) {
    ASSERT_TRUE(menuCommand(game, "mnusendgme"));
    const auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(splitMessage(out[0]).at(84), "1");
    EXPECT_FALSE(game.gameSent);
}

TEST_F(ProtocolTest, UpdateWhileTheBigBangDealsTheCardsChangesOnlyTheCards) {
    game.players[0].karmicInnergy = 500;
    game.card.deckPos = 7;
    sendGameState(game);
    const std::vector<std::string> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].substr(0, 3), "21/");

    for (const bool bigBangWithCards : {true, false}) {
        restart();
        seatBoth(game, platform, 2);
        game.indx = bigBangWithCards ? 0 : 20;
        game.cardsOn = bigBangWithCards ? 1 : 0;
        receiveMessage(game, out[0]);
        EXPECT_EQ(game.card.deckPos, 7);
        EXPECT_EQ(game.players[0].karmicInnergy, bigBangWithCards ? 0 : 500);
    }
}

// The stored moment arrives on the other boards when the second chance is taken, turns later: it
// takes them back to that moment, although it is older than what they have.
TEST_F(ProtocolTest, SecondChanceIsKeptNotSentAndAnnouncedWhereItArrives) {
    for (const int turnsSince : {0, 3}) {
        SCOPED_TRACE(std::to_string(turnsSince) + " turns since the moment was stored");
        restart();
        seatBoth(game, platform, 1);
        const int turnsThen = game.level.turnsTaken;
        takeSnapshot(game);
        EXPECT_TRUE(platform.socket.sent.empty());
        const auto fields = splitMessage(game.net.snapshotText);
        ASSERT_EQ(fields.size(), 451u);
        EXPECT_EQ(fields[445], "1");
        game.level.turnsTaken += turnsSince;
        platform.dialogs.expect({"DEJAVU", "PRINCE GIVEN A SECOND CHANCE", Buttons::OK, Answer::OK,
                                 BoxIcon::Information, Answer::OK});
        receiveMessage(game, game.net.snapshotText);
        EXPECT_EQ(game.level.turnsTaken, turnsThen);
    }
}

// Nothing that arrives breaks the game: texts that are not messages, codes without a meaning here,
// fields that name no player, space or piece, and states that would not hold together are passed
// over whole.
TEST_F(ProtocolTest, BrokenAndHostileMessagesChangeNothing) {
    broadcastState(game);
    const auto full = splitMessage(sent().at(0));
    auto withField = [&full](std::size_t k, const std::string& v, std::vector<std::string> m = {}) {
        if (m.empty()) m = full;
        m[k] = v;
        m[436] = "1.2,3,4,5,6.7"; // answer lists that must not come across with a refused state
        std::string text = m[0];
        for (std::size_t i = 1; i < m.size(); ++i) text += "/" + m[i];
        return text;
    };
    std::string truncated;
    for (std::size_t k = 0; k < 300; ++k) truncated += (k ? "/" : "") + full[k];
    // Cut after the PRINCE's place in the order, which it leaves: the PRINCESS would keep slot 2 alone.
    std::string cutOutOfOrder;
    for (std::size_t k = 0; k < 29; ++k) cutOutOfOrder += full[k] + "/";
    cutOutOfOrder += "0";
    const std::vector<std::string> hostile{
        "",
        "Sorry, server is full!",
        "99/1/2/",
        "10/3/",
        "0/99/20/space/1/0/1/0/",
        "0/24/20/nowhere/1/0/1/0/",
        "0/24/9/Image1/1/0/1/0/",
        "0/24/20/space/1/7/1/0/",
        "1/9/1/",
        "1/-1/1/",
        "5/1/0/Image9/1/0/2/0/2/",
        "5/8/0/Image5/1/0/2/0/2/",
        "12/0/0/space/1/0/2/0/",
        "13/0/0/Image12/1/12/2/0/2/",
        "15/7/2/0/0/0/21/-1/0/",
        "3/5/1/1/",
        withField(180 + 3, "77"),  // a card held by nobody
        withField(37, "300"),      // PRINCE far off the board
        withField(432, "4"),       // no such current player
        withField(56, "0"),        // no such level
        withField(29, "99999999"), // an order slot too wide for its field
        withField(57, "-256"),     // a negative wait in intergalactic space
        truncated,
        cutOutOfOrder,
    };
    game.netNumber = 2; // PRINCE is played elsewhere: every message would act
    const GameState before = game;
    for (const auto& m : hostile) {
        SCOPED_TRACE(m.substr(0, 60));
        receiveMessage(game, m);
        EXPECT_EQ(game.players, before.players);
        EXPECT_EQ(game.card.cardTable, before.card.cardTable);
        EXPECT_EQ(game.turnPlayer, before.turnPlayer);
        EXPECT_EQ(game.level.levelStep, before.level.levelStep);
        EXPECT_EQ(game.netNumber, 2);
        EXPECT_EQ(game.event.correctAnswers, before.event.correctAnswers);
        EXPECT_EQ(game.event.askedQuestions, before.event.askedQuestions);
        expectConsistent();
    }
    EXPECT_TRUE(platform.socket.sent.empty());
    // A full state that is refused is taken back whole: not one value of the game differs.
    for (const auto& m : hostile) {
        if (m.rfind("20/", 0) != 0) continue;
        const GameState was = game;
        receiveFullState(game, splitMessage(m));
        EXPECT_TRUE(static_cast<const GameState&>(game) == was) << m.substr(0, 60);
    }
}

// Two computers joined by the relay: what one does, the other repeats, and the two copies of the
// game agree once the messages have settled.
TEST_F(ProtocolTest, TwoComputersStayInStep) {
    test::Platform otherPlatform;
    Game other(otherPlatform.ports());
    otherPlatform.random.push(dealDraw);
    initialiseGame(other);
    other.event.questionSwitch = 0;
    otherPlatform.random.unscripted = 0.5; // the shows after each move draw their own numbers
    seatBoth(other, otherPlatform, 2);

    // Each board's walks and shows run to their end: what arrived meanwhile waits for it.
    constexpr std::array animationTimers{TimerId::Timer1, TimerId::Timer2, TimerId::Timer3, TimerId::Timer4};
    auto walkBoth = [&] {
        for (auto [g, timers] : {std::pair<Game*, test::ManualTimers*>{&game, &platform.timers},
                                 {&other, &otherPlatform.timers}})
            for (int k = 0; k < 400; ++k) {
                const auto on = std::find_if(std::begin(animationTimers), std::end(animationTimers),
                                             [&](TimerId t) { return timers->isEnabled(t); });
                if (on == std::end(animationTimers)) break;
                onTimer(*g, *on);
            }
    };
    auto deliver = [](test::Platform& from, Game& to) {
        const auto messages = from.socket.sent;
        from.socket.sent.clear();
        for (const auto& m : messages) receiveMessage(to, m);
        return messages.size();
    };
    auto settle = [&] {
        for (int round = 0; round < 20; ++round) {
            walkBoth();
            if (deliver(platform, other) + deliver(otherPlatform, game) == 0) return;
        }
        ADD_FAILURE() << "the two computers keep sending";
    };
    auto agree = [&] {
        EXPECT_EQ(other.players[0].position, game.players[0].position);
        EXPECT_EQ(other.players[1].position, game.players[1].position);
        EXPECT_EQ(other.turnPlayer, game.turnPlayer);
        EXPECT_EQ(other.turnSlot, game.turnSlot);
        EXPECT_EQ(other.card.cardTable, game.card.cardTable);
        EXPECT_EQ(other.level.turnsTaken, game.level.turnsTaken);
    };

    // PRINCE moves three on this computer; PRINCESS answers with four on the other.
    roll(3);
    ASSERT_EQ(move(20), 23);
    settle();
    agree();
    EXPECT_EQ(other.players[0].position, 23);
    ASSERT_EQ(other.turnPlayer, 1);

    otherPlatform.random.push((4 - 0.5) / 6.0);
    clickDie(other);
    ASSERT_TRUE(pressSpace(other, 24, 1));
    dropOnSpace(other, 28, DragSource{DragSource::Space, 24});
    settle();
    agree();
    EXPECT_EQ(game.players[1].position, 28);
    for (const auto& f : otherPlatform.dialogs.failures()) ADD_FAILURE() << f;
    for (const auto& f : otherPlatform.random.failures()) ADD_FAILURE() << f;
}

} // namespace
} // namespace sw
