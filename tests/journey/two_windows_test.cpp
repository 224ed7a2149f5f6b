// Two board windows of one process, each with its own Qt game socket and Qt timers, join a relay
// program started on an ephemeral port of 127.0.0.1 and play a whole game with the random-play
// bots. Each bot plays only its own computer's icons and answers its own boxes, and acts as a
// person does: one action at a time, once every line has arrived and nothing moves on the boards
// it watches (both, or only its own). Whenever both boards are quiet they must agree on the shared
// game.
#include "core/queries.h"
#include "relay/relay_process.h"
#include "support/agreement.h"
#include "support/soak_bot.h"
#include "ui/board_window.h"
#include "ui/qt_socket.h"
#include "ui/qt_timers.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace sw::ui {
namespace {

// The window's own Qt timers, each running `speedUp` times faster than the game asks. The game
// sees the intervals it set, so nothing it decides changes; its steps only come sooner.
class FastTimers : public Timers {
  public:
    static constexpr int speedUp = 100;
    FastTimers() {
        for (int k = 0; k < timerCount; ++k) {
            const auto t = static_cast<TimerId>(k);
            asked_.at(static_cast<std::size_t>(k)) = timers.interval(t);
            timers.setInterval(t, fast(timers.interval(t)));
        }
    }
    void setEnabled(TimerId t, bool on) override { timers.setEnabled(t, on); }
    bool isEnabled(TimerId t) const override { return timers.isEnabled(t); }
    void setInterval(TimerId t, int milliseconds) override {
        asked_.at(static_cast<std::size_t>(t)) = milliseconds;
        timers.setInterval(t, fast(milliseconds));
    }
    int interval(TimerId t) const override { return asked_.at(static_cast<std::size_t>(t)); }
    QtTimers timers;

  private:
    static int fast(int ms) { return ms <= 0 ? ms : std::max(1, ms / speedUp); }
    std::array<int, timerCount> asked_{};
};

// One line of the game connection, as a board wrote or received it.
struct Line {
    qint64 ms;
    bool sent;
    std::string text;
};

// The real game socket; what the board writes on it is noted on the way.
class NotedSocket : public GameSocket {
  public:
    explicit NotedSocket(std::function<void(const std::string&)> noteSent) : noteSent_(std::move(noteSent)) {}
    SocketState state() const override { return socket.state(); }
    void connectTo(const std::string& host, int port) override { socket.connectTo(host, port); }
    void send(const std::string& text) override {
        if (socket.state() == SocketState::Connected) noteSent_(text);
        socket.send(text);
    }
    void close() override { socket.close(); }
    QtGameSocket socket;

  private:
    std::function<void(const std::string&)> noteSent_;
};

// The bot answers every box, except the host CONNECT asks for, which the player types.
class PlayerDialogs : public Dialogs {
  public:
    Answer message(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
                   BoxIcon icon) override {
        return bot->message(title, text, buttons, defaultButton, icon);
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override {
        if (title == "CONNECT") return relayAddress;
        return bot->input(prompt, title, defaultText);
    }
    std::string openFile(const std::string& title, const std::string& extension) override {
        return bot->openFile(title, extension);
    }
    std::string saveFile(const std::string& title, const std::string& extension,
                         const std::string& proposedName) override {
        return bot->saveFile(title, extension, proposedName);
    }
    Dialogs* bot = nullptr;
    std::string relayAddress;
};

// One player's computer: a board window wired to its socket and timers as the program wires them,
// played by a bot.
class Computer {
  public:
    Computer(std::uint64_t seed, const soak::Options& options, const QElapsedTimer& clock)
        : clock_(clock), socket([this](const std::string& text) { note(true, text); }) {
        bot = std::make_unique<soak::Bot>(seed, options, [this](Ports p) -> Game& {
            dialogs.bot = &p.dialogs;
            window = std::make_unique<BoardWindow>(
                Ports{dialogs, p.random, timers, p.sound, p.help, p.viewer, socket, p.relay});
            return window->game();
        });
        for (int t = 0; t < timerCount; ++t) {
            const auto id = static_cast<TimerId>(t);
            timers.timers.setTickHandler(id, [this, id] { window->tick(id); });
        }
        socket.socket.setReceiver([this](const std::string& text) {
            note(false, text);
            window->receive(text);
        });
        socket.socket.setConnectedHandler([this] { window->connectionMade(); });
        socket.socket.setClosedHandler([this] {
            ++closes;
            window->connectionLost();
        });
    }
    ~Computer() {
        timers.timers.stopAll();
        socket.socket.setReceiver(nullptr);
        socket.socket.setClosedHandler(nullptr);
        socket.socket.setConnectedHandler(nullptr);
        window.reset();
    }

