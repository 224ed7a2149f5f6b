#pragma once
// The random-play bot: it plays one board through the window's entry points, answers its boxes at
// random and ticks its timers, and writes what it did in the scenario language. Random play on one
// computer (soak.cpp) and over several (net_soak.cpp) share it.
#include "core/game.h"
#include "core/invariants.h"
#include "core/new_game.h"
#include "core/queries.h"
#include "core/state_vars.h"
#include "net/receive.h"
#include "play/input.h"
#include "support/doubles.h"
#include "support/scenario.h"
#include "support/soak.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sw::soak {

using Rng = std::mt19937_64;

inline double uniform(Rng& rng) {
    return static_cast<double>(rng() >> 11) * 0x1.0p-53;
}

inline int pick(Rng& rng, int n) {
    return static_cast<int>(rng() % static_cast<std::uint64_t>(n));
}

inline bool chance(Rng& rng, int percent) {
    return pick(rng, 100) < percent;
}

// A scenario line put together from its texts and numbers only when it is written down: a game
// that is not recorded spends nothing on its lines.
inline void appendPart(std::string& s, std::string_view part) {
    s += part;
}
inline void appendPart(std::string& s, int n) {
    s += std::to_string(n);
}
template <typename... Parts> auto says(const Parts&... parts) {
    return [&parts...] {
        std::string s;
        (appendPart(s, parts), ...);
        return s;
    };
}

inline std::string real(double r) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", r);
    return buf;
}

// The game's numbers: drawn from the game's seed and written down for the replay.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(Rng& rng) : rng_(rng) {}
    void reseedFromClock() override {}
    double next() override {
        double r;
        if (!preset.empty()) {
            r = preset.front();
            preset.pop_front();
            return r; // the fresh board's deal, which every scenario starts from
        }
        r = uniform(rng_);
        if (recording) drawn.push_back(r);
        return r;
    }
    // The numbers drawn are kept, for the scenario, while the game is recorded.
    bool recording = true;
    std::deque<double> preset;
    std::vector<double> drawn;

  private:
    Rng& rng_;
};

// A scenario line, written when asked for.
using ScenarioLine = std::function<std::string()>;

// The user answers every box with one of the buttons it offers and types a name at random.
class RandomDialogs : public Dialogs {
  public:
    explicit RandomDialogs(Rng& rng) : rng_(rng) {}
    Answer message(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
                   BoxIcon icon) override {
        static const std::array<std::vector<Answer>, 4> offered{{
            {Answer::OK},
            {Answer::OK, Answer::Cancel},
            {Answer::Yes, Answer::No},
            {Answer::Yes, Answer::No, Answer::Cancel},
        }};
        const auto& choices = offered.at(static_cast<std::size_t>(buttons));
        const Answer a = choices[static_cast<std::size_t>(pick(rng_, static_cast<int>(choices.size())))];
        if (recording)
            lines.push_back([box = test::Box{title, text, buttons, defaultButton, icon}, a] {
                return scenario::describeBox(box, a);
            });
        return a;
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override {
        static const std::array<const char*, 8> names{"",          "Ann", "Bo",   "Player",
                                                      "Zed Quark", "x",   "MUON", "\"Lu\" \\ 7"};
        const std::string reply = names[static_cast<std::size_t>(pick(rng_, static_cast<int>(names.size())))];
        if (recording)
            lines.push_back([prompt, title, defaultText, reply] {
                return scenario::describeInput(prompt, title, defaultText, reply);
            });
        return reply;
    }
    // File dialogs are cancelled.
    std::string openFile(const std::string& title, const std::string& extension) override {
        if (recording)
            lines.push_back([file = scenario::ScriptedFile{0, false, title, extension, {}, {}}] {
                return scenario::describeFile(file);
            });
        return {};
    }
    std::string saveFile(const std::string& title, const std::string& extension,
                         const std::string& proposedName) override {
        if (recording)
            lines.push_back([file = scenario::ScriptedFile{0, true, title, extension, proposedName, {}}] {
                return scenario::describeFile(file);
            });
        return {};
    }
    // The boxes shown while the game is recorded, each as what writes its scenario line: a line is
    // written only when the game is.
    bool recording = true;
    std::vector<ScenarioLine> lines;

  private:
    Rng& rng_;
};

// One recorded event: the numbers it drew, the boxes it showed, and its own line.
struct Event {
    std::vector<double> drawn;
    std::vector<ScenarioLine> dialogs;
    std::string line;
    std::optional<TimerId> tick;
    int ticks = 1;
};

class Bot {
  public:
    // With a link, the board's game connection is that link (random play over several computers).
    Bot(std::uint64_t seed, const Options& o, const GameHost& host, GameSocket* link = nullptr)
        : options_(o), link_(link), rng_(seed), random_(rng_), dialogs_(rng_),
          game_(host ? host(ports()) : *(owned_ = std::make_unique<Game>(ports()))) {
        dialogs_.recording = o.record;
        random_.recording = o.record;
        help_.keepsLog = false;
        random_.preset.push_back(0.5);
        initialiseGame(game_);
        players_ = o.players > 0 ? o.players : 1 + pick(rng_, 4);
        header_ = "# Random play, seed " + std::to_string(seed) + ", " + std::to_string(players_) +
                  " player(s), " + modeName(o.mode) + " mode\n";
    }

