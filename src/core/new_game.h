#pragma once

namespace sw {

// A new game and the entry into it. Defined in play/new_game.cpp, since it starts every subsystem.

struct Game;
struct GameState;

// The fresh board texts, pictures and hints of a newly loaded board window.
void initialiseDisplay(GameState& g);
// Everything a freshly loaded board window does to its game: the state's own starting values,
// then the subsystems' starts.
void initialiseGame(Game& g);

enum class NewGameOutcome { FreshWindow, KeptOpen };
// NEW GAME: a local game starts afresh (the window is replaced); a hosted or connected game
// stays open with its powers and cards reset.
NewGameOutcome newGame(Game& g);

// An icon pressed in the players' area. True when the icon may be dragged.
bool pickUpIcon(Game& g, int i);
// Icon i dropped on the Big Bang; `local` is false when another computer made the move.
void enterBigBang(Game& g, int i, bool local = true);
// "ARE YOU A NEW PLAYER?" and the choice of companion.
void newPlayerDialogue(Game& g, int i);
// The pointer over the order-of-play picture: a wait that is over becomes "TRY AGAIN!".
void hoverOrderImage(Game& g);
// The order-of-play picture's hint: how to cast for the order, or the questions once it is set.
void refreshOrderHint(GameState& g);

} // namespace sw
