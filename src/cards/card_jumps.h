#pragma once

namespace sw {

struct Game;
struct GameState;

// Signed distance from the raised space to the nearest space of a kind; the earlier space of the
// kind's list wins a tie; 60 for no such kind.
int muv(const GameState& g, int code);
// The turn player plays his face-up card on his own hand: the jump to its kind.
void ownCardJump(Game& g, int x);
// The turn player s plays his face-up card on t's number-side stack: t's icon jumps at once.
void passingJump(Game& g, int s, int t);
// A hypercosmic player's jump with a zero pair of number-side cards.
void pairJump(Game& g, int p);
// The "hands off" box that turns a card play down, with the reason.
void refuseHandsOff(Game& g, const char* text);

} // namespace sw
