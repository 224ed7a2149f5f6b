#pragma once
// Random play over several computers: two to four whole engines, each with its own stand-ins,
// joined through the relay by in-memory links that keep each link's order and deliver with random
// delays. Each computer's bot plays only its own icons, answers its own boxes and ticks its own
// timers; whenever nothing is under way anywhere, every board must agree on the shared game.
#include "support/soak.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw::soak {

struct NetOptions {
    Mode mode = Mode::Standard;
    int computers = 0;     // 2..4; 0 lets the seed choose
    int maxActions = 4000; // the users' actions, all computers together
    int maxDelay = 4;      // a line waits up to this many steps of the table's clock
    bool checkInvariants = true;
    // false: a disagreement is counted and the game goes on (to measure the traffic of whole games)
    bool stopAtDisagreement = true;
};

// The busiest second of one computer's connection, on the game's own clock (a user's action
// 250 ms, a walk step 300 ms, a show step 200 ms, a battle step 500 ms).
struct Traffic {
    long long lines = 0, bytes = 0; // in all
    int busiestLines = 0;           // lines written in the busiest second
    long long busiestBytes = 0;     // bytes written in the busiest second
    std::size_t largest = 0;        // the longest line
};

struct NetResult {
    int computers = 0;
    int players = 0;
    long long actions = 0;
    long long delivered = 0;
    int quietChecks = 0;   // quiet moments at which every board was compared
    int disagreements = 0; // quiet moments at which two boards differed
    bool finished = false;
    std::string failure;                // empty when every board agreed and held together
    std::vector<std::string> scenarios; // each computer's game as a scenario (its receives included)
    std::vector<Traffic> traffic;       // by computer
};

NetResult playNetGame(std::uint64_t seed, const NetOptions& options);

} // namespace sw::soak