    Game& game() { return window->game(); }
    bool walking() const { return timers.isEnabled(TimerId::Timer1) || timers.isEnabled(TimerId::Timer2); }
    bool showing() const { return timers.isEnabled(TimerId::Timer3) || timers.isEnabled(TimerId::Timer4); }
    // Nothing moves on this board and nothing waits to be taken.
    bool quiet() {
        const NetState& n = game().net;
        return !walking() && !showing() && n.held.empty() && n.stateDue == 0 && !n.awaitingGame;
    }
    qint64 lastLine() const { return lines.empty() ? 0 : lines.back().ms; }
    // Counts the walks that ended here, as the driver looks in between the board's events.
    void watchWalks() {
        if (walked_ && !walking()) ++walksEnded;
        walked_ = walking();
    }

    // What the board wrote and received last, for a report; a long line (a game state) shortened to
    // its start and its length unless `whole`.
    std::string lastLines(std::size_t count, bool whole = false) const {
        std::ostringstream out;
        for (std::size_t k = lines.size() > count ? lines.size() - count : 0; k < lines.size(); ++k) {
            const std::string& t = lines[k].text;
            out << "    " << lines[k].ms << " ms " << (lines[k].sent ? "sent " : "got  ");
            if (whole || t.size() <= 60)
                out << t << "\n";
            else
                out << t.substr(0, 40) << "... (" << t.size() << " bytes)\n";
        }
        return out.str();
    }

  private:
    const QElapsedTimer& clock_;

  public:
    FastTimers timers;
    NotedSocket socket;
    PlayerDialogs dialogs;
    std::unique_ptr<soak::Bot> bot;
    std::unique_ptr<BoardWindow> window;
    soak::GameResult result;
    std::deque<Line> lines;
    long long sent = 0, received = 0;
    long long passedSent = 0, passedReceived = 0; // lines the relay passes from one board to the other
    int closes = 0;
    int walksEnded = 0;

  private:
    bool walked_ = false;
    void note(bool out, const std::string& text) {
        ++(out ? sent : received);
        // The relay passes every line of a game to the game's other board, except the hello, which
        // it answers itself; the hello, the seat, the return and the roster are its own.
        const long long code = std::atoll(text.c_str());
        const bool passedOn = out ? code != 30 : code != 30 && code != 31 && code != 32 && code != 3;
        if (passedOn) ++(out ? passedSent : passedReceived);
        lines.push_back(Line{clock_.elapsed(), out, text});
        if (lines.size() > 200) lines.pop_front();
    }
};

// The driver of one game: two computers on one relay.
class TwoWindowJourney {
  public:
    static constexpr qint64 settleMs = 10;    // no line on any board for this long: traffic settled
    static constexpr qint64 boundMs = 110000; // the whole game, joins included
    static constexpr qint64 hangMs = 5000;    // settled, quiet, and nobody can act
    static constexpr int maxActions = 6000;   // a whole game that has not ended by then hangs

    // Patient players act only while both boards are quiet; the others while their own board is.
    TwoWindowJourney(std::uint64_t seed, const std::string& relayAddress, bool patient)
        : rng_(seed), patient_(patient) {
        clock_.start();
        soak::Options o;
        o.mode = static_cast<soak::Mode>(seed % soak::modeCount);
        o.record = false;
        o.actDuringWalks = false;
        players_ = 2 + soak::pick(rng_, 3);
        std::vector<int> icons{0, 1, 2, 3};
        std::shuffle(icons.begin(), icons.end(), rng_);
        for (int c = 0; c < 2; ++c) {
            computers_.push_back(
                std::make_unique<Computer>(seed * 4 + static_cast<std::uint64_t>(c), o, clock_));
            Computer& pc = *computers_.back();
            pc.dialogs.relayAddress = relayAddress;
            std::vector<int> mine;
            for (int k = c; k < players_; k += 2) mine.push_back(icons[static_cast<std::size_t>(k)]);
            pc.bot->playIcons(mine);
            pc.window->resize(700, 760);
            pc.window->move(20 + 720 * c, 20);
            pc.window->show();
        }
        header_ = "seed " + std::to_string(seed) + ", " + std::to_string(players_) + " players, " +
                  soak::modeName(o.mode) + " mode";
    }

