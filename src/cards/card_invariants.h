#pragma once
#include <string>
#include <vector>

namespace sw {

struct GameState;

// Every card has one holder, every holder's places run 1..n without gaps or doubles, and the
// values are those dealt, adding up to zero.
void addCardInconsistencies(const GameState& g, std::vector<std::string>& faults);

} // namespace sw