    GameResult play() {
        GameResult r;
        checkAfter([] { return "on a fresh board"; }, r);
        if (!r.failure.empty()) return finish(r);
        setUp(r);
        int idle = 0;
        while (r.failure.empty() && r.actions < options_.maxActions) {
            const int turnsBefore = r.turns;
            if (walking())
                walk(r);
            else if (showing())
                watchShow(r);
            else
                act(r);
            if (!r.failure.empty()) break;
            if (r.deaths > 0 || (joined_ >= players_ && r.journeys >= players_)) {
                r.finished = true;
                break;
            }
            idle = r.turns > turnsBefore ? 0 : idle + 1;
            if (idle > options_.maxIdleActions) {
                r.failure = "hang: no turn passed in " + std::to_string(idle) + " actions";
                break;
            }
        }
        if (options_.endQuiet) quieten(r);
        return finish(r);
    }

    // ---- Random play over several computers: this one plays only the icons given to it.
    void playIcons(std::vector<int> mine) { mine_ = std::move(mine); }
    Game& game() { return game_; }
    const std::string& header() const { return header_; }
    bool walking() const { return timers_.isEnabled(TimerId::Timer1) || timers_.isEnabled(TimerId::Timer2); }
    // A show or the companion's battle is under way.
    bool showing() const { return timers_.isEnabled(TimerId::Timer3) || timers_.isEnabled(TimerId::Timer4); }
    // The turn belongs to one of this computer's icons, as its board sees it.
    bool myTurn() const {
        const int t = turnIcon(game_);
        return playersInOrder(game_) > 0 && validPlayer(t) && mine(t) &&
               game_.players[static_cast<std::size_t>(t)].owner == game_.netNumber;
    }
    // One of this computer's icons that has not joined the order of play; -1 when none.
    int unjoined() const {
        for (int i : mine_)
            if (game_.players[static_cast<std::size_t>(i)].orderPos == 0 &&
                game_.players[static_cast<std::size_t>(i)].position >= 0 &&
                !everJoined_[static_cast<std::size_t>(i)])
                return i;
        return -1;
    }
    // The window is shown and the game's mode chosen, as on every computer before anyone joins.
    void netSetUp(GameResult& r) {
        event(r, "activate window", [&] { windowActivated(game_); });
        static const std::array<const char*, modeCount> modeMenus{nullptr, "mnuoff", "mnucdsonoff",
                                                                  "mnujonly", "mnusuper"};
        if (const char* m = modeMenus.at(static_cast<std::size_t>(options_.mode))) menu(r, m);
        if (!options_.guruQuestions) menu(r, "mnuques");
    }
    // The table connected this computer's game: its scenario says so, or a replay would play the
    // received messages on a board without a connection.
    void noteConnected(GameResult& r) {
        event(r, "connect", [] {});
        --r.actions; // not an action of this computer's user
    }
    void joinIcon(GameResult& r, int i) {
        join(r, i);
        if (game_.players[static_cast<std::size_t>(i)].orderPos > 0)
            everJoined_[static_cast<std::size_t>(i)] = true;
    }
    // A tick of the walk or the show under way here, or an action of this computer's player when
    // the turn is his; false when there was nothing to do.
    bool netStep(GameResult& r) {
        if (walking())
            walk(r);
        else if (showing())
            watchShow(r);
        else if (myTurn())
            act(r);
        else
            return false;
        return true;
    }
    // A message from the relay, recorded as the scenario line that replays it.
    void receive(GameResult& r, const std::string& text) {
        event(
            r, [&] { return "receive " + scenario::quoted(text); }, [&] { receiveMessage(game_, text); });
        --r.actions; // not an action of this computer's user
    }
    GameResult& written(GameResult& r) { return finish(r); }

