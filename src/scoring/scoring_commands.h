#pragma once
#include "core/input_types.h"
#include "core/state_vars.h"

namespace sw {

// GAME STATUS, POINTS, COSMIC RANKING and the SCORES entries.
void addScoringMenus(MenuTable& t);
// The level, points and high-score values by name.
void addScoringVars(VarTable& t);

} // namespace sw
