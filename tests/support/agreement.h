#pragma once
// What every board of a networked game must agree on once nothing is under way: the shared game,
// as opposed to what each window shows or keeps for itself.
#include "core/game.h"

#include <string>
#include <vector>

namespace sw::test {

// The names of the shared game's values (positions, order of play, turn, die, cards and piles,
// points, levels, modes, powers and whose computer owns each icon).
const std::vector<std::string>& sharedGameNames();

// Each value on which the two boards differ, as "name: here vs there"; empty when they agree.
std::vector<std::string> disagreements(const Game& here, const Game& there);

} // namespace sw::test
