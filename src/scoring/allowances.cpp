/*
 * Derives the shown level, the turn and card allowances, and their captions from the level fields
 * of GameState. recomputeAllowances writes the captions only after both allowances are updated, so
 * the captions show the new numbers.
 */
#include "scoring/allowances.h"

#include "core/game_state.h"
#include "core/labels.h"
#include "core/queries.h"

namespace sw {

int shownLevel(const GameState& g) {
    // levelStep rises as the shown level falls: step 1 shows 6 and step 6 shows 1.
    return 7 - g.level.levelStep;
}

int participants(const GameState& g) {
    return g.level.humansIn + playersInOrder(g);
}

void recomputeTurnAllowance(GameState& g) {
    const int s = g.level.levelStep;
    // With 3 participants at step 1, the allowance is 2*3*1*12 = 72, less the turns already taken.
    g.level.turnAllowance = 2 * participants(g) * s * (13 - s) - g.level.turnsTaken;
}

void recomputeCardAllowance(GameState& g) {
    // With 2 extra card units, 3 participants and step 2, the allowance is 4 + 12 = 16 cards.
    g.level.cardAllowance = 2 * g.level.extraCardUnits + 2 * participants(g) * g.level.levelStep;
}

void recomputeAllowances(GameState& g) {
    recomputeCardAllowance(g);
    recomputeTurnAllowance(g);
    g.display.Label[lbl::turns].text = turnsCaption(g);
    if (g.cardsOn == 1) g.display.Label[lbl::cardsMode].text = cardsCaption(g);
}

std::string levelCaption(const GameState& g) {
    return "LEVEL " + std::to_string(shownLevel(g));
}

std::string turnsCaption(const GameState& g) {
    return "TURNS " + std::to_string(g.level.turnAllowance) + " " + std::to_string(g.level.turnsTaken);
}

std::string cardsCaption(const GameState& g) {
    return "CARDS " + std::to_string(g.level.cardAllowance - g.level.cardsDrawn) + " " +
           std::to_string(g.level.cardsDrawn);
}

} // namespace sw
