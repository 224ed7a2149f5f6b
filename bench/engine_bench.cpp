// Engine speed. Build with -DSTARWEFT_BENCH=ON (the default RelWithDebInfo build) and run
// build/bench/starweft_bench.
#include "core/game.h"
#include "core/new_game.h"
#include "core/queries.h"
#include "net/outbox.h"
#include "net/relay.h"
#include "net/snapshot.h"
#include "play/input.h"
#include "support/doubles.h"
#include "support/soak.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace sw;

// Whole games of random play with the consistency check off, counted in the turns they took.
void simulatedTurns(benchmark::State& state) {
    soak::Options o;
    o.checkInvariants = false;
    o.record = false;
    std::uint64_t seed = 1;
    long long turns = 0, actions = 0;
    for (auto _ : state) {
        o.mode = static_cast<soak::Mode>(seed % soak::modeCount);
        const auto r = soak::playGame(seed++, o);
        turns += r.turns;
        actions += r.actions;
    }
    state.counters["turns"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
    state.counters["actions"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
}
BENCHMARK(simulatedTurns)->Unit(benchmark::kMillisecond);

// Every box answered with its preselected button.
class DefaultDialogs : public Dialogs {
  public:
    Answer message(const std::string&, const std::string&, Buttons, Answer preselected, BoxIcon) override {
        return preselected;
    }
    std::string input(const std::string&, const std::string&, const std::string& def) override { return def; }
    std::string openFile(const std::string&, const std::string&) override { return {}; }
    std::string saveFile(const std::string&, const std::string&, const std::string&) override { return {}; }
};

// Every draw is 0.9: the die shows 6.
class SixRandom : public Random {
  public:
    void reseedFromClock() override {}
    double next() override { return 0.9; }
};

// A game on doubles: every box takes its preselected answer, every die shows 6, nothing is connected.
struct Board {
    DefaultDialogs dialogs;
    SixRandom random;
    test::ManualTimers timers;
    test::FakeSound sound;
    test::FakeHelp help;
    test::FakeViewer viewer;
    test::FakeSocket socket;
    test::FakeRelaySockets relaySockets;
    Relay relay{relaySockets};
    Game game{Ports{dialogs, random, timers, sound, help, viewer, socket, relay}};
};

// The press on the Big Bang, the drop on space 6 and the walk there, from a game where the one player
// has just rolled a six.
void sixSpaceMove(benchmark::State& state) {
    Board board;
    Game& g = board.game;
    auto& timers = board.timers;
    initialiseGame(g);
    pressIcon(g, 0);
    dropOnSpace(g, 0, DragSource{DragSource::Icon, 0});
    clickDie(g);
    const GameState rolled = g;
    int ticks = 0;
    for (auto _ : state) {
        static_cast<GameState&>(g) = rolled;
        pressSpace(g, 0, 1);
        dropOnSpace(g, 6, DragSource{DragSource::Space, 0});
        for (ticks = 0; timers.isEnabled(TimerId::Timer1); ++ticks) onTimer(g, TimerId::Timer1);
    }
    if (g.players[0].position != 6 || ticks != 7)
        state.SkipWithError(("the move ended on " + std::to_string(g.players[0].position) + " after " +
                             std::to_string(ticks) + " ticks")
                                .c_str());
}
BENCHMARK(sixSpaceMove)->Unit(benchmark::kMicrosecond);

// A board whose connection is open, so that the state messages are built and sent.
struct ConnectedBoard : Board {
    ConnectedBoard() { socket.setState(SocketState::Connected); }
};

// A game of cards three hundred actions in, at a quiet moment.
GameState playedGame() {
    soak::Options o;
    o.mode = soak::Mode::Cards;
    o.players = 3;
    o.checkInvariants = false;
    o.record = false;
    o.maxActions = 300;
    o.endQuiet = true;
    std::unique_ptr<Game> kept;
    soak::playGame(7, o, [&kept](Ports ports) -> Game& {
        kept = std::make_unique<Game>(ports);
        return *kept;
    });
    return *kept;
}

// One computer builds the full state of a game in play, the other splits it and takes it.
void fullStateBuiltAndApplied(benchmark::State& state) {
    ConnectedBoard sender, receiver;
    static_cast<GameState&>(sender.game) = playedGame();
    initialiseGame(receiver.game);
    for (auto _ : state) {
        sender.socket.sent.clear();
        broadcastState(sender.game);
        receiveFullState(receiver.game, splitFields(sender.socket.sent.back(), '/'));
    }
    const auto& a = sender.game;
    const auto& b = receiver.game;
    bool same = a.level.turnsTaken == b.level.turnsTaken && a.turnPlayer == b.turnPlayer;
    for (std::size_t p = 0; p < a.players.size(); ++p)
        same = same && a.players[p].position == b.players[p].position;
    if (!same) state.SkipWithError("the receiver did not take the state");
}
BENCHMARK(fullStateBuiltAndApplied)->Unit(benchmark::kMicrosecond);

} // namespace
