#pragma once
#include "core/net_state.h"

#include <string>
#include <vector>

namespace sw {

struct Game;
class Secrets;

// The version of the game's messages this program speaks. Two programs that speak different
// versions do not play together: each side says its version first, and a difference is refused.
inline constexpr int protocolVersion = 1;

// A seat token: 32 lowercase hexadecimal digits (128 bits) from the unpredictable source.
inline constexpr std::size_t tokenLength = 32;
std::string newToken(Secrets& secrets);
bool validToken(const std::string& token);
// The first four digits, for log lines: a token is never written out whole.
std::string tokenHint(const std::string& token);

// The first line each side sends: "30/VERSION/", and from a board that holds a seat token of this
// relay "30/VERSION/TOKEN/".
std::string helloText(const std::string& token);
bool sameVersion(const std::vector<std::string>& hello);
// The version a hello names, fit to show ("?" when it is no number of a few digits).
std::string versionShown(const std::vector<std::string>& hello);
// "31/N/TOKEN/": the relay tells a board its connection number and its seat token.
std::string seatText(int n, const std::string& token);
// "32/N/S/": connection N is back in its seat, and the board on connection S sends it the game
// (0: nobody will).
std::string rejoinText(int n, int sender);

// The board's side. The game connection is made: this board says hello first.
void connectionMade(Game& g);
// The relay's hello, seat, rejoin notice, and the game sent to this board on its return.
void receiveHello(Game& g, const std::vector<std::string>& m);
void receiveSeat(Game& g, const std::vector<std::string>& m);
void receiveRejoin(Game& g, const std::vector<std::string>& m);
void receiveGameFor(Game& g, const std::vector<std::string>& m);

} // namespace sw
