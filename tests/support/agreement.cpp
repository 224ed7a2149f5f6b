#include "support/agreement.h"

#include "core/state_vars.h"

#include <optional>

namespace sw::test {

const std::vector<std::string>& sharedGameNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"turnSlot",      "turnPlayer",
                                   "dieNumber",     "turnsTaken",
                                   "cardsDrawn",    "levelStep",
                                   "iconsIn",       "karmicSynergy",
                                   "journeyPoints", "anthropicPlayer",
                                   "n11",           "n34",
                                   "n22",           "z22",
                                   "n43",           "z43",
                                   "n50",           "z50",
                                   "deckPos",       "discardPos",
                                   "lastCutPos",    "pile(6)",
                                   "pile(13)",      "playersInOrder()",
                                   "turnIcon()",    "faceUpPlayer()"};
        // The four mode switches of the game (entropyOn, cardsOn, jumpOn, hyperOn) are those of the
        // icon last shown: a pointer resting on an icon loads that icon's, and every press loads the
        // turn icon's again before a rule reads them. Each player's own switches are compared.
        for (int p = 0; p < 4; ++p) {
            const std::string pl = "players[" + std::to_string(p) + "].";
            for (const char* f : {"position", "orderPos", "owner", "karmicInnergy", "turnsUsed", "cards",
                                  "entropy", "jump", "hyper"})
                n.push_back(pl + f);
            const std::string i = "[" + std::to_string(p) + "]";
            for (const char* f : {"journeyState", "skipLocked", "reverseLocked", "turnsCount", "omsBank"})
                n.push_back(f + i);
            n.push_back("pile(" + std::to_string(p) + ")");
            n.push_back("iconSpace(" + std::to_string(p) + ")");
        }
        // A hand's place on show (shownPos) is one place for both its sides: the side a press or a
        // pointer last looked at, which no other board hears of, and every rule finds it again
        // before it reads it. The card marked on show in each side is what every board shows.
        for (int c = 1; c <= 40; ++c)
            for (const char* f : {"holder", "pilePos", "side", "value", "shown"})
                n.push_back("cardTable[" + std::to_string(c) + "]." + f);
        return n;
    }();
    return names;
}

namespace {

// A cut not yet begun starts at the card on show: every rule that reads the cut's place takes -1
// as the deck's place, and a press on the deck card (which no other board hears of) writes it.
std::optional<std::string> sharedValue(const Game& g, const std::string& name) {
    if (name == "lastCutPos" && g.card.lastCutPos == -1) return std::to_string(g.card.deckPos);
    return readVar(g, name);
}

} // namespace

std::vector<std::string> disagreements(const Game& here, const Game& there) {
    std::vector<std::string> out;
    // A press that was let go beside its target leaves the number it made of the roll (a space that
    // multiplies the die's faces, say) on the pressing board alone, until the next press takes the
    // roll again: no other board hears of a press before its drop.
    const bool pressPending = here.missedDrop || there.missedDrop;
    for (const auto& name : sharedGameNames()) {
        if (pressPending && name == "dieNumber") continue;
        const auto a = sharedValue(here, name), b = sharedValue(there, name);
        if (!a || !b)
            out.push_back(name + ": no such value");
        else if (*a != *b)
            out.push_back(name + ": " + *a + " vs " + *b);
    }
    return out;
}

} // namespace sw::test
