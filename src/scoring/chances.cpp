#include "scoring/chances.h"

#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/turn_cycle.h"
#include "events/shows.h"
#include "movement/consequences.h"
#include "scoring/allowances.h"
#include "scoring/points.h"

namespace sw {

namespace {

// The three power squares of icon i: white POWER 1 uncounted turns, gray POWER 2 skipping,
// black POWER 3 moving backward. A power is granted by clearing its value and showing its square.
void grantPower(Game& g, PowerSquare power, int icon) {
    const std::size_t i = at(icon);
    switch (power) {
    case PowerSquare::White: g.turnsCount[i] = 0; break;
    case PowerSquare::Gray: g.skipLocked[i] = 0; break;
    case PowerSquare::Black: g.reverseLocked[i] = 0; break;
    }
    setPowerShown(g, icon, power, true);
}

void grantPowers(Game& g) {
    const int icon = turnIcon(g);
    if (!validPlayer(icon)) return;
    const auto whiteShown = [&] { return powerShown(g, icon, PowerSquare::White); };
    const auto grayShown = [&] { return powerShown(g, icon, PowerSquare::Gray); };
    const int level = shownLevel(g);
    // Each test sees what the tests before it granted, so one call grants the next power up.
    if (level == 6) {
        if (grayShown()) grantPower(g, PowerSquare::Black, icon);
        if (whiteShown()) grantPower(g, PowerSquare::Gray, icon);
        if (!whiteShown()) grantPower(g, PowerSquare::White, icon);
    } else if (level == 4 || level == 5) {
        if (grayShown()) grantPower(g, PowerSquare::Black, icon);
        if (!grayShown()) grantPower(g, PowerSquare::Gray, icon);
    } else if (level == 2 || level == 3) {
        grantPower(g, PowerSquare::Black, icon);
    }
}

} // namespace

void awardChances(Game& g, int s) {
    const bool beyond = g.hyperOn == 1 && g.level.iconsIn > 2 && playersInOrder(g) == 0;
    if (!beyond) {
        g.n22 = g.n43 = g.n50 = 0;
        g.z22 = g.z43 = g.z50 = 0;
    }
    if (g.entropyOn == 1) grantPowers(g);
    if (beyond) {
        afterAction(g);
        return;
    }
    if (!validSpace(s)) return;
    const int b = faceUpPlayer(g);
    auto& spaces = g.display.space;
    setInView(g, s, true);
    for (int i = 0; i < playerCount; ++i) {
        Player& p = g.players[static_cast<std::size_t>(i)];
        const bool passedBeyond = p.hyper == 1 && p.position == -1 && g.level.karmicSynergy >= 100000000;
        if (i != b && !passedBeyond) p.position = 0;
    }
    // The space numbered like the marked player is made flat, as the board always did.
    const bool markedSpace = validSpace(b);
    if (markedSpace) setRaised(g, b, false);
    for (int k = 0; k < spaceCount; ++k)
        if (k != s) setInView(g, k, false);
    setRaised(g, s, false);
    if (markedSpace && !spaces[static_cast<std::size_t>(b)].border && figureOn(g, b) != Picture::vacated() &&
        g.cardAction != CardAction::DrawAsked && g.hyperOn == 0 && g.cardsOn == 1) {
        drawIconOn(g, s, g.currentPlayer);
    }
    if (g.cardsOn == 0 || g.cardAction == CardAction::None) setRaised(g, s, true);
    if (validPlayer(g.currentPlayer))
        g.players[static_cast<std::size_t>(g.currentPlayer)].position = static_cast<std::int16_t>(s);
    showPlayerCount(g);
    for (int n : {16, 17, 18, 19, 20, 8}) g.display.Label[static_cast<std::size_t>(n)].text.clear();
    g.display.Label[lbl::prompt].text =
        playersInOrder(g) == 4 ? "POST PLAYER OR TO ROLL" : "SELECT PLAYER OR TO ROLL";
    g.display.Label[lbl::clickDie].visible = true;
    g.dieNumber = 0;
    g.rightPath = false;
    g.anthropicPlayer = -1;
    g.anthropicMark = 0;
    // The animation timer starts in the mode it has, normally the battle's introduction; the
    // positions set above stand, as the synchronisation waits for the show.
    startShow(g);
    recordPositions(g);
}

} // namespace sw
