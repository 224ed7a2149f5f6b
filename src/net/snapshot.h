#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sw {

struct Game;
struct GameState;

// The two state messages that keep the other computers' copies of the game in step: the full state
// (code 20) after a turn change, a drop, the end of a journey or level; the update (code 21) of the
// cards and the per-player values after card steps.
// Asked for while an icon walks here, either waits until it has arrived (sendDueState).
void broadcastState(Game& g);
// The state that alone tells a game action (ADVANCE PLAYER): the action is counted like any other,
// so that a state another board sent before it is older everywhere.
void broadcastActionState(Game& g);
void sendGameState(Game& g);
// The state message asked for during a walk, sent once no icon walks any more.
void sendDueState(Game& g);
// Keeps a full state, marked as a second chance, in snapshotText instead of sending it.
void takeSnapshot(Game& g);
// SENDGAME: the full state, marked as a game sent, which the other computers may load.
void sendGame(Game& g);
// The full state SENDGAME sends, as a text: the game a board back in its seat takes.
std::string sentGameText(Game& g);
// The guru's answer lists as one text: four players' lists and the asked questions, each list's
// numbers joined with ".", the lists with ",".
void collectLists(Game& g);

// A received full state or update, split into its fields (index 0 the code).
void receiveFullState(Game& g, const std::vector<std::string>& m);
void receiveUpdate(Game& g, const std::vector<std::string>& m);
// Whether a received state says that its sender is still busy with the turn it played.
bool turnGoesOn(const std::vector<std::string>& m);
// The connection number of a received state's sender, when it says.
std::optional<int> stateSenderOf(const std::vector<std::string>& m);

// The second chance: the moment kept in snapshotText is split into lastMessage and its players,
// turn values, cards and per-player values come back, then the board is drawn again. False, and
// nothing changed, when no moment is kept or it does not hold together.
bool restoreStoredMoment(Game& g);

// The names in the full state that name no value of the game, each of which would be neither sent
// nor taken; none in a sound build. Checked builds stop when the state messages are first used.
std::vector<std::string> unknownStateNames();

// Every board space is hidden, then the icons, the cards and the power squares are drawn again.
void redrawAfterState(GameState& g);

} // namespace sw
