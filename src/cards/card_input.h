#pragma once
#include "core/input_types.h"

namespace sw {

struct Game;

// What the user does with the card displays. A press answers whether the drag may start.
bool deckCardPressed(Game& g);
bool discardStackPressed(Game& g);
bool pressFaceCard(Game& g, int p);
bool pressNumberStack(Game& g, int p, int button);
void deckCardDoubleClicked(Game& g);
void discardStackDoubleClicked(Game& g);
void faceCardDoubleClicked(Game& g, int p);
void numberStackDoubleClicked(Game& g, int p);
void handHovered(Game& g, int p);
// FILP DISCARDS and the card area's buttons (DRAW "deck0", DISH "deck1", CUT DECK "shuffle",
// SELECT CARD "Command4").
void addCardMenus(MenuTable& t);

// The press that picked up a card from a hand, as the other computers repeat it before the drop
// it announced: the hand's card on show is found again, as it was where the press was made.
void replayCardPress(Game& g, DragSource s);

// Drops on the card displays. The local form checks, refuses and tells the other computers; the
// remote form repeats a drop made on another computer: it sends nothing, leaves the passing jump
// and the deck card to the full state that follows, and plays even while a sound plays.
enum class DropOrigin { Local, Remote };
void discardStackDropped(Game& g, DragSource s, DropOrigin origin = DropOrigin::Local);
void faceCardDropped(Game& g, int t, DragSource s, DropOrigin origin = DropOrigin::Local);
void numberStackDropped(Game& g, int t, DragSource s, DropOrigin origin = DropOrigin::Local);

} // namespace sw
