#include "core/input.h"

#include "core/game.h"
#include "core/labels.h"
#include "core/new_game.h"
#include "core/queries.h"
#include "core/texts.h"
#include "core/turn_cycle.h"
#include "movement/moving.h"
#include "movement/walk.h"

#include <array>

namespace sw {

namespace {
constexpr std::array<const char*, 6> sourceNames{"Image1", "space", "Image6", "Image13", "Image5", "Image12"};
}

const char* sourceName(DragSource::Kind k) {
    return sourceNames.at(static_cast<std::size_t>(k));
}

bool parseSourceName(std::string_view name, DragSource::Kind& out) {
    for (std::size_t i = 0; i < sourceNames.size(); ++i)
        if (name == sourceNames[i]) {
            out = static_cast<DragSource::Kind>(i);
            return true;
        }
    return false;
}

bool pressIcon(Game& g, int i) {
    const bool drag = pickUpIcon(g, i);
    g.changed();
    return drag;
}

void doubleClickIcon(Game& g, int i) {
    if (validPlayer(i)) g.players[static_cast<std::size_t>(i)].owner = static_cast<std::int16_t>(g.netNumber);
    g.changed();
}

void dropOnSpace(Game& g, int d, DragSource source) {
    if (isBusy(g)) {
        label(g, lbl::prompt).text = text::wait;
    } else {
        g.gameSent = 0;
        if (!g.connected() || isLocalPlayer(g, g.currentPlayer)) dropSteps(g, d, source, false);
    }
    g.changed();
}

void onTimer(Game& g, TimerId t) {
    // A tick that arrives after its timer was switched off is stale.
    if (!g.io.timers.isEnabled(t)) return;
    switch (t) {
    case TimerId::Timer1: straightStep(g); break;
    case TimerId::Timer2: pathStep(g); break;
    default:
        // SEAM(battle): Timer3 animates the shows and Timer4 paces the battle.
        // SEAM(help): HelpPoll watches the help window while a page loads.
        break;
    }
    g.changed();
}

void mouseOverOrderImage(Game& g) {
    hoverOrderImage(g);
    refreshStatus(g);
    g.changed();
}

void addCoreMenus(MenuTable& t) {
    // A fresh window comes with a fresh game; the window watches for it through the observer.
    t["mnurestart"] = [](Game& g) { newGame(g); };
}

const MenuTable& menuCommands() {
    static const MenuTable table = [] {
        MenuTable t;
        addCoreMenus(t);
        return t;
    }();
    return table;
}

bool menuCommand(Game& g, std::string_view name) {
    const auto& t = menuCommands();
    auto it = t.find(name);
    if (it == t.end()) return false;
    it->second(g);
    g.changed();
    return true;
}

} // namespace sw
