#pragma once
#include "core/input_types.h"

#include <optional>
#include <string>
#include <vector>

namespace sw {

struct Game;
struct GameState;

// The host name CONNECT and HOST offer: this computer, where a player who hosts for himself and a
// second window on the same machine find the relay.
inline constexpr const char* defaultHostName = "localhost";
// Pages the help browser opens: how to forward a port on a router, and this computer's public
// address.
inline constexpr const char* portForwardingPage = "https://portforward.com/";
inline constexpr const char* publicAddressPage = "https://api.ipify.org/";

// What CONNECT and HOST take: "host", or "host:port" with a port from 1 to 65535 (an IPv6 address
// with a port in brackets, "[::1]:5432"). Nothing when the port is not one.
struct HostAndPort {
    std::string host;
    int port = 0;
};
std::optional<HostAndPort> splitHostPort(const std::string& text, int defaultPort);

// The board takes the seat the relay gave it: a guest, unless it hosts.
void takeSeat(GameState& g);

// The game connection closed and the relay's connections with it, the labels back to a guest's;
// DISCONNECT without the new client list. The game master's "player disconnected" calls it.
void dropConnection(Game& g);
// The chat window comes up beside the board.
void showRelayWindow(Game& g);
// The game connection ended without this board asking (the host or the network is gone): the
// board goes on as a local game, and says so.
void connectionLost(Game& g);
// Another computer of this game (connection n) left: the chat window says whose icons it played.
void noticeLeaver(Game& g, int n);

// A BROADCAST or PRIVATE that reached this board window.
void receiveChat(Game& g, int code, const std::vector<std::string>& m);

// INSTRUCTIONS, HOST, CONNECT, DISCONNECT, CHANGE GAME, GET MY IP and INSTANT MESSAGE.
void addNetMenus(MenuTable& t);
// SEND GAME.
void addSendGameMenu(MenuTable& t);

} // namespace sw
