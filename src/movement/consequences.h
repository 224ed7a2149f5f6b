#pragma once

namespace sw {

struct Game;

enum class JumpStage { Press, Drop, Immediate };

// The rules of the space a dropped move starts from and the one it reaches.
void dropRules(Game& g, int p);
// The rules of a card jump from p, at the press, at the drop, or at once for a card played on
// another player.
void cardJumpRules(Game& g, int p, JumpStage stage);
// The landing of a dropped move from p; the left and right landings differ in two small points.
void landLeft(Game& g, int p);
void landRight(Game& g, int p);
// The exchange of places when the landing space holds another icon (the mover is drawn on
// `landing`, the bounced icon on p).
void jumpOnLanding(Game& g, int landing, int p);
// Back to the Big Bang.
void infiniteLoop(Game& g);
// Moves player's icon at once from s by dieNumber (a card played on another player).
void cardMove(Game& g, int s, int player);
// The waiting countdowns run at the start of each turn.
void countdown22(Game& g);
void countdown43(Game& g);
void countdown50(Game& g);
// Draws icon on space, facing backward for a backward move.
void drawIconOn(Game& g, int space, int icon);

// The card steps a coloured space asks for.
void askToDraw(Game& g);
void offerDiscard(Game& g);
// Whether the player of the raised face-up card holds a card.
bool holdsCards(Game& g);
// The last to land on an anthropic space takes the state; landing again gives it up.
void anthropicToggle(Game& g);

} // namespace sw
