/*
 * Plays one seeded random game over a NetTable of two to four computers and reports whether the
 * boards agreed, how far the game got and how much each connection wrote. The Table class owns the
 * network, one Bot and GameResult per computer, and a Meter and game clock per computer. Its
 * constructor deals out the icons and wires each link's received lines to that computer's bot and
 * each written line to its meter. play() connects the computers one by one, then alternates random
 * steps with checks at quiet moments until there is a failure, the game ends or the action limit
 * is reached.
 */
#include "support/net_soak.h"

#include "support/agreement.h"
#include "support/net_table.h"
#include "support/soak_bot.h"

#include <deque>

namespace sw::soak {

namespace {

// How long one event of a computer takes on the game's clock, in milliseconds.
int duration(const Bot& bot, bool acted) {
    // Walking is checked before showing, and either one before whether the bot acted; an event
    // that did nothing takes no time.
    if (bot.walking()) return 300;
    if (bot.showing()) return 200;
    return acted ? 250 : 0;
}

// One computer's writes on its clock, for the busiest second.
struct Meter {
    std::deque<std::pair<long long, std::size_t>> window; // (ms, bytes) of the last second
    long long windowBytes = 0;
    Traffic t;
    void add(long long ms, std::size_t bytes) {
        ++t.lines;
        t.bytes += static_cast<long long>(bytes);
        if (bytes > t.largest) t.largest = bytes;
        window.emplace_back(ms, bytes);
        windowBytes += static_cast<long long>(bytes);
        // Drops writes a full second or more old: after writes at 0, 500 and 1000 ms, the one at 0
        // goes and two lines stay in the window. Clocks move only in step(), so several writes can
        // share one clock value.
        while (!window.empty() && window.front().first <= ms - 1000) {
            windowBytes -= static_cast<long long>(window.front().second);
            window.pop_front();
        }
        t.busiestLines = std::max(t.busiestLines, static_cast<int>(window.size()));
        t.busiestBytes = std::max(t.busiestBytes, windowBytes);
    }
};

class Table {
  public:
    // computers_ and players_ are drawn from rng_ before any delay is drawn, so the same seed and
    // options give the same table. players_ is never less than computers_, so every computer gets
    // at least one icon.
    Table(std::uint64_t seed, const NetOptions& o) : options_(o), rng_(seed * 0x9E3779B97F4A7C15ull + 7) {
        computers_ = o.computers >= 2 && o.computers <= 4 ? o.computers : 2 + pick(rng_, 3);
        players_ = computers_ + pick(rng_, 4 - computers_ + 1);
        table_ = std::make_unique<test::NetTable>(computers_);
        table_->delay = [this] { return pick(rng_, options_.maxDelay + 1); };
        Options bo;
        bo.mode = o.mode;
        bo.players = players_;
        bo.checkInvariants = o.checkInvariants;
        results_.resize(static_cast<std::size_t>(computers_));
        meters_.resize(static_cast<std::size_t>(computers_));
        clocks_.assign(static_cast<std::size_t>(computers_), 0);
        std::vector<int> icons{0, 1, 2, 3};
        std::shuffle(icons.begin(), icons.end(), rng_);
        std::vector<std::vector<int>> mine(static_cast<std::size_t>(computers_));
        for (int k = 0; k < players_; ++k)
            mine[static_cast<std::size_t>(k % computers_)].push_back(icons[static_cast<std::size_t>(k)]);
        for (int c = 0; c < computers_; ++c) {
            test::LinkSocket& link = table_->socket(c);
            bots_.push_back(
                std::make_unique<Bot>(seed * 4 + static_cast<std::uint64_t>(c), bo, GameHost{}, &link));
            Bot& bot = *bots_.back();
            bot.playIcons(mine[static_cast<std::size_t>(c)]);
            // The receiver looks up bots_ and results_ by c when a line arrives, so each delivered
            // line reaches its own computer's bot and result.
            link.setReceiver([this, c](const std::string& text) {
                bots_[static_cast<std::size_t>(c)]->receive(results_[static_cast<std::size_t>(c)], text);
            });
        }
        table_->onWritten = [this](int c, const std::string& text) {
            // Each write is charged to the writing computer at its own clock and counted one byte
            // longer than its text.
            meters_[static_cast<std::size_t>(c)].add(clocks_[static_cast<std::size_t>(c)], text.size() + 1);
        };
        header_ = "# Random play over " + std::to_string(computers_) + " computers, seed " +
                  std::to_string(seed) + ", " + std::to_string(players_) + " player(s), " + modeName(o.mode) +
                  " mode\n";
    }

