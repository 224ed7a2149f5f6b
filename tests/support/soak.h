#pragma once
// Random play: bots take the part of one to four local players through the window's entry points,
// answer every box at random, and tick the walks to their end. One seed drives the game's random
// numbers and the bots' choices, and the game is written as it goes in the scenario language, so
// that any fault it finds is replayed by the scenario runner.
#include "core/game.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sw::soak {

// The game modes a soak game is started in, switched from the menu before anyone joins.
enum class Mode { Standard, EntropyOff, Cards, JumpOff, Hyper };
constexpr int modeCount = 5;
const char* modeName(Mode m);

struct Options {
    Mode mode = Mode::Standard;
    int players = 0; // 1..4 local players; 0 lets the seed choose
    bool checkInvariants = true;
    bool record = true;              // keep the game as a scenario
    bool recordPassing = true;       // false: only a game that failed is written out as a scenario
    int maxActions = 3000;           // a game ends unfinished after this many actions
    int maxWalkTicks = 400;          // a walk still going after this many ticks hangs
    int maxIdleActions = 1500;       // no turn passing for this many actions is a hang
    bool actDuringWalks = true;      // the user now and then acts before the icon has arrived
    bool guruQuestions = true;       // false: QUESTION ON/OFF silences the guru before anyone joins
    std::function<void()> afterEach; // runs after every action (a window paints what changed)
    // After the last action the walks and the shows run to their end: the game stops at a quiet
    // moment, where another computer's message may arrive.
    bool endQuiet = false;
};

struct GameResult {
    long long actions = 0;
    int turns = 0;    // moves and skipped rolls that ended, and passes of the turn
    int journeys = 0; // icons that reached the end of a journey
    int deaths = 0;   // "THE UNIVERSE IS DEAD!"
    bool finished = false;
    std::string failure;  // empty when the game held together
    std::string scenario; // the game so far as a scenario (when recorded)
};

// Builds the game the bots play on the ports they serve and keeps it: the board window hosts it
// when the window is measured in a long game. Without a host the bots keep a game of their own.
using GameHost = std::function<Game&(Ports)>;

GameResult playGame(std::uint64_t seed, const Options& options, const GameHost& host = {});

// A smaller scenario that fails in the same way: whole events (with the numbers and answers
// scripted for them) are left out as long as the replay still fails with the same faults and
// nothing else. Comments are kept; a scenario that passes comes back as it is.
std::string shrinkScenario(const std::string& text);

} // namespace sw::soak
