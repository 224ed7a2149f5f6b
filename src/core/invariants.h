#pragma once
#include <string>
#include <vector>

namespace sw {

struct GameState;

// What is wrong with the state, one line per fault; empty when the state holds together.
std::vector<std::string> inconsistencies(const GameState& g);
// The turn and the move: spaces, counters and the turn marker.
void turnInconsistencies(const GameState& g, std::vector<std::string>& faults);
inline bool isConsistent(const GameState& g) {
    return inconsistencies(g).empty();
}

} // namespace sw
