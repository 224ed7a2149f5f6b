#pragma once
#include <string>
#include <vector>

namespace sw {

struct Game;

// The fields of a message: the text split on every "/".
std::vector<std::string> splitMessage(const std::string& text);

// One message from the game connection: the action of another computer repeated here as if this
// user had made it (without announcing it again), a state copied over this one, or the relay's list
// of connections. Unknown codes, texts that are not messages and fields that name no player, space
// or piece are passed over.
void receiveMessage(Game& g, const std::string& text);

// Once no icon walks any more: sends the state message asked for during the walk, then takes the
// messages that waited for it to end.
void takeHeldMessages(Game& g);
// A user's action over a connection while an icon walks here: the icon arrives first, as it does on
// the other boards, which take the action only once their own walk has ended; then what waited is
// taken.
void letWalkArrive(Game& g);
// A user's game action (a roll, a press or drop on the board, a card step): the walk arrives first;
// then false, and the board asks its player to wait, while another computer still has the last word
// on the turn it played (its arrival, its battle, the guru's question), so that no board starts
// the next turn before that computer's state has come. A refusal is drawn at once.
bool mayAct(Game& g);

// The game (1..4) and the first connection number before the seats (0, 5, 10, 15) of a connection
// number 1..19.
int gameNumberOf(int n);
int gameBase(int n);

} // namespace sw
