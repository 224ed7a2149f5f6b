/*
 * Registers by name the values of the game, its net state and the relay that the full state
 * carries, so that the state code can read and set each one by that name. addInt, addText and
 * addFlag bind a name to a field reference, while addQuery binds it to a text that can only be
 * read. The SEND GAME menu entry is added here too.
 */
#include "core/game.h"
#include "core/state_vars.h"
#include "net/hosting.h"
#include "net/relay.h"
#include "net/snapshot.h"

namespace sw {

// The values the full state carries that no other part names.
void addNetVars(VarTable& t) {
    addInt(t, "savesMade", [](Game& g) -> int& { return g.savesMade; });
    addInt(t, "savedCardsDrawn", [](Game& g) -> int& { return g.savedCardsDrawn; });
    addInt(t, "savedJourneyPoints", [](Game& g) -> int& { return g.savedJourneyPoints; });
    addInt(t, "anthropicMark", [](Game& g) -> int& { return g.anthropicMark; });
    addInt(t, "spareStateValue", [](Game& g) -> int& { return g.spareStateValue; });
    addInt(t, "battlePick", [](Game& g) -> int& { return g.event.battlePick; });
    addInt(t, "storeSnapshot", [](Game& g) -> int& { return g.net.storeSnapshot; });
    addText(t, "snapshotText", [](Game& g) -> std::string& { return g.net.snapshotText; });
    addText(t, "hostAddress", [](Game& g) -> std::string& { return g.net.hostAddress; });
    addInt(t, "requestedGame", [](Game& g) -> int& { return g.io.relay.requestedGame; });
    addText(t, "listsText", [](Game& g) -> std::string& { return g.net.listsText; });
    addText(t, "seatToken", [](Game& g) -> std::string& { return g.net.seatToken; });
    addQuery(t, "actionsSeen", [](const Game& g) { return std::to_string(g.net.actionsSeen); });
    addQuery(t, "heldMessages", [](const Game& g) { return std::to_string(g.net.held.size()); });
    // Three numbers joined by dots, in the order known, version, sender.
    addQuery(t, "stateStamp", [](const Game& g) {
        return std::to_string(g.net.stateKnown) + "." + std::to_string(g.net.stateVersion) + "." +
               std::to_string(g.net.stateSender);
    });
    addFlag(t, "moverWordDue", [](Game& g) -> bool& { return g.net.moverWordDue; });
    addInt(t, "wordDueFrom", [](Game& g) -> int& { return g.net.wordDueFrom; });
    addFlag(t, "turnWordOwed", [](Game& g) -> bool& { return g.net.turnWordOwed; });
    // Read-only: "1" while a game is awaited, otherwise "0".
    addQuery(t, "awaitingGame", [](const Game& g) { return std::string(g.net.awaitingGame ? "1" : "0"); });
    // There are 57 entries, spaceMark[0] to spaceMark[56], each bound to the entry of
    // guruHintShown at the same index; at() throws when the bound entry is read if the array is
    // shorter.
    for (int s = 0; s < 57; ++s)
        addInt(t, "spaceMark[" + std::to_string(s) + "]",
               [s](Game& g) -> int& { return g.level.guruHintShown.at(static_cast<std::size_t>(s)); });
    // There are 21 entries, slotConnected[0] to slotConnected[20], since the bound is inclusive.
    for (int k = 0; k <= 20; ++k)
        addInt(t, "slotConnected[" + std::to_string(k) + "]",
               [k](Game& g) -> int& { return g.net.slotConnected.at(static_cast<std::size_t>(k)); });
}

void addSendGameMenu(MenuTable& t) {
    t["mnusendgme"] = [](Game& g) { sendGame(g); };
}

} // namespace sw
