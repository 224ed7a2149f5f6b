// The golden replays: every recorded game is played again and must show exactly what it showed when
// its digest was written. The games are spread over a few shards, each a test of its own, so that
// CTest runs them side by side.
#include "support/golden.h"
#include "support/soak.h"

#include <gtest/gtest.h>

namespace sw::golden {
namespace {

constexpr int shards = 8;
// The checked builds (Debug, sanitizers) check the game after every event and run many times slower:
// they replay one game in this many.
#ifdef STARWEFT_CHECK_EVERY_EVENT
constexpr std::size_t stride = 50;
#else
constexpr std::size_t stride = 1;
#endif
constexpr int reportedInFull = 3; // further games that differ are named in one line each

const DigestFile& digests() {
    static const DigestFile file = [] {
        DigestFile f;
        std::string error;
        if (!readDigestFile(STARWEFT_GOLDEN_FILE, f, error)) ADD_FAILURE() << error;
        return f;
    }();
    return file;
}

class GoldenReplay : public ::testing::TestWithParam<int> {};

TEST_P(GoldenReplay, EveryGameShowsWhatItShowedWhenRecorded) {
    const DigestFile& f = digests();
    ASSERT_FALSE(f.games.empty());
    int differ = 0;
    for (std::size_t k = static_cast<std::size_t>(GetParam()) * stride; k < f.games.size();
         k += shards * stride) {
        const Entry& e = f.games[k];
        const std::string d = compare(e, record(e.seed, f.endNames));
        if (d.empty()) continue;
        if (++differ <= reportedInFull)
            ADD_FAILURE() << d << "\n  every observable of the game: build/tools/starweft-golden --trail "
                          << e.seed.seed << " --table " << tableName(e.seed.table)
                          << "\n  (compare with the same command on the last commit whose digests held)";
        else
            ADD_FAILURE() << "seed " << e.seed.seed << " (" << tableName(e.seed.table) << ") differs too";
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, GoldenReplay, ::testing::Range(0, shards));

// The file's games cover every table, mode and number of players, and a game played twice shows the
// same; a game that shows one thing differently is named with the stretch where it happened.
TEST(Golden, TheRecordingIsCompleteRepeatableAndPointsAtTheDifference) {
    const DigestFile& f = digests();
    bool tables[2]{}, modes[soak::modeCount]{};
    for (const Entry& e : f.games) {
        tables[static_cast<int>(e.seed.table)] = true;
        modes[e.seed.seed % soak::modeCount] = true;
    }
    for (bool seen : tables) EXPECT_TRUE(seen);
    for (bool seen : modes) EXPECT_TRUE(seen);

    const Seed connected{8, Table::Connected};
    const Recording a = record(connected, f.endNames), b = record(connected, f.endNames);
    EXPECT_EQ(a.trail, b.trail);
    EXPECT_EQ(a.digest, b.digest);
    const auto sent = [](const Recording& r) {
        int n = 0;
        for (const auto& line : r.trail) n += line.find(": sent \"") != std::string::npos;
        return n;
    };
    EXPECT_GT(sent(a), 0);
    EXPECT_EQ(sent(record(Seed{8, Table::Local}, f.endNames)), 0);

    Entry want = entryFor(connected, a);
    Recording changed = a;
    const std::size_t k = stretchLength + 3; // in the second stretch of the play
    ASSERT_LT(k, changed.played);
    changed.trail[k] += " (changed)";
    changed.digest ^= 1;
    const std::string d = compare(want, changed);
    EXPECT_NE(d.find("seed 8 (connected"), std::string::npos) << d;
    EXPECT_NE(d.find("observables 65..128 of"), std::string::npos) << d;
    EXPECT_NE(d.find(" (changed)"), std::string::npos) << d;
    EXPECT_EQ(compare(want, a), "");
}

} // namespace
} // namespace sw::golden