    NetResult play() {
        NetResult out;
        out.computers = computers_;
        out.players = players_;
        for (int c = 0; c < computers_; ++c) {
            bot(c).netSetUp(result(c));
            table_->socket(c).connectTo("localhost", 5432);
            bot(c).noteConnected(result(c));
            // settle() runs after each computer connects, so every connection is fully delivered
            // before the next computer starts.
            settle();
        }
        int idle = 0;
        long long lastSeen = -1, seenAt = 0;
        while (failure_.empty() && actions() < options_.maxActions) {
            if (quiet()) {
                compareBoards(out);
                if (!failure_.empty()) break;
                if (finished()) {
                    out.finished = true;
                    break;
                }
                // Latecomers come in while nothing is under way, one at a time.
                if (const int c = pick(rng_, computers_); bot(c).unjoined() >= 0 && chance(rng_, 50)) {
                    bot(c).joinIcon(result(c), bot(c).unjoined());
                    settle();
                    continue;
                }
            }
            const long long before = actions();
            step();
            for (const auto& r : results_)
                if (!r.failure.empty() && failure_.empty()) failure_ = r.failure;
            // idle counts steps in a row in which no user acted and nothing was in flight; 2000
            // such steps end the game as a hang.
            idle = actions() > before || table_->inFlight() > 0 ? 0 : idle + 1;
            if (idle > 2000) failure_ = "hang: no computer can act and nothing is on its way";
            // The users act, but no game action gets through on any board: the game stands still.
            if (const long long seen = gameActions(); seen != lastSeen) {
                lastSeen = seen;
                seenAt = actions();
            } else if (actions() - seenAt > 1500) {
                failure_ =
                    "stalled: 1500 actions of the users and no game action taken; waiting for a last word:";
                for (int c = 0; c < computers_; ++c)
                    if (bot(c).game().net.moverWordDue) failure_ += " computer " + std::to_string(c);
            }
        }
        out.actions = actions();
        out.delivered = delivered_;
        out.failure = failure_;
        for (int c = 0; c < computers_; ++c) {
            GameResult& r = result(c);
            // The table's failure is copied into every result that has none, prefixed with that
            // computer's number.
            if (r.failure.empty() && !failure_.empty())
                r.failure = "computer " + std::to_string(c) + ": " + failure_;
            std::string text = header_ + "# computer " + std::to_string(c) + " of " +
                               std::to_string(computers_) + " (connection " +
                               std::to_string(bot(c).game().netNumber) + ")\n";
            out.scenarios.push_back(text + bot(c).written(r).scenario);
            out.traffic.push_back(meters_[static_cast<std::size_t>(c)].t);
        }
        return out;
    }

  private:
    Bot& bot(int c) { return *bots_[static_cast<std::size_t>(c)]; }
    GameResult& result(int c) { return results_[static_cast<std::size_t>(c)]; }
    long long gameActions() {
        long long n = 0;
        for (auto& b : bots_) n += b->game().net.actionsSeen;
        return n;
    }
    long long actions() const {
        long long n = 0;
        for (const auto& r : results_) n += r.actions;
        return n;
    }

    // One step of the table: a line delivered, or one computer's tick or action.
    void step() {
        table_->advance();
        // When lines are in flight, half the steps try to deliver a randomly chosen due line. If
        // none is due or the coin says no, a random computer takes a step instead, and its clock
        // moves on by that event's duration.
        if (table_->inFlight() > 0 && chance(rng_, 50) && table_->deliverOne([this](std::size_t n) {
                return static_cast<std::size_t>(pick(rng_, static_cast<int>(n)));
            })) {
            ++delivered_;
            return;
        }
        const int c = pick(rng_, computers_);
        const bool acted = bot(c).netStep(result(c));
        clocks_[static_cast<std::size_t>(c)] += duration(bot(c), acted);
    }

    void settle() {
        // Loops until nothing is in flight, delivering the first due line each time.
        while (table_->inFlight() > 0) {
            table_->advance();
            if (table_->deliverOne({})) ++delivered_;
        }
    }

    bool quiet() {
        if (table_->inFlight() > 0) return false;
        for (auto& b : bots_)
            if (b->walking() || b->showing() || !b->game().net.held.empty()) return false;
        return true;
    }

    bool finished() {
        Game& g = bot(0).game();
        // Only board 0 is looked at here; compareBoards has just run for this quiet moment.
        if (g.display.Label[8].text == "THE UNIVERSE IS DEAD!") return true;
        for (int c = 0; c < computers_; ++c)
            if (bot(c).unjoined() >= 0) return false;
        // Every icon has joined, and none is left in the order of play: the last traveller's
        // journey ended the game (with eternal rest or a refused rebirth), and no bot brings an
        // icon back.
        return g.level.iconsIn >= players_ || playersInOrder(g) == 0;
    }

    void compareBoards(NetResult& out) {
        ++out.quietChecks;
        for (int c = 1; c < computers_; ++c) {
            // Each board is compared with board 0, and the loop returns at the first differing
            // pair, so one quiet moment adds at most one disagreement.
            const auto diff = test::disagreements(bot(0).game(), bot(c).game());
            if (diff.empty()) continue;
            ++out.disagreements;
            if (!options_.stopAtDisagreement) return;
            failure_ = "boards 0 and " + std::to_string(c) + " disagree after action " +
                       std::to_string(actions()) + ":";
            for (const auto& d : diff) failure_ += " " + d + ";";
            return;
        }
    }

    NetOptions options_;
    Rng rng_;
    int computers_ = 2, players_ = 2;
    std::unique_ptr<test::NetTable> table_;
    std::vector<std::unique_ptr<Bot>> bots_;
    std::vector<GameResult> results_;
    std::vector<Meter> meters_;
    std::vector<long long> clocks_;
    long long delivered_ = 0;
    std::string failure_;
    std::string header_;
};

} // namespace

NetResult playNetGame(std::uint64_t seed, const NetOptions& options) {
    Table table(seed, options);
    return table.play();
}

} // namespace sw::soak
