/*
 * Gathers every subsystem's named state values into one lookup table, and reads or writes a game's
 * values by name. The table is built on first use from each subsystem's add function and is shared
 * by every later call. readVar returns no value for an unknown name. writeVar returns false for an
 * unknown name or one without a setter, and otherwise returns the setter's own result.
 */
#include "core/game.h"
#include "core/help_window.h"
#include "core/sound_rules.h"
#include "core/state_vars.h"
#include "events/battle.h"
#include "events/guru_menus.h"
#include "events/interventions.h"
#include "persistence/saved_game.h"
#include "scoring/scoring_commands.h"

#include <optional>
#include <string>
#include <string_view>

namespace sw {

// Every subsystem's values in one table, built once.
const VarTable& stateVars() {
    static const VarTable table = [] {
        VarTable t;
        addCoreVars(t);
        addWindowVars(t);
        addCardVars(t);
        addScoringVars(t);
        addTurnVars(t);
        addSoundVars(t);
        addHelpVars(t);
        addNetVars(t);
        addGuruVars(t);
        addInterventionVars(t);
        addBattleVars(t);
        addSavingVars(t);
        return t;
    }();
    return table;
}

std::optional<std::string> readVar(const Game& g, std::string_view name) {
    const auto& t = stateVars();
    auto it = t.find(name);
    if (it == t.end()) return std::nullopt;
    return it->second.get(g);
}

bool writeVar(Game& g, std::string_view name, const std::string& value) {
    const auto& t = stateVars();
    auto it = t.find(name);
    if (it == t.end() || !it->second.set) return false;
    return it->second.set(g, value);
}

} // namespace sw
