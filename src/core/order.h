#pragma once

namespace sw {

struct GameState;

// The order of play: slots 1..N, slot k held by the player whose orderPos is k.
bool slotTaken(const GameState& g, int k);
int playerInSlot(const GameState& g, int k); // 4 when nobody holds slot k
int slotPlayer(const GameState& g);
// The player of the slot before the turn slot (the last slot before slot 1): the one who has just
// moved; 4 when nobody holds it.
int previousPlayer(const GameState& g);
void joinOrder(GameState& g, int p);
void leaveOrder(GameState& g);
void nextSlot(GameState& g);

} // namespace sw