  private:
    bool mine(int i) const { return std::find(mine_.begin(), mine_.end(), i) != mine_.end(); }
    Ports ports() {
        GameSocket& socket = link_ ? *link_ : static_cast<GameSocket&>(socket_);
        return Ports{dialogs_, random_, timers_, sound_, help_, viewer_, socket, relay_};
    }

    // Runs one event, records it and checks the game after it. The line is a text or a function that
    // writes it.
    template <typename L, typename F>
    void event(GameResult& r, const L& line, F f, std::optional<TimerId> tick = {}) {
        random_.drawn.clear();
        dialogs_.lines.clear();
        const int slotBefore = game_.turnSlot;
        const bool walkBefore = walking();
        const int inBefore = game_.level.iconsIn;
        const bool deadBefore = dead();
        f();
        ++r.actions;
        if (options_.record) {
            if (tick && !events_.empty() && events_.back().tick == tick) {
                Event& e = events_.back();
                e.drawn.insert(e.drawn.end(), random_.drawn.begin(), random_.drawn.end());
                e.dialogs.insert(e.dialogs.end(), dialogs_.lines.begin(), dialogs_.lines.end());
                ++e.ticks;
            } else {
                std::string text;
                if constexpr (std::is_invocable_v<const L&>)
                    text = line();
                else
                    text = line;
                events_.push_back(
                    Event{std::move(random_.drawn), std::move(dialogs_.lines), std::move(text), tick, 1});
            }
        }
        if (game_.turnSlot != slotBefore || (walkBefore && !walking())) ++r.turns;
        if (game_.level.iconsIn > inBefore) r.journeys += game_.level.iconsIn - inBefore;
        if (!deadBefore && dead()) ++r.deaths;
        if (options_.checkInvariants)
            checkAfter([&r] { return "after action " + std::to_string(r.actions); }, r);
        if (options_.afterEach) options_.afterEach();
    }

    bool dead() const { return game_.display.Label[8].text == std::string_view("THE UNIVERSE IS DEAD!"); }

    // `when` names the moment, for the failure's text only.
    template <typename When> void checkAfter(When when, GameResult& r) {
        if (!r.failure.empty()) return;
        const auto faults = inconsistencies(game_);
        if (faults.empty()) return;
        r.failure = "inconsistent " + std::string(when()) + ":";
        for (const auto& f : faults) r.failure += " " + f + ";";
    }

    // Mode switches before anyone joins, the cast of the die for the order, and the players' entries.
    void setUp(GameResult& r) {
        if (chance(rng_, 10)) menu(r, "mnurestart");
        // The window is shown (a new game's window too): its first activation plays the opening show.
        event(r, "activate window", [&] { windowActivated(game_); });
        static const std::array<const char*, modeCount> modeMenus{nullptr, "mnuoff", "mnucdsonoff",
                                                                  "mnujonly", "mnusuper"};
        if (const char* m = modeMenus.at(static_cast<std::size_t>(options_.mode))) menu(r, m);
        if (chance(rng_, 15)) menu(r, modeMenus.at(static_cast<std::size_t>(1 + pick(rng_, 4))));
        if (!options_.guruQuestions) menu(r, "mnuques");
        if (chance(rng_, 30)) event(r, "click die", [&] { clickDie(game_); });
        std::vector<int> icons{0, 1, 2, 3};
        std::shuffle(icons.begin(), icons.end(), rng_);
        for (int k = 0; k < players_ && r.failure.empty(); ++k) join(r, icons[static_cast<std::size_t>(k)]);
    }

