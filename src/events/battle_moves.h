#pragma once

namespace sw {

struct Game;
struct GameState;

// How the battle's pictures turn and where they go at each tick.

// The beasts' new places: the tiger follows the dragon or jumps, the dragon jumps and steps
// towards the middle of the board.
void moveBeasts(Game& g);
// Beast k (0 the dragon, 1 the tiger) turns towards the other one and is shown; a touched beast
// stays where it was slain under the slash. It roars or growls.
void drawBeast(Game& g, int k);
// The figure turns towards the enemy; the mouse pointer is the weapon until a beast is touched.
void dressFigure(Game& g);
// The figure's frame and the weapon's frame, as the enemy lies from the figure.
int figureFrame(GameState& g);
int weaponFrame(const GameState& g);

} // namespace sw
