#pragma once

namespace sw {

struct Game;

// The First-Three-Minutes chances for a player that reached space s without ending its journey:
// the powers of the level for the turn icon, then the board cleared for a fresh start from s.
void awardChances(Game& g, int s);

} // namespace sw