    void join(GameResult& r, int i) {
        bool drag = false;
        event(r, says("press icon ", i), [&] { drag = pressIcon(game_, i); });
        if (!drag || !r.failure.empty()) return;
        if (chance(rng_, 20))
            event(r, says("drag over icon ", i, " enter"), [&] { dragOverIcon(game_, i, DragState::Enter); });
        const int d = chance(rng_, 90) ? 0 : pick(rng_, spaceCount);
        event(r, says("drop on ", d, " from Image1 ", i), [&] {
            dropOnSpace(game_, d, DragSource{DragSource::Icon, i});
        });
        if (game_.players[static_cast<std::size_t>(i)].orderPos > 0) ++joined_;
    }

    void menu(GameResult& r, const std::string& name) {
        event(r, says("menu ", name), [&] { menuCommand(game_, name); });
    }

    void walk(GameResult& r) {
        if (options_.actDuringWalks && mayAct() && chance(rng_, 3))
            return act(r); // the user does not always wait for the icon
        const TimerId t = timers_.isEnabled(TimerId::Timer1) ? TimerId::Timer1 : TimerId::Timer2;
        event(
            r, "", [&] { onTimer(game_, t); }, t);
        if (++walkTicks_ > options_.maxWalkTicks && walking())
            r.failure = "hang: a walk still going after " + std::to_string(walkTicks_) + " ticks";
        if (!walking()) walkTicks_ = 0;
    }

    // The animation and battle timers tick; now and then the pointer crosses the board or touches a
    // beast, and now and then the user does something else meanwhile.
    void watchShow(GameResult& r) {
        if (options_.actDuringWalks && mayAct() && chance(rng_, 3)) return act(r);
        const bool fighting = !timers_.isEnabled(TimerId::Timer3);
        if (fighting && chance(rng_, 6)) {
            const int k = pick(rng_, 2);
            return event(r, says("hover Image23 ", k), [&] { hoverBeast(game_, k); });
        }
        if (fighting && chance(rng_, 6)) {
            const int x = pick(rng_, 7200), y = pick(rng_, 7700);
            return event(r, says("hover board at ", x, " ", y), [&] { mouseOverBoardAt(game_, x, y); });
        }
        const TimerId t = fighting ? TimerId::Timer4 : TimerId::Timer3;
        event(
            r, "", [&] { onTimer(game_, t); }, t);
        // The clock of a show is no action of the user's: a game gets as many actions as before.
        --r.actions;
        if (++showTicks_ > options_.maxWalkTicks && showing())
            r.failure = "hang: a show or a battle still going after " + std::to_string(showTicks_) + " ticks";
        if (!showing()) showTicks_ = 0;
    }

    // The walk and the shows under way run to their end without the user acting meanwhile.
    void quieten(GameResult& r) {
        const bool acting = options_.actDuringWalks;
        options_.actDuringWalks = false;
        while (r.failure.empty() && (walking() || showing())) walking() ? walk(r) : watchShow(r);
        options_.actDuringWalks = acting;
    }

    // Any icon; over the network, any of this computer's icons.
    int anyPlayer() {
        if (mine_.empty()) return pick(rng_, playerCount);
        return mine_[static_cast<std::size_t>(pick(rng_, static_cast<int>(mine_.size())))];
    }
    bool mayAct() const { return mine_.empty() || myTurn(); }

