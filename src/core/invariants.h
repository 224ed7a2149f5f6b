#pragma once
#include <string>
#include <vector>

namespace sw {

struct GameState;

// What is wrong with the state, one line per fault; empty when the state holds together.
std::vector<std::string> inconsistencies(const GameState& g);
inline bool isConsistent(const GameState& g) {
    return inconsistencies(g).empty();
}

} // namespace sw