    Computer& computer(int c) { return *computers_[static_cast<std::size_t>(c)]; }
    const std::string& header() const { return header_; }

    // Each window is set up as its player sets it up, then CONNECTs to the relay and waits for its seat.
    void connect() {
        for (int c = 0; c < 2; ++c) {
            Computer& pc = computer(c);
            pc.bot->netSetUp(pc.result);
            ASSERT_TRUE(pc.result.failure.empty()) << header_ << ": " << pc.result.failure;
            pc.window->command("mnuconnect");
            ASSERT_TRUE(QTest::qWaitFor([&pc] { return pc.game().netNumber > 0; }, 10000))
                << header_ << ": window " << c << " got no seat from the relay\n"
                << pc.lastLines(20);
            ASSERT_TRUE(settle()) << header_ << ": the lines do not settle after window " << c << " joined";
        }
        EXPECT_NE(computer(0).game().netNumber, computer(1).game().netNumber);
    }

    // Plays to the end of the game, or only until every player has joined; on a failure, says why.
    std::string play(bool joinsOnly = false) {
        qint64 lastProgress = clock_.elapsed(), lastSettled = lastProgress;
        long long drawnAt = -1; // the latecomers' chance is drawn once between two steps of the game
        while (clock_.elapsed() < boundMs) {
            QTest::qWait(1);
            computer(0).watchWalks();
            computer(1).watchWalks();
            if (const std::string f = faults(); !f.empty()) return f;
            if (settled()) {
                lastSettled = clock_.elapsed();
            } else {
                if (clock_.elapsed() - lastSettled > hangMs)
                    return "lines written and never received: " + std::to_string(computer(0).passedSent) +
                           " + " + std::to_string(computer(1).passedSent) + " passed on, " +
                           std::to_string(computer(0).passedReceived + computer(1).passedReceived) +
                           " arrived";
                continue;
            }
            const bool allQuiet = computer(0).quiet() && computer(1).quiet();
            if (allQuiet) {
                if (const std::string f = compare(); !f.empty()) return f;
                if (finished() || (joinsOnly && allJoined())) return {};
                // A latecomer comes in while nothing is under way.
                if (drawnAt != actions_ + joins_) {
                    drawnAt = actions_ + joins_;
                    if (const int c = soak::pick(rng_, 2);
                        computer(c).bot->unjoined() >= 0 && soak::chance(rng_, 50)) {
                        join(c);
                        lastProgress = clock_.elapsed();
                        continue;
                    }
                }
            }
            bool acted = false;
            for (int c = 0; c < 2 && !acted; ++c) {
                Computer& pc = computer(c);
                if (joinsOnly || !pc.quiet() || (patient_ && !allQuiet)) continue;
                acted = pc.bot->netStep(pc.result);
            }
            bool joined = false;
            if (!acted && allQuiet)
                for (int c = 0; c < 2 && !joined; ++c)
                    if (computer(c).bot->unjoined() >= 0) {
                        join(c); // nobody's turn: a latecomer's
                        joined = true;
                    }
            if (joined) {
                lastProgress = clock_.elapsed();
            } else if (acted) {
                ++actions_;
                lastProgress = clock_.elapsed();
                if (actions_ >= maxActions)
                    return "the game does not end in " + std::to_string(maxActions) + " actions";
            } else if (allQuiet && clock_.elapsed() - lastProgress > hangMs) {
                if (const std::string f = compare(true); !f.empty())
                    return f + "\n  and nobody can act;" + turns();
                return "hang: both boards are quiet and nobody can act;" + turns();
            }
        }
        return "the game takes longer than " + std::to_string(boundMs) + " ms";
    }

    // Waits (bounded) until both boards are quiet and the lines have settled.
    bool settle() {
        return QTest::qWaitFor([this] { return settled() && computer(0).quiet() && computer(1).quiet(); },
                               10000);
    }