    // One action of the user between walks.
    void act(GameResult& r) {
        const int roll = pick(rng_, 100);
        if (roll < 28) return event(r, "click die", [&] { clickDie(game_); });
        if (roll < 68) return move(r);
        if (roll < 82) return card(r);
        if (roll < 90) {
            static const std::array<const char*, 5> deck{"deck0", "deck1", "shuffle", "Command4", "mnuflip"};
            return menu(r, deck[static_cast<std::size_t>(pick(rng_, 5))]);
        }
        if (roll < 93) {
            static const std::array<const char*, 7> shows{"mnustatus",  "mnuplaypoints", "mnuscoring",
                                                          "mnuranking", "mnushohiscore", "mnuadd",
                                                          "mnulstscr"};
            return menu(r, shows[static_cast<std::size_t>(pick(rng_, 7))]);
        }
        if (roll < 95) return event(r, "click nxt", [&] { nxt(game_); });
        if (roll < 96) return event(r, "key \"J\"", [&] { keyPress(game_, 'J'); });
        if (roll < 98) {
            const int i = anyPlayer();
            switch (pick(rng_, 4)) {
            case 0: return event(r, "hover Image17", [&] { mouseOverOrderImage(game_); });
            case 1: return event(r, says("hover Image5 ", i), [&] { hoverHand(game_, i); });
            case 2: return event(r, says("hover icon ", i), [&] { hoverIcon(game_, i, true); });
            default: return event(r, says("hover board icon ", i), [&] { hoverIcon(game_, i, false); });
            }
        }
        if (roll < 99) {
            // Deja vu, the fallen angel and the hand of god, by their pictures and their menus.
            switch (pick(rng_, 5)) {
            case 0: return event(r, "click Image28", [&] { clickDejaVu(game_); });
            case 1: return event(r, "hover Image28", [&] { hoverDejaVu(game_); });
            case 2: return event(r, "click Image4", [&] { clickAngelDie(game_); });
            case 3: return menu(r, "mnudejavu");
            default: return menu(r, "mnugod");
            }
        }
        // A latecomer, or a press on an icon already playing; over the network the driver lets
        // latecomers in when the table is quiet.
        if (mine_.empty()) join(r, anyPlayer());
    }

    // A press with either button on the turn icon's space (now and then another), and the drop.
    void move(GameResult& r) {
        const int turn = turnIcon(game_);
        int s = validPlayer(turn) ? iconSpace(game_, turn) : 0;
        if (chance(rng_, 5)) s = pick(rng_, spaceCount);
        const int button = chance(rng_, 70) ? 1 : 2;
        std::array<bool, spaceCount> shown{};
        for (int k = 0; k < spaceCount; ++k)
            shown[static_cast<std::size_t>(k)] = game_.display.space[static_cast<std::size_t>(k)].visible;
        bool drag = false;
        event(r, says("press space ", s, " button ", button), [&] { drag = pressSpace(game_, s, button); });
        if (!drag || !r.failure.empty()) return;
        std::vector<int> targets;
        for (int k = 0; k < spaceCount; ++k)
            if (!shown[static_cast<std::size_t>(k)] &&
                game_.display.space[static_cast<std::size_t>(k)].visible)
                targets.push_back(k);
        if (targets.empty())
            for (int k = 0; k < spaceCount; ++k)
                if (k != s && game_.display.space[static_cast<std::size_t>(k)].visible) targets.push_back(k);
        int d = targets.empty() || chance(rng_, 15)
                    ? pick(rng_, spaceCount)
                    : targets[static_cast<std::size_t>(pick(rng_, static_cast<int>(targets.size())))];
        if (chance(rng_, 20))
            event(r, says("drag over ", d, " from space ", s, " enter"), [&] {
                dragOverSpace(game_, d, DragSource{DragSource::Space, s}, DragState::Enter);
            });
        if (!r.failure.empty()) return;
        event(r, says("drop on ", d, " from space ", s), [&] {
            dropOnSpace(game_, d, DragSource{DragSource::Space, s});
        });
    }

