#pragma once
#include "core/board.h"
#include "core/input_types.h"

#include <string_view>

namespace sw {

struct Game;

// Mouse pressed on board space s with button 1 (left) or 2 (right); true when the drag begins.
bool pressSpace(Game& g, int s, int button);
void dragOverSpace(Game& g, int s, DragSource source, DragState state);
// A drag passes over icon i in the players' area.
void dragOverIcon(Game& g, int i, DragState state);
// The pointer rests on icon i, in the players' area or on the board space that shows it.
void hoverIcon(Game& g, int i, bool inPlayersArea);
// The travel rule for a move of n from s in this game: reflected at 4 when the space under test is
// above 3 and no card jump moves the icon, mirrored at 43 when the card player is the anthropic one.
Travel moveTravel(const Game& g, int s, int n, int reflectTest);
// The departure rule of the space the icon leaves, applied to dieNumber.
void departureRules(Game& g, int s);
// Shows target t and reports that the drag of space s may begin.
bool highlightAndDrag(Game& g, int s, int t);
// The drop steps shared by the local drop and its replay (from the deck-card notice on).
void dropSteps(Game& g, int d, DragSource source, bool remote);
// A press and a drop made on another computer. The press reports true when it handed the turn on
// by itself (a wait, or the Big Bang held with a low number): that move has no drop.
bool replayPress(Game& g, int s, int button);
void replayDrop(Game& g, int d, int sourceIndex, std::string_view sourceName);

} // namespace sw
