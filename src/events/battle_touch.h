#pragma once

namespace sw {

struct Game;

// The pointer touches beast k (0 the dragon, 1 the tiger): the first touch of a battle slays it.
void touchBeast(Game& g, int k);
// The player who has just moved wins or loses the base points by the beast slain.
void fightOutcome(Game& g);
// Beast k's tooltip takes one of its ten likes.
void likesTip(Game& g, int k);
// The pointer moves over the board picture at (x, y) of its own units: the figure follows it.
void leadFigure(Game& g, int x, int y);
// The pointer moves over the figure.
void hoverFigure(Game& g);

} // namespace sw