    // Both boards quiet: they agree, or they are apart for a while. A press is heard of by the other
    // board only with the move it starts, so what the press alone changed (the level it lowered
    // before the roll, say) stands on the pressing board until the move is repeated on the other; and
    // the game state that follows a move brings the other board to the mover's. Boards that still
    // differ once a walk has ended on both since they were first seen apart (or 100 actions later),
    // or at the end of the game, have parted. Each time they were apart is counted in the figures.
    std::string compare(bool atEnd = false) {
        ++quietChecks_;
        const auto diff = test::disagreements(computer(0).game(), computer(1).game());
        if (diff.empty()) {
            if (apart_) ++healed_[apart_->diff.front().substr(0, apart_->diff.front().find(':'))];
            apart_.reset();
            return {};
        }
        if (!apart_)
            apart_ = Apart{actions_, clock_.elapsed(), computer(0).walksEnded, computer(1).walksEnded, diff};
        const bool walkedSince =
            computer(0).walksEnded > apart_->walks0 && computer(1).walksEnded > apart_->walks1;
        if (!atEnd && !walkedSince && actions_ - apart_->action < 100) return {};
        std::string f = "the boards parted after " + std::to_string(apart_->action) + " actions at " +
                        std::to_string(apart_->ms) + " ms:";
        for (const auto& d : apart_->diff) f += "\n    " + d;
        f += "\n  and still differ after " + std::to_string(actions_) + " actions at " +
             std::to_string(clock_.elapsed()) + " ms:";
        for (const auto& d : diff) f += "\n    " + d;
        return f;
    }

    // Figures of the game played.
    std::string figures() {
        std::ostringstream out;
        out << header_ << ": " << actions_ << " actions and " << joins_ << " joins in " << clock_.elapsed()
            << " ms; lines written " << computer(0).sent << " + " << computer(1).sent << ", received "
            << computer(0).received << " + " << computer(1).received << "; " << quietChecks_
            << " quiet moments compared; journeys ended " << computer(0).game().level.iconsIn
            << (dead() ? ", the universe died" : "");
        if (!healed_.empty()) {
            out << "; apart for a while and together again, by the first value that differed:";
            for (const auto& [name, times] : healed_) out << " " << name << " " << times << "x";
        }
        return out.str();
    }

    // What both boards wrote and received last.
    std::string trail(std::size_t count, bool whole) {
        std::ostringstream out;
        for (int c = 0; c < 2; ++c)
            out << "  window " << c << " (connection " << computer(c).game().netNumber
                << ", icons of its own:" << ownIcons(c) << "):\n"
                << computer(c).lastLines(count, whole);
        return out.str();
    }

  private:
    void join(int c) {
        computer(c).bot->joinIcon(computer(c).result, computer(c).bot->unjoined());
        ++joins_;
    }
    // Whose turn each board sees.
    std::string turns() {
        std::string s;
        for (int c = 0; c < 2; ++c) {
            Game& g = computer(c).game();
            const int t = turnIcon(g);
            s += " window " + std::to_string(c) + " (connection " + std::to_string(g.netNumber) +
                 "): turn icon " + std::to_string(t) + " of connection " +
                 (validPlayer(t) ? std::to_string(g.players[static_cast<std::size_t>(t)].owner) : "-") +
                 ", " + std::to_string(playersInOrder(g)) + " in play, die " + std::to_string(g.dieNumber) +
                 ";";
        }
        return s;
    }
    // No line is on its way from one board to the other, and none came for a moment.
    bool settled() {
        const qint64 last = std::max(computer(0).lastLine(), computer(1).lastLine());
        return computer(0).passedSent + computer(1).passedSent ==
                   computer(0).passedReceived + computer(1).passedReceived &&
               clock_.elapsed() - last >= settleMs;
    }
    bool dead() { return computer(0).game().display.Label[8].text == "THE UNIVERSE IS DEAD!"; }
    bool allJoined() { return computer(0).bot->unjoined() < 0 && computer(1).bot->unjoined() < 0; }
    bool finished() { return dead() || (allJoined() && computer(0).game().level.iconsIn >= players_); }
    std::string faults() {
        for (int c = 0; c < 2; ++c) {
            Computer& pc = computer(c);
            if (!pc.result.failure.empty()) return "window " + std::to_string(c) + ": " + pc.result.failure;
            if (pc.closes > 0) return "window " + std::to_string(c) + " lost its connection to the relay";
        }
        return {};
    }
    std::string ownIcons(int c) {
        std::string s;
        for (int i = 0; i < playerCount; ++i)
            if (computer(c).game().players[static_cast<std::size_t>(i)].owner ==
                    computer(c).game().netNumber &&
                computer(c).game().netNumber > 0)
                s += " " + std::to_string(i);
        return s;
    }

