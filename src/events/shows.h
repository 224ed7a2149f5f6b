#pragma once

namespace sw {

struct Game;

// The animation timer (Timer3) zooms a picture over the board: the battle's introduction (mode 0),
// a celebration (mode 1) or the whirl (mode 3). A caller sets the mode, the tune, the hold, the
// steps and, where it chooses one, the picture, and then starts the show.
void startShow(Game& g);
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
