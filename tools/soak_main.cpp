// Plays whole games at random and reports what they did and every inconsistency they ran into. Each
// game is seeded on its own (the base seed plus its number) and its mode follows from its seed, so
// `--games 1 --seed S` plays game S again; a failing game is written as a scenario file.
#include "support/net_soak.h"
#include "support/soak.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Holds the note naming the game under way; it stays empty until the first game starts.
char crashNote[128] = "";

#if !defined(__SANITIZE_ADDRESS__)
// Set on the first crash so that a second signal arriving during handling does not print the note
// again.
volatile std::sig_atomic_t crashed = 0;

// A crash names the game it happened in, so that it can be played again on its own.
extern "C" void onCrash(int sig) {
    if (!crashed) {
        crashed = 1;
        // The note is written with write rather than iostream because this runs inside a signal
        // handler; its result is dropped since nothing more can be done.
        const ssize_t ignored = write(STDERR_FILENO, crashNote, std::strlen(crashNote));
        (void)ignored;
    }
    // Restoring the default action and raising again lets the process end by the original signal,
    // so its exit status and any core dump still show the crash.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

int usage() {
    std::cerr << "usage: starweft-soak [--games N] [--seed S] [--players P] [--out DIR] [--write-all] "
                 "[--wait-for-walks]\n"
                 "       starweft-soak --net [--computers C] [--games N] [--seed S] [--out DIR]\n"
                 "       starweft-soak --shrink FILE\n"
                 "  --games N      games to play (default 1000)\n"
                 "  --seed S       seed of the first game; game k is seeded S + k (default 1)\n"
                 "  --players P    local players 1..4 (default: each game's seed chooses)\n"
                 "  --out DIR      folder for the scenario files of failing games (default .)\n"
                 "  --write-all    write every game's scenario, not only the failing ones\n"
                 "  --wait-for-walks  the bots never act while an icon walks\n"
                 "  --shrink FILE  write a smaller scenario that fails as FILE does to standard output\n"
                 "  --net          play each game on two to four computers joined through the relay\n"
                 "  --computers C  computers of a networked game, 2..4 (default: each game's seed chooses)\n"
                 "  --keep-going   a networked game goes on after its boards disagree (to measure traffic)\n";
    return 2;
}

// Accepts only a whole decimal string: empty text or trailing characters fail. Negative values
// pass here and are rejected by the callers' range checks.
bool number(const char* s, long long& out) {
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return ec == std::errc{} && p == end && *s != '\0';
}

// The seed of game k, named in the crash note while the game is played.
std::uint64_t startGame(long long seed, long long k, const char* kind) {
    // Game k of a run from seed S gets seed S + k. For example, --seed 100 makes game 3 play seed
    // 103, which --seed 103 --games 1 plays again.
    const auto s = static_cast<std::uint64_t>(seed + k);
    // kind is pasted straight before "game", so it carries its own trailing space; snprintf cuts
    // the note to fit 128 bytes.
    std::snprintf(crashNote, sizeof crashNote, "starweft-soak: crashed in %sgame seed %llu\n", kind,
                  static_cast<unsigned long long>(s));
    return s;
}

// A game's mode follows from its seed, so that one seed plays one game.
sw::soak::Mode modeOf(std::uint64_t s) {
    // Consecutive seeds step through the modes in turn, and a replayed seed lands on the same mode
    // because nothing else enters the choice.
    return static_cast<sw::soak::Mode>(s % sw::soak::modeCount);
}

// Networked games: every quiet moment compares the boards; a disagreement names its seed and
// writes each computer's game as a scenario. The busiest second of any connection is reported for
// the relay's flood limits.
int playNetworked(long long games, long long seed, int computers, const std::string& out, bool keepGoing) {
    long long played = 0, finished = 0, actions = 0, delivered = 0, checks = 0, failures = 0, differing = 0;
    sw::soak::Traffic busiest;
    for (long long k = 0; k < games; ++k) {
        const auto s = startGame(seed, k, "networked ");
        sw::soak::NetOptions o;
        o.mode = modeOf(s);
        o.computers = computers;
        // By default the game stops at the first disagreement; --keep-going lets it run on so that
        // its traffic is still measured.
        o.stopAtDisagreement = !keepGoing;
        const auto r = sw::soak::playNetGame(s, o);
        // Disagreements are counted whether or not the game reports a failure.
        differing += r.disagreements;
        ++played;
        finished += r.finished;
        actions += r.actions;
        delivered += r.delivered;
        checks += r.quietChecks;
        // Each of the three figures is a maximum over all connections and games on its own, so the
        // summary may combine figures from different connections.
        for (const auto& t : r.traffic) {
            busiest.busiestLines = std::max(busiest.busiestLines, t.busiestLines);
            busiest.busiestBytes = std::max(busiest.busiestBytes, t.busiestBytes);
            busiest.largest = std::max(busiest.largest, t.largest);
        }
        if (r.failure.empty()) continue;
        ++failures;
        std::cout << "FAILED: seed " << s << " (" << r.computers << " computers, "
                  << sw::soak::modeName(o.mode) << "): " << r.failure << "\n";
        // Each computer's side of the failed game gets its own file, numbered from 0.
        for (std::size_t c = 0; c < r.scenarios.size(); ++c) {
            const std::string path =
                out + "/soak-net-" + std::to_string(s) + "-computer" + std::to_string(c) + ".scn";
            std::ofstream f(path, std::ios::binary);
            f << r.scenarios[c];
            // The stream state after writing tells whether the file could be opened and written.
            std::cout << (f ? "  computer " + std::to_string(c) + ": starweft-scenario " + path
                            : "  the scenario could not be written to " + path)
                      << "\n";
        }
        // --computers is repeated only when it was given, since 0 lets each game's seed choose;
        // --keep-going is not part of the replay line.
        std::cout << "  again: starweft-soak --net --games 1 --seed " << s
                  << (computers ? " --computers " + std::to_string(computers) : std::string()) << "\n";
    }
    std::cout << "networked games played " << played << " (finished " << finished << "), actions " << actions
              << ", lines delivered " << delivered << ", quiet moments compared " << checks
              << " (boards differing at " << differing << "), failures " << failures << "\n"
              << "busiest connection: " << busiest.busiestLines << " lines/s, " << busiest.busiestBytes
              << " bytes/s, largest line " << busiest.largest << " bytes\n";
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // players and computers stay 0 unless given, which leaves the choice to each game's seed.
    long long games = 1000, seed = 1, players = 0;
    std::string out = ".", shrink;
    bool writeAll = false, waitForWalks = false, net = false, keepGoing = false;
    long long computers = 0;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        const bool hasValue = k + 1 < argc;
        // Zero games is accepted and prints only the summary.
        if (a == "--games" && hasValue && number(argv[k + 1], games) && games >= 0)
            ++k;
        else if (a == "--seed" && hasValue && number(argv[k + 1], seed) && seed >= 0)
            ++k;
        else if (a == "--players" && hasValue && number(argv[k + 1], players) && players >= 1 && players <= 4)
            ++k;
        else if (a == "--out" && hasValue)
            out = argv[++k];
        else if (a == "--write-all")
            writeAll = true;
        else if (a == "--shrink" && hasValue)
            shrink = argv[++k];
        else if (a == "--wait-for-walks")
            waitForWalks = true;
        else if (a == "--net")
            net = true;
        else if (a == "--keep-going")
            keepGoing = true;
        else if (a == "--computers" && hasValue && number(argv[k + 1], computers) && computers >= 2 &&
                 computers <= 4)
            ++k;
        else
            return usage();
    }
    // --shrink runs on its own, ignoring every other option, and exits 0 whatever the shrunk
    // scenario holds.
    if (!shrink.empty()) {
        std::ifstream in(shrink, std::ios::binary);
        if (!in) {
            std::cerr << shrink << ": cannot be read\n";
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::cout << sw::soak::shrinkScenario(text.str());
        return 0;
    }
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers report the crash themselves; the game it happened in is named after the report.
    __sanitizer_set_death_callback([] {
        const ssize_t ignored = write(STDERR_FILENO, crashNote, std::strlen(crashNote));
        (void)ignored;
    });
#else
    // The handlers are installed once before the first game, so a crash in any game prints that
    // game's note.
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, onCrash);
#endif

    // A networked run ignores --players, --write-all and --wait-for-walks.
    if (net) return playNetworked(games, seed, static_cast<int>(computers), out, keepGoing);
    long long played = 0, finished = 0, actions = 0, turns = 0, journeys = 0, deaths = 0, failures = 0;
    for (long long k = 0; k < games; ++k) {
        const auto s = startGame(seed, k, "");
        sw::soak::Options o;
        o.mode = modeOf(s);
        o.players = static_cast<int>(players);
        o.actDuringWalks = !waitForWalks;
        // A passing game's scenario is recorded only with --write-all; it is then written below
        // under the same file name a failure would get.
        o.recordPassing = writeAll;
        const auto r = sw::soak::playGame(s, o);
        ++played;
        finished += r.finished;
        actions += r.actions;
        turns += r.turns;
        journeys += r.journeys;
        deaths += r.deaths;
        const bool failed = !r.failure.empty();
        if (failed) {
            ++failures;
            std::cout << "FAILED: seed " << s << " (" << sw::soak::modeName(o.mode) << "): " << r.failure
                      << "\n";
        }
        // Failing games are always written. With --write-all passing games are written too, but
        // only failures print a replay command.
        if (failed || writeAll) {
            const std::string path = out + "/soak-" + std::to_string(s) + ".scn";
            std::ofstream f(path, std::ios::binary);
            f << r.scenario;
            if (f) {
                if (failed) std::cout << "  replay: starweft-scenario " << path << "\n";
            } else {
                std::cout << "  the scenario could not be written to " << path << "\n";
            }
        }
    }
    std::cout << "games played " << played << " (finished " << finished << "), actions " << actions
              << ", turns " << turns << ", journeys ended " << journeys << ", universes died " << deaths
              << ", failures " << failures << "\n";
    // Exit 1 if any game failed, else 0; usage and an unreadable --shrink file give 2.
    return failures == 0 ? 0 : 1;
}
