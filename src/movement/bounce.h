#pragma once

namespace sw {

struct Game;
struct GameState;

// The mover arrives on a, the icon standing there is bounced to p and inherits p's penalties.
void jumpOnExchange(Game& g, int a, int p);
// The first player, by index, standing on a; 4 when nobody does.
int playerAt(const GameState& g, int a);
// Player k's face-up card becomes the raised one: the card step serves k from now on.
void raiseFaceUpCard(GameState& g, int k);

} // namespace sw