    // Drags and double-clicks in the card area; the hand most often the turn player's.
    void card(GameResult& r) {
        const int turn = faceUpPlayer(game_);
        const int p = validPlayer(turn) && chance(rng_, 80) ? turn : anyPlayer();
        std::optional<DragSource> drag;
        switch (pick(rng_, 8)) {
        case 0:
            event(r, "press Image6", [&] {
                if (pressDeckCard(game_)) drag = DragSource{DragSource::DeckCard, 0};
            });
            break;
        case 1:
            event(r, "press Image13", [&] {
                if (pressDiscardStack(game_)) drag = DragSource{DragSource::DiscardStack, 0};
            });
            break;
        case 2:
            event(r, says("press Image5 ", p), [&] {
                if (pressHandFace(game_, p)) drag = DragSource{DragSource::FaceCard, p};
            });
            break;
        case 3: {
            const int b = 1 + pick(rng_, 2);
            event(r, says("press Image12 ", p, " button ", b), [&] {
                if (pressHandStack(game_, p, b)) drag = DragSource{DragSource::NumberStack, p};
            });
            break;
        }
        case 4: return event(r, "doubleclick Image6", [&] { doubleClickDeckCard(game_); });
        case 5: return event(r, "doubleclick Image13", [&] { doubleClickDiscardStack(game_); });
        case 6: return event(r, says("doubleclick Image5 ", p), [&] { doubleClickHandFace(game_, p); });
        default: return event(r, says("doubleclick Image12 ", p), [&] { doubleClickHandStack(game_, p); });
        }
        if (!drag || !r.failure.empty()) return;
        const DragSource src = *drag;
        const std::string_view from = sourceName(src.kind);
        switch (pick(rng_, 4)) {
        case 0:
            return event(r, says("drop on Image13 from ", from, " ", src.index),
                         [&] { dropOnDiscardStack(game_, src); });
        case 1:
            return event(r, says("drop on Image5 ", p, " from ", from, " ", src.index),
                         [&] { dropOnHandFace(game_, p, src); });
        case 2:
            return event(r, says("drop on Image12 ", p, " from ", from, " ", src.index),
                         [&] { dropOnHandStack(game_, p, src); });
        default: {
            const int d = pick(rng_, spaceCount);
            return event(r, says("drop on ", d, " from ", from, " ", src.index),
                         [&] { dropOnSpace(game_, d, src); });
        }
        }
    }

    GameResult& finish(GameResult& r) {
        if (!options_.record || (r.failure.empty() && !options_.recordPassing)) return r;
        std::string out = header_;
        if (!r.failure.empty()) out += "# " + r.failure + "\n";
        for (const auto& e : events_) {
            if (!e.drawn.empty()) {
                out += "random";
                for (double d : e.drawn) out += " " + real(d);
                out += "\n";
            }
            for (const auto& l : e.dialogs) out += l() + "\n";
            out += e.tick ? std::string("tick ") + toString(*e.tick) + " " + std::to_string(e.ticks) : e.line;
            out += "\n";
        }
        if (r.failure.empty()) {
            // Where the game stood, so that a replay shows it played the same game.
            std::vector<std::string> names{"turnSlot", "dieNumber", "pile(6)", "pile(13)"};
            for (int i = 0; i < playerCount; ++i)
                for (const char* field : {"orderPos", "position"})
                    names.push_back("players[" + std::to_string(i) + "]." + field);
            for (const auto& name : names)
                if (auto v = readVar(game_, name))
                    out += "expect " + name + " " + scenario::quoted(*v) + "\n";
        }
        if (r.failure.rfind("hang", 0) == 0) {
            // The replay fails where the walk should long have ended.
            out += "tick Timer1 1000\ntick Timer2 1000\nexpect Timer1.enabled 0\nexpect Timer2.enabled 0\n";
            if (r.failure.find("a show or a battle") != std::string::npos)
                out +=
                    "tick Timer3 1000\ntick Timer4 1000\nexpect Timer3.enabled 0\nexpect Timer4.enabled 0\n";
        }
        r.scenario = std::move(out);
        return r;
    }

    Options options_;
    GameSocket* link_ = nullptr;
    std::vector<int> mine_;
    std::array<bool, playerCount> everJoined_{};
    Rng rng_;
    SeededRandom random_;
    RandomDialogs dialogs_;
    test::ManualTimers timers_;
    test::FakeSound sound_;
    test::FakeHelp help_;
    test::FakeViewer viewer_;
    test::FakeSocket socket_;
    test::FakeRelaySockets relaySockets_;
    Relay relay_{relaySockets_};
    std::unique_ptr<Game> owned_; // the bots' own game, when nobody else hosts one
    Game& game_;
    int players_ = 1;
    int joined_ = 0;
    int walkTicks_ = 0;
    int showTicks_ = 0;
    std::string header_;
    std::vector<Event> events_;
};

} // namespace sw::soak
