#pragma once

namespace sw {

struct Game;
struct GameState;

// The animation timer (Timer3) zooms a picture over the board: the battle's introduction (mode 0),
// a celebration (mode 1) or the whirl (mode 3). A caller sets the mode, the tune, the hold, the
// steps and, where it chooses one, the picture, and then starts the show.
void startShow(Game& g);
// A show (or a battle's introduction) begins or ends: the animation timer runs while it does.
void switchShow(Game& g, bool on);
// A celebration (mode 1) zooming in `steps` steps and resting `holdMs` at full size, to its tune; the
// picture is the one the zoom finds for the game as it stands.
void setUpCelebration(Game& g, int holdMs, int steps, const char* tune);
// The synergy passed a billion and its show has not been seen yet.
bool billionDue(const GameState& g);
// The show of the billion: a celebration with its own picture.
void setUpBillionShow(Game& g);
// The first activation with nobody in the order of play.
void startOpeningShow(Game& g);
// The turn change from another computer once the synergy passed a billion, until that show has
// been seen.
void startBillionShowIfDue(Game& g);
// One tick of the animation timer.
void animationTick(Game& g);
// A click on a show picture: the picture shrinks back at once and the show ends at the next tick.
void clickShowPicture(Game& g, int k);

} // namespace sw
