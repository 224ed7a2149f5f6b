#include "core/board.h"
#include "core/game_state.h"
#include "core/invariants.h"
#include "core/queries.h"

#include <algorithm>
#include <cstdlib>

namespace sw {

void waitInconsistencies(const GameState& g, std::vector<std::string>& faults) {
    const int waits[3][3] = {
        {firstIntergalactic, g.n22, g.z22}, {secondIntergalactic, g.n43, g.z43}, {wormHole, g.n50, g.z50}};
    for (const auto& w : waits)
        if (w[1] < 0 || w[2] < 0 || w[2] > 12 || w[1] > w[2])
            faults.push_back("wait on " + std::to_string(w[0]) + " is " + std::to_string(w[1]) + " of " +
                             std::to_string(w[2]));
}

void turnInconsistencies(const GameState& g, std::vector<std::string>& faults) {
    auto fault = [&faults](std::string s) { faults.push_back(std::move(s)); };
    auto onBoard = [&](const char* name, int v) {
        if (v < 0 || v > 56) fault(std::string(name) + " " + std::to_string(v) + " is not a space");
    };
    onBoard("indx", g.indx);
    onBoard("lastIndx", g.lastIndx);
    onBoard("landing", g.landing);
    onBoard("landingRaw", g.landingRaw);
    if (g.pathLength < 0 || g.pathLength > 6)
        fault("pathLength " + std::to_string(g.pathLength) + " outside 0..6");
    if (g.moveLength < -56 || g.moveLength > 56)
        fault("moveLength " + std::to_string(g.moveLength) + " too long");
    if (std::abs(g.dieNumber) > 56) fault("dieNumber " + std::to_string(g.dieNumber) + " beyond the board");
    waitInconsistencies(g, faults);
    for (int c : {g.hdSkip10, g.hdSkip16, g.hdSkip29, g.hdSkip35})
        if (c < 0 || c > 20 || c % 2 != 0) fault("hidden-dimension skip counter " + std::to_string(c));
    // A roll (or an EMF product) sets the number needed to leave a black hole; a card jump sets its
    // own distance, which may be any length on the board.
    if (g.n11 < 0 || g.n11 > 56 || g.n34 < 0 || g.n34 > 56) fault("black-hole number out of range");
    if (!cardActionOf(codeOf(g.cardAction))) fault("cardAction " + std::to_string(codeOf(g.cardAction)));
    // Once a turn has been marked, its owner is the turn player; right after an entry no icon bears
    // the mark and the newcomer, the player served, names the turn icon.
    const bool marked =
        std::any_of(g.figures.begin(), g.figures.end(), [](const SpaceFigure& f) { return f.raised; });
    if (marked && playersInOrder(g) > 0) {
        if (validPlayer(g.turnOwner) && g.turnOwner != g.turnPlayer)
            fault("turnOwner " + std::to_string(g.turnOwner) + " is not the turn player");
        else if (!validPlayer(g.turnOwner) && !validPlayer(g.servedPlayer))
            fault("no turn owner and nobody served once a turn began");
    }
}

} // namespace sw
