// The golden replays' own tool: writes the digest file, checks the build against it, and shows one
// game's observables in full, so that a digest that differs can be read.
#include "core/state_vars.h"
#include "support/golden.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace {

using namespace sw::golden;

// Prints the three ways of calling the tool and returns 2, the same exit status main gives for a
// digest file that cannot be read.
int usage() {
    std::cerr << "usage: starweft-golden --write FILE [--games N]\n"
                 "       starweft-golden --check FILE\n"
                 "       starweft-golden --trail SEED [--table local|connected] [--scenario]\n"
                 "  --write FILE   plays the seeds 1..N (default 3000) and writes their digests to FILE\n"
                 "  --check FILE   plays every game of FILE and reports each one that differs\n"
                 "  --trail SEED   prints every observable of one game (the table its seed is given in the\n"
                 "                 digest file by default); with --scenario the game as a scenario file\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string write, check;
    long long games = 3000, seed = -1;
    bool scenario = false, tableGiven = false;
    Table table = Table::Local;
    // An option that is unknown, lacks its value, or whose value fails to parse or falls out of
    // range ends the run with usage; parseInt may already have written games or seed, but the run
    // stops anyway.
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        const bool hasValue = k + 1 < argc;
        if (a == "--write" && hasValue)
            write = argv[++k];
        else if (a == "--check" && hasValue)
            check = argv[++k];
        else if (a == "--games" && hasValue && sw::parseInt(argv[k + 1], games) && games >= 1)
            ++k;
        else if (a == "--trail" && hasValue && sw::parseInt(argv[k + 1], seed) && seed >= 0)
            ++k;
        else if (a == "--table" && hasValue && parseTable(argv[k + 1], table)) {
            tableGiven = true;
            ++k;
        } else if (a == "--scenario")
            scenario = true;
        else
            return usage();
    }
    // The modes are tried in a fixed order (write, then check, then trail), so only the first one
    // given runs.
    if (!write.empty()) {
        DigestFile f;
        f.endNames = currentEndNames();
        for (const Seed& s : seedPlan(static_cast<int>(games)))
            f.games.push_back(entryFor(s, record(s, f.endNames)));
        // A file that cannot be opened leaves the stream failed, so the flush check below reports
        // that case too.
        std::ofstream out(write, std::ios::binary | std::ios::trunc);
        out << formatDigestFile(f);
        if (!out.flush()) {
            std::cerr << write << ": cannot be written\n";
            return 1;
        }
        std::cout << "wrote the digests of " << f.games.size() << " games to " << write << "\n";
        return 0;
    }
    if (!check.empty()) {
        DigestFile f;
        std::string error;
        // The replays below use the end names read from the file, not currentEndNames.
        if (!readDigestFile(check, f, error)) {
            std::cerr << error << "\n";
            return 2;
        }
        int differ = 0;
        for (const Entry& e : f.games)
            if (const auto d = compare(e, record(e.seed, f.endNames)); !d.empty()) {
                ++differ;
                std::cout << d << "\n";
            }
        std::cout << f.games.size() << " games replayed, " << differ << " differ\n";
        return differ == 0 ? 0 : 1;
    }
    if (seed >= 0) {
        Seed s{static_cast<std::uint64_t>(seed), table};
        // Without --table, the table comes from the entry of seedPlan(seed) whose seed matches; if
        // none matches, the Local default stays.
        if (!tableGiven)
            for (const Seed& planned : seedPlan(static_cast<int>(seed)))
                if (planned.seed == s.seed) s.table = planned.table;
        const Recording r = record(s, currentEndNames(), scenario);
        if (scenario) {
            std::cout << r.scenario;
        } else {
            for (const auto& line : r.trail) std::cout << line << "\n";
            std::cout << "digest " << hex(r.digest) << "\n";
        }
        return 0;
    }
    return usage();
}
