#pragma once
#include <concepts>
#include <string>
#include <vector>

namespace sw {

struct Game;

// Joins a message: the code, then each field, each followed by "/" so the text ends with "/".
std::string composeMessage(int code, const std::vector<std::string>& fields);
// The parts of a text between the separators (an empty text is one empty part).
std::vector<std::string> splitFields(const std::string& text, char sep);
// Sends when the game socket is anything but closed; a failed send is passed over, as the game
// always did (the next snapshot brings the other computers back in step).
void sendIfConnected(Game& g, const std::string& text);
// Whether a connection is open to take a message.
bool connectionOpen(const Game& g);
// Sends the message that `build` makes; with no connection open it is not built at all.
template <typename Build>
requires std::invocable<Build&>
void sendIfConnected(Game& g, Build build) {
    if (connectionOpen(g)) sendIfConnected(g, build());
}
// True for the messages of a game action (a move, a roll, a card step): each is counted by the
// board that makes it and by every board that repeats it.
bool isGameAction(long long code);

namespace msg {
constexpr int MOVE = 0;
constexpr int SELECT = 1;
constexpr int ROLL = 2;
constexpr int ROSTER = 3;
constexpr int CANCEL = 4;
constexpr int FACEUP = 5;
constexpr int BROADCAST = 8;
constexpr int PRIVATE = 9;
constexpr int CHANGEGAME = 10;
constexpr int NUMBERSIDE = 12;
constexpr int DISCARDDROP = 13;
constexpr int DISH = 15;
constexpr int FULLSTATE = 20;
constexpr int UPDATE = 21;
// Codes the table leaves unused, so that a board that follows only the table passes over them: the
// hello with the version, the seat and its token, a board back in its seat, and the game sent to it.
constexpr int HELLO = 30;
constexpr int SEAT = 31;
constexpr int REJOIN = 32;
constexpr int GAMEFOR = 33;
} // namespace msg

} // namespace sw
