/*
 * Registers turn and walk state in a variable table: each entry pairs a name with an accessor
 * returning a reference into Game, and chanceTest is added as a query rendered as text.
 */
#include "core/game.h"
#include "core/state_vars.h"
#include "movement/moving.h"
#include "movement/walk.h"

namespace sw {

void addTurnVars(VarTable& t) {
// The macro turns one field name into both the table key and its accessor, so the two cannot drift
// apart.
#define SW_INT(field) addInt(t, #field, [](Game& g) -> int& { return g.field; })
    SW_INT(pathLength);
    SW_INT(landingRaw);
    SW_INT(moveLength);
#undef SW_INT
    addFlag(t, "noMove", [](Game& g) -> bool& { return g.noMove; });
    addFlag(t, "animStep", [](Game& g) -> bool& { return g.animStep; });
    addFlag(t, "gameSent", [](Game& g) -> bool& { return g.gameSent; });
    addInt(t, "angelState", [](Game& g) -> int& { return g.event.angelState; });
    // Each of the six path offsets gets its own indexed name; k is captured by value for its
    // accessor.
    for (std::size_t k = 0; k < 6; ++k)
        addInt(t, "pathOffsets[" + std::to_string(k) + "]",
               [k](Game& g) -> int& { return g.pathOffsets[k]; });
    addQuery(t, "chanceTest()", [](const Game& g) { return std::to_string(chanceTest(g)); });
}

} // namespace sw
