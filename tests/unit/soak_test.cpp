#include "support/scenario.h"
#include "support/soak.h"

#include <gtest/gtest.h>

namespace sw::soak {
namespace {

// The failures of a scenario text, one line each.
std::vector<std::string> replay(const std::string& text) {
    const auto script = scenario::parseScenario(text);
    std::vector<std::string> out;
    for (const auto& e : script.errors) out.push_back("line " + std::to_string(e.line) + ": " + e.text);
    if (!out.empty()) return out;
    for (const auto& f : scenario::runScenario(script).failures)
        out.push_back("line " + std::to_string(f.line) + ": " + f.text);
    return out;
}

TEST(Soak, EveryRecordedGameReplaysToTheSameEnd) {
    // Seeds over every mode and player count; each recording ends with the state it reached.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Options o;
        o.mode = static_cast<Mode>(seed % modeCount);
        o.players = 1 + static_cast<int>(seed % 4);
        const auto r = playGame(seed, o);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(r.failure, "");
        EXPECT_GT(r.actions, 20);
        EXPECT_NE(r.scenario.find("expect players[3].position"), std::string::npos);
        for (const auto& f : replay(r.scenario)) ADD_FAILURE() << f;
    }
}

TEST(Soak, OneSeedPlaysOneGame) {
    Options o;
    o.players = 3;
    const auto a = playGame(42, o), b = playGame(42, o), c = playGame(43, o);
    EXPECT_EQ(a.scenario, b.scenario);
    EXPECT_NE(a.scenario, c.scenario);
}

TEST(Soak, ShrinkingKeepsTheFailureAndDropsTheRest) {
    Options o;
    o.players = 2;
    o.maxActions = 80; // a short game keeps the shrinking quick
    // The guru's question after nearly every turn ties each turn to the ones before it, so that
    // hardly any can be left out; without him the game shows what the shrinking can drop.
    o.guruQuestions = false;
    const auto r = playGame(7, o);
    // A wrong expectation at the end stands in for a fault the game ran into.
    const std::string failing = r.scenario + "expect beeps 999\n";
    const auto failures = replay(failing);
    ASSERT_EQ(failures.size(), 1u);
    const std::string shrunk = shrinkScenario(failing);
    EXPECT_LT(shrunk.size(), failing.size() / 4);
    const auto again = replay(shrunk);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0].find("expected beeps \"999\""), std::string::npos) << again[0];
    // A scenario that passes comes back as it is.
    EXPECT_EQ(shrinkScenario(r.scenario), r.scenario);
}

} // namespace
} // namespace sw::soak
