/*
 * Registers the battle's menu toggle and exposes its event fields by name. The integers go in
 * through addInt, the two run flags through addFlag, and battleFoughtHere as a query that answers
 * 1 or 0.
 */
#include "core/game.h"
#include "events/battle.h"

namespace sw {

void addBattleMenus(MenuTable& t) {
    // Any value other than 1 turns the battle on, and 1 turns it off.
    t["mnubattle"] = [](Game& g) { g.event.battleOn = g.event.battleOn != 1 ? 1 : 0; };
}

void addBattleVars(VarTable& t) {
// The # operator gives each variable the same name as its field.
#define SW_EVENT(field) addInt(t, #field, [](Game& g) -> int& { return g.event.field; })
    SW_EVENT(battleOn);
    SW_EVENT(pickedBeast);
    SW_EVENT(battleTicks);
    SW_EVENT(battlePlayer);
    SW_EVENT(dragonTop);
    SW_EVENT(dragonLeft);
    SW_EVENT(tigerTop);
    SW_EVENT(tigerLeft);
    SW_EVENT(targetTop);
    SW_EVENT(targetLeft);
    SW_EVENT(weaponCursor);
    SW_EVENT(movingPicture);
    SW_EVENT(animationStarted);
    SW_EVENT(animationSize);
    SW_EVENT(animationPhase);
#undef SW_EVENT
    addFlag(t, "battleRuns", [](Game& g) -> bool& { return g.event.battleRuns; });
    addFlag(t, "showRuns", [](Game& g) -> bool& { return g.event.showRuns; });
    addQuery(t, "battleFoughtHere()",
             [](const Game& g) { return std::to_string(battleFoughtHere(g) ? 1 : 0); });
}

} // namespace sw
