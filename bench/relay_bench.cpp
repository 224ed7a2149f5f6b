// The relay beside a bare line forwarder, in one run: the round trip of a line between two
// clients of a game, the same while another game floods, and the relay's resident memory while
// a peer that never reads sits beside flooders. Both run as programs of their own on 127.0.0.1.
#include "relay/relay_process.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono;
using sw::test::LineClient;
using sw::test::RelayProcess;

bool message(const std::string& line) {
    return line.rfind("3/", 0) != 0; // not a roster, which the relay sends at every arrival
}

// Two clients of game 1 and a line sent from one to the other and back, timed one by one; two more
// clients fill the game, so that newcomers go to the next.
struct Pair {
    explicit Pair(int port) : a(port), b(port), c(port), d(port) {}
    duration<double, std::micro> roundTrip(const std::string& line) {
        const auto start = steady_clock::now();
        a.sendLine(line);
        b.readUntil(message, seconds(5));
        b.sendLine(line);
        a.readUntil(message, seconds(5));
        return steady_clock::now() - start;
    }
    LineClient a, b, c, d;
};

// Time between two round trips: 160 lines a second from each client, busier than any real game
// and below the relay's flood limit of 200.
constexpr auto pause = milliseconds(6);

void report(benchmark::State& state, std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.empty()) return;
    state.counters["median_us"] = samples[samples.size() / 2];
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

// A flood in game 2 for as long as the round trips are timed: a client sends as fast as it can,
// and when it is cut off another takes its place (bounded: until stopped, a minute at most, and a
// million clients).
class Flood {
  public:
    explicit Flood(int port) {
        thread_ = std::thread([this, port] {
            // On a real server the attacker has CPUs of its own; here it shares the two of this
            // machine, and yields them to the relay and the players.
            ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
            std::string burst;
            for (int k = 0; k < 1000; ++k) burst += "8/flood flood flood\n";
            const auto end = steady_clock::now() + minutes(1);
            for (int client = 0; client < 1000000 && !stop_ && steady_clock::now() < end; ++client) {
                LineClient c(port);
                ++clients_;
                for (int k = 0; k < 1000 && !stop_ && c.sendRaw(burst, milliseconds(200)); ++k) {
                }
            }
        });
    }
    ~Flood() {
        stop_ = true;
        thread_.join();
    }

    int clients() const { return clients_; }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<int> clients_{0};
    std::thread thread_;
};

std::unique_ptr<RelayProcess> start(bool bare) {
    return std::make_unique<RelayProcess>(bare ? STARWEFT_BARE_FORWARDER : STARWEFT_RELAY_PROGRAM);
}

void roundTrip(benchmark::State& state, bool bare, bool flood) {
    auto server = start(bare);
    Pair pair(server->port());
    pair.roundTrip("8/GAME1 Player1: ready");
    std::unique_ptr<Flood> flooding;
    if (flood) flooding = std::make_unique<Flood>(server->port());
    const std::string line = "2/4/0/2/1/0/";
    std::vector<double> samples;
    for (auto _ : state) {
        const auto t = pair.roundTrip(line);
        samples.push_back(t.count());
        state.SetIterationTime(t.count() / 1e6);
        // A game's pace, below the relay's flood limit: the pair are honest players.
        std::this_thread::sleep_for(pause);
    }
    if (flooding) state.counters["flood_clients"] = flooding->clients();
    flooding.reset();
    report(state, samples);
}

void relayRoundTrip(benchmark::State& state) {
    roundTrip(state, false, false);
}
void bareRoundTrip(benchmark::State& state) {
    roundTrip(state, true, false);
}
void relayRoundTripDuringFlood(benchmark::State& state) {
    roundTrip(state, false, true);
}
void bareRoundTripDuringFlood(benchmark::State& state) {
    roundTrip(state, true, true);
}

// The relay's resident memory: at rest with two clients, then at its most while a peer of game 2
// that never reads sits beside flooders that send long lines as fast as they are let.
void relayMemoryUnderNonReader(benchmark::State& state) {
    for (auto _ : state) {
        RelayProcess relay(STARWEFT_RELAY_PROGRAM);
        Pair pair(relay.port());
        pair.roundTrip("8/GAME1 Player1: ready");
        const long idle = relay.residentKb();
        LineClient sleeper(relay.port());
        sleeper.readLine(seconds(5));
        sleeper.sendLine("8/hello");
        long most = idle;
        const std::string line = "8/" + std::string(100 * 1024, 'm') + "\n";
        const auto end = steady_clock::now() + seconds(20);
        for (int round = 0; round < 40 && steady_clock::now() < end; ++round) {
            LineClient flooder(relay.port());
            for (int k = 0; k < 80 && flooder.sendRaw(line, seconds(1)); ++k)
                most = std::max(most, relay.residentKb());
            most = std::max(most, relay.residentKb());
            if (relay.log().find("did not read") != std::string::npos) break;
        }
        state.counters["idle_MB"] = static_cast<double>(idle) / 1024;
        state.counters["most_MB"] = static_cast<double>(most) / 1024;
        state.counters["above_idle_MB"] = static_cast<double>(most - idle) / 1024;
        state.counters["sleeper_cut"] = relay.log().find("did not read") != std::string::npos ? 1 : 0;
    }
}

} // namespace

BENCHMARK(bareRoundTrip)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(relayRoundTrip)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareRoundTripDuringFlood)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(relayRoundTripDuringFlood)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(relayMemoryUnderNonReader)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
