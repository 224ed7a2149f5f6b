#pragma once
#include <string>

namespace sw {

// The turn cycle. The rules end their actions with these steps; they are defined in
// play/turn_cycle.cpp, since they reach into every subsystem.

struct Game;
struct GameState;

// The after-action routine: passes the turn when `advanceTurn` is 1, marks the new turn player,
// resets the per-move state, refreshes the status area and runs the waiting countdowns.
void afterAction(Game& g);
// The same routine at the end of a card step, here or repeated from another computer: over a
// connection a battle it brings on is another computer's to fight, and this board waits for it.
void afterCardStep(Game& g);
// The same routine for an action that arrived from another computer.
void afterRemoteAction(Game& g);
// The routine for a full state taken from another computer. The state already holds what the
// sender's own routine did (the turn passed or not, the waits counted, the die, the card step and
// the points of the moment): those are taken as they came, and only the board is brought up to it.
void afterStateTaken(Game& g);
// Every shown space with the picture of the turn player's space is raised, the rest lowered; the
// turn icon and its face-up card are the only raised ones of their rows.
void raiseTurnPlayer(Game& g);
// The ADVANCE PLAYER and SELECT CARD buttons with the anthropic player's number, the icon count
// and the small board image beside them, shown or hidden together.
void showAdvanceControls(GameState& g, bool show);
// The level, turns, cards and hyper captions for `currentPlayer`. With the rules, a hypercosmic
// current player also turns every other player's card jump back into cards; a state taken from
// another computer already holds that, and a pointer resting on a board over a connection changes
// nothing the other boards share.
enum class StatusRefresh { WithRules, CaptionsOnly };
void refreshStatus(Game& g, StatusRefresh how = StatusRefresh::WithRules);
// WithRules in a game on one computer, CaptionsOnly over a connection: for the pointer's refreshes.
StatusRefresh pointerRefresh(const Game& g);

// A journey completed at least once makes an avatar.
bool isAvatar(const GameState& g, int i);
// "AVATAR", "BODHISATTVA" or "HUMAN"; later matches win.
std::string standingText(const GameState& g, int i, int hyper);
// name'S / KARMIC INNERGY / n OMS
std::string innergyText(const GameState& g, int i);

} // namespace sw