    soak::Rng rng_;
    bool patient_;
    QElapsedTimer clock_;
    int players_ = 2;
    std::vector<std::unique_ptr<Computer>> computers_;
    std::string header_;
    long long actions_ = 0;
    int joins_ = 0;
    int quietChecks_ = 0;
    struct Apart {
        long long action;
        qint64 ms;
        int walks0, walks1;
        std::vector<std::string> diff;
    };
    std::optional<Apart> apart_;        // boards seen apart, not yet together again
    std::map<std::string, int> healed_; // boards apart that came together again, by the first value
};

// The game a test plays, or another: STARWEFT_JOURNEY_SEED=N.
std::vector<std::uint64_t> journeySeeds(std::vector<std::uint64_t> usual) {
    if (const char* s = std::getenv("STARWEFT_JOURNEY_SEED"); s && *s) return {std::strtoull(s, nullptr, 10)};
    return usual;
}

// Plays one game on two windows joined through a relay program: to its end, or until every
// player has joined.
void playJourney(std::uint64_t seed, bool patient, bool joinsOnly = false) {
    test::RelayProcess relay(STARWEFT_RELAY_PROGRAM);
    ASSERT_GT(relay.port(), 0);
    TwoWindowJourney journey(seed, "127.0.0.1:" + std::to_string(relay.port()), patient);
    ASSERT_NO_FATAL_FAILURE(journey.connect());
    const std::string failure = journey.play(joinsOnly);
    if (failure.empty()) {
        ASSERT_TRUE(journey.settle()) << journey.header() << ": the end does not settle";
    }
    const std::string end = failure.empty() ? journey.compare(true) : failure;
    std::cout << journey.figures() << "\n";
    if (!end.empty()) {
        // The lines in full go to a file beside the test's output.
        const std::string file = "journey-seed-" + std::to_string(seed) + ".txt";
        std::ofstream(file) << journey.header() << ": " << end << "\n" << journey.trail(200, true);
        FAIL() << journey.header() << ": " << end << "\n"
               << journey.trail(30, false) << "The last 200 lines in full: " << file;
    }
    EXPECT_TRUE(relay.alive());
}

void playJourneys(const std::vector<std::uint64_t>& seeds, bool patient, bool joinsOnly = false) {
    for (const std::uint64_t seed : seeds) {
        playJourney(seed, patient, joinsOnly);
        if (::testing::Test::HasFailure()) return;
    }
}

// Both windows CONNECT, say hello and get their seats; their players join one at a time, and the
// boards agree on who plays which icon and whose turn it is. Game 1 has four players, game 4 two.
TEST(TwoWindowJourney, PlayersOfTwoWindowsJoinOneGameThroughTheRelay) {
    playJourneys({1, 4}, true, true);
}

// Each player acts once every board is still: nothing walks, no show or battle runs, no line is on
// its way. Game 23 (four players, jump-off mode) plays to the universe's death on equal boards.
TEST(TwoWindowJourney, PlayersWhoWaitForEveryBoardPlayAWholeGameAndAgree) {
    playJourneys(journeySeeds({23}), true);
}

// Two more whole games the same way: game 1 (four players, entropy off) and game 4 (two players,
// hypercosmic), each to the universe's death on equal boards.
TEST(TwoWindowJourney, PlayersWhoWaitForEveryBoardPlayMoreWholeGamesAndAgree) {
    playJourneys(journeySeeds({1, 4}), true);
}

// Each player acts as soon as his own board is still, while the other board may still run the
// companion's battle or the guru's question of the move before.
TEST(TwoWindowJourney, DISABLED_PlayersWhoWatchOnlyTheirOwnBoardPlayAWholeGameAndAgree) {
    playJourneys(journeySeeds({23}), false);
}

} // namespace
} // namespace sw::ui
