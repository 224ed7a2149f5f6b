#pragma once
#include <string>

namespace sw {

struct GameState;

// The journey level as the players see it: 6 at the start, 1 the last.
int shownLevel(const GameState& g);
// Who the allowances count: the humans already through and the players in the order.
int participants(const GameState& g);

void recomputeTurnAllowance(GameState& g);
void recomputeCardAllowance(GameState& g);
// Both allowances, then the turns caption, and the cards caption while cards are on.
void recomputeAllowances(GameState& g);

// The status captions of the level, the turns and the cards.
std::string levelCaption(const GameState& g);
std::string turnsCaption(const GameState& g);
std::string cardsCaption(const GameState& g);

} // namespace sw
