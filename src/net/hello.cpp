/*
 * Handles a board's opening exchange with the relay: the hello with the message version and an
 * optional seat token, the seat the relay assigns, notices of a seat retaken, and the game sent to
 * a returning board. connectionMade offers the stored token only when it is well formed and came
 * from the relay now in use. receiveSeat stores the connection number and token, and receiveRejoin
 * either notes whether a game will follow for this board or, for another seat of its game, lets
 * the named sender reply with GAMEFOR. receiveGameFor applies that game only while one is awaited.
 */
#include "net/hello.h"

#include "core/game.h"
#include "net/fields.h"
#include "net/hosting.h"
#include "net/outbox.h"
#include "net/receive.h"
#include "net/relay.h"
#include "net/snapshot.h"
#include "ports/secrets.h"

#include <algorithm>
#include <optional>

namespace sw {

namespace {

// Field k as a connection number the relay gives a board.
std::optional<int> connectionNumber(const std::vector<std::string>& m, std::size_t k) {
    // Numbers start at 1 and must be usable slots; 0 only appears in a rejoin's sender field,
    // where it means nobody.
    const auto n = numberField(m, k, 1, Relay::slotCount - 1);
    if (!n || !usableSlot(*n)) return std::nullopt;
    return n;
}

// The relay this board connects to, as the token remembers it.
std::string server(const Game& g) {
    // Compared with tokenServer so a token is offered only to the host and port that issued it.
    return g.net.hostAddress + ":" + std::to_string(g.net.hostPort);
}

std::string seatName(int n) {
    // The player is n % 5: e.g. n 7 names Player2 of game gameNumberOf(7).
    return "GAME" + std::to_string(gameNumberOf(n)) + " Player" + std::to_string(n % 5);
}

} // namespace

std::string newToken(Secrets& secrets) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string token;
    while (token.size() < tokenLength) {
        // Each 32-bit draw yields eight hex digits, lowest four bits first, so four draws fill the
        // 32 characters.
        std::uint32_t v = secrets.draw();
        for (int k = 0; k < 8; ++k, v >>= 4) token += digits[v & 0xf];
    }
    return token;
}

bool validToken(const std::string& token) {
    // Only lowercase hex passes, as newToken writes it.
    return token.size() == tokenLength && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string tokenHint(const std::string& token) {
    // A token shorter than four characters comes back whole, with the dots.
    return token.substr(0, 4) + "...";
}

std::string helloText(const std::string& token) {
    return composeMessage(msg::HELLO, token.empty()
                                          ? std::vector<std::string>{std::to_string(protocolVersion)}
                                          : std::vector<std::string>{std::to_string(protocolVersion), token});
}

bool sameVersion(const std::vector<std::string>& hello) {
    const auto v = numberField(hello, 1);
    return v && *v == protocolVersion;
}

std::string versionShown(const std::vector<std::string>& hello) {
    // A missing field, or one over nine characters, is shown as "?" without parsing.
    if (hello.size() < 2 || hello[1].size() > 9) return "?";
    const auto v = numberField(hello, 1);
    return v ? std::to_string(*v) : "?";
}

std::string seatText(int n, const std::string& token) {
    return composeMessage(msg::SEAT, {std::to_string(n), token});
}

std::string rejoinText(int n, int sender) {
    return composeMessage(msg::REJOIN, {std::to_string(n), std::to_string(sender)});
}

void connectionMade(Game& g) {
    const bool ours = validToken(g.net.seatToken) && g.net.tokenServer == server(g);
    sendIfConnected(g, helloText(ours ? g.net.seatToken : ""));
}

void receiveHello(Game& g, const std::vector<std::string>& m) {
    // A matching version needs no answer; any other hello, including one with no number, drops the
    // connection.
    if (sameVersion(m)) return;
    // Nothing more is taken from a relay that speaks another version: the board plays on alone.
    dropConnection(g);
    g.io.dialogs.message("CONNECTION NOTICE",
                         "THE SERVER SPEAKS VERSION " + versionShown(m) +
                             " OF THE GAME'S MESSAGES AND THIS GAME SPEAKS VERSION " +
                             std::to_string(protocolVersion) +
                             ": THEY CANNOT PLAY TOGETHER.\nTHIS BOARD GOES ON AS A LOCAL GAME.",
                         Buttons::OK, Answer::OK, BoxIcon::Exclamation);
}

void receiveSeat(Game& g, const std::vector<std::string>& m) {
    const auto n = connectionNumber(m, 1);
    // A seat with a bad number or token is ignored whole, so the previous seat stays.
    if (!n || m.size() < 3 || !validToken(m[2])) return;
    g.netNumber = *n;
    g.net.seatToken = m[2];
    g.net.tokenServer = server(g);
    g.display.lblConnected.text = "PLAYER" + std::to_string(*n % 5) + " CONNECTED";
    g.display.lblhosting.text = "GAME" + std::to_string(gameNumberOf(*n));
    takeSeat(g);
}

void receiveRejoin(Game& g, const std::vector<std::string>& m) {
    const auto n = connectionNumber(m, 1);
    // The board that sends the game, 0 when none does.
    const auto sender = numberField(m, 2, 0, Relay::slotCount - 1);
    if (!n || !sender || (*sender != 0 && !usableSlot(*sender))) return;
    // A notice about this board's own seat only says whether a game will follow.
    if (*n == g.netNumber) {
        g.net.awaitingGame = *sender != 0;
        return;
    }
    // Other seats matter only to a seated board in the same game.
    if (g.netNumber <= 0 || gameNumberOf(*n) != gameNumberOf(g.netNumber)) return;
    g.io.relay.logLine(seatName(*n) + " IS BACK");
    showRelayWindow(g);
    // One board of the game, the one the relay names, sends the game as it stands here.
    if (*sender == g.netNumber)
        sendIfConnected(g, std::to_string(msg::GAMEFOR) + "/" + std::to_string(*n) + "/" + sentGameText(g));
}

void receiveGameFor(Game& g, const std::vector<std::string>& m) {
    const auto n = connectionNumber(m, 1);
    // A game is taken only when it is addressed to this seat, awaited, and carried as a full
    // state.
    if (!n || *n != g.netNumber || !g.net.awaitingGame || m.size() < 3 ||
        m[2] != std::to_string(msg::FULLSTATE))
        return;
    // Cleared before the state is applied, so a second copy is refused.
    g.net.awaitingGame = false;
    // The game of the board's own seat: taken as a sent game, without asking.
    g.net.takeSentGame = true;
    // The message from field 2 on is the full-state message; takeSentGame holds only for this
    // call.
    receiveFullState(g, std::vector<std::string>(m.begin() + 2, m.end()));
    g.net.takeSentGame = false;
}

} // namespace sw
