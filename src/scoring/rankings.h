#pragma once
#include <string>

namespace sw {

struct Game;
struct GameState;

// The ranking a journey earns at the shown level with `iconsIn` icons in; empty when that number
// of icons names no ranking.
std::string rankingText(const GameState& g, int iconsIn);
// The box at the end of a journey, then the closing show.
void showRanking(Game& g, int iconsIn);
// The show values after a ranking: the one-billion show, the whirl of the last traveller, or the
// celebration.
void setUpClosingShow(Game& g);
// COSMIC RANKING: the four boxes that explain the rankings.
void showRankingHelp(Game& g);

} // namespace sw
