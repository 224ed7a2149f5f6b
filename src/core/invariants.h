#pragma once
#include <string>
#include <vector>

namespace sw {

// Defined in play/invariants.cpp, which gathers every subsystem's own checks; the turn's are in
// movement/turn_invariants.cpp.

struct GameState;

// What is wrong with the state, one line per fault; empty when the state holds together.
std::vector<std::string> inconsistencies(const GameState& g);
// The order of play: slots 1..N each held by one player, and a turn slot while anybody is in it.
void orderInconsistencies(const GameState& g, std::vector<std::string>& faults);
// The turn and the move: spaces, counters and the turn marker.
void turnInconsistencies(const GameState& g, std::vector<std::string>& faults);
// The turns still to wait in intergalactic space and the worm hole, and the turns they began with.
void waitInconsistencies(const GameState& g, std::vector<std::string>& faults);
// What a state taken from outside (a message, a saved game) may not hold: values the rules use to
// find a player, a space, a card or a level outside their tables. A state that holds one is not
// taken.
std::vector<std::string> receivedStateFaults(const GameState& g);
// Writes every fault to standard error and ends the program when the state does not hold
// together: the checked builds call it after every handled event, so that play stops at the event
// that broke the game instead of somewhere later.
void stopIfInconsistent(const GameState& g);
inline bool isConsistent(const GameState& g) {
    return inconsistencies(g).empty();
}

} // namespace sw
