#pragma once

namespace sw {

struct Game;

// The turn markers and the status area of a game just opened: the player of the turn slot raised
// with its space and face-up card, the prompts, the counts and the captions of its switches.
// Nothing while nobody is in the game.
void restoreTurnDisplay(Game& g);

// The player of the turn slot becomes the turn player and the current player and is the one marked:
// its icon, its face-up card and the space it stands on raised, every other one flat.
void markTurnSlotPlayer(Game& g);

} // namespace sw
