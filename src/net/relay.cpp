#include "net/relay.h"

#include "core/game.h"
#include "core/state_vars.h"
#include "net/outbox.h"
#include "net/receive.h"

#include <optional>

namespace sw {

namespace {

constexpr int lastSlot = Relay::slotCount - 1;

// A received text as one log line shows it: long texts (a full state) are cut.
std::string echo(const std::string& text) {
    if (text.size() <= Relay::echoLimit) return text;
    return text.substr(0, Relay::echoLimit) + "...";
}

std::optional<long long> field(const std::vector<std::string>& m, std::size_t k) {
    long long n = 0;
    if (k >= m.size() || !parseInt(m[k], n)) return std::nullopt;
    return n;
}

std::size_t at(int n) {
    return static_cast<std::size_t>(n);
}

} // namespace

bool usableSlot(int n) {
    return n >= 1 && n <= lastSlot && n % 5 != 0;
}

int clientTarget(const std::string& item) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < item.size()) {
        const std::size_t end = item.find(' ', start);
        if (end != start) words.push_back(item.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    long long game = 0, seat = 0;
    if (words.size() != 4 || words[0] != "GAME" || words[2] != "Player" || !parseInt(words[1], game) ||
        !parseInt(words[3], seat) || game < 1 || game > 4 || seat < 1 || seat > 4)
        return 0;
    return static_cast<int>((game - 1) * 5 + seat);
}

bool Relay::restart(int onPort) {
    sockets_.closeListener();
    return sockets_.listen(onPort);
}

int Relay::firstFreeSlot() const {
    for (int i = 1; i <= lastSlot; ++i)
        if (usableSlot(i) && flags[at(i)] == 0) return i;
    return 1;
}

int Relay::slotForRequest() const {
    const int a = requestedGame;
    if (a < 1 || a > 4) return 0;
    for (int i = 5 * a - 5; i <= 5 * a; ++i)
        if (usableSlot(i) && flags[at(i)] == 0) return i;
    return 0;
}

void Relay::logLine(const std::string& text) {
    window.log += text + "\n";
    // The log keeps its latest lines: a long game would otherwise grow it without end.
    if (window.log.size() > logLimit) {
        const std::size_t cut = window.log.find('\n', window.log.size() - logLimit);
        window.log.erase(0, cut == std::string::npos ? window.log.size() - logLimit : cut + 1);
    }
    changed();
}

void Relay::rebuildClientList(const std::array<int, slotCount>& inUse) {
    window.clients.clear();
    window.selected.clear();
    for (int k = 1; k <= lastSlot; ++k)
        if (inUse[at(k)] == -1)
            window.clients.push_back("GAME " + std::to_string(gameNumberOf(k)) + " Player " +
                                     std::to_string(k % 5));
    changed();
}

void Relay::show(bool focusToBoard) {
    window.visible = true;
    if (onShow) onShow(focusToBoard);
    changed();
}

void Relay::closeAll(bool removeSlots) {
    if (removeSlots)
        sockets_.removeSlots();
    else
        for (int k = 1; k <= lastSlot; ++k) sockets_.close(k);
    for (int k = 1; k <= lastSlot; ++k) flags[at(k)] = 0;
    changed();
}

std::string Relay::roster(int n) const {
    std::string text = std::to_string(msg::ROSTER) + "/" + std::to_string(n);
    for (int k = 1; k <= lastSlot; ++k) text += flags[at(k)] == -1 ? "/1" : "/0";
    return text;
}

void Relay::sendRoster(int n, bool onlyInUse) {
    const std::string text = roster(n);
    for (int k = 1; k <= lastSlot; ++k)
        if ((!onlyInUse || flags[at(k)] == -1) && sockets_.isConnected(k)) sockets_.send(k, text);
}

void Relay::connectionRequest() {
    // After DISCONNECT removed the row of slots, nobody is placed until HOST makes it again.
    if (!sockets_.hasSlots()) {
        sockets_.accept(0);
        sockets_.close(0);
        return;
    }
    const int i = slotForRequest();
    if (i == 0) {
        logLine("Number of maximum clients reached ! A connection had to be refused!");
        sockets_.accept(0);
        sockets_.send(0, "Sorry, server is full!");
        sockets_.close(0);
        return;
    }
    flags[at(i)] = -1;
    sockets_.accept(i);
    logLine("A new Client with ID " + std::to_string(i) + " and IP " + sockets_.peerAddress(i) +
            " connected!");
    // The newcomer hears it too and takes i as its number.
    sendRoster(i, false);
    rebuildClientList(flags);
    requestedGame = gameNumberOf(firstFreeSlot());
}

void Relay::dataArrived(int n, const std::string& text) {
    if (!usableSlot(n)) return;
    logLine("Client " + std::to_string(n) + ": " + echo(text));
    const std::vector<std::string> m = splitMessage(text);
    const auto code = field(m, 0);
    if (code == msg::PRIVATE) {
        // By target only, across games; a message to the game master (0) stays in this log.
        const auto t = field(m, 2);
        if (t && *t != n && usableSlot(static_cast<int>(*t)) && flags[at(static_cast<int>(*t))] == -1 &&
            !sockets_.isClosed(static_cast<int>(*t)))
            sockets_.send(static_cast<int>(*t), text);
        return;
    }
    if (code == msg::CHANGEGAME) {
        if (const auto a = field(m, 1); a && *a >= 1 && *a <= 4) requestedGame = static_cast<int>(*a);
        return;
    }
    // Only the relay announces connections, and only the game master puts a player out: a client's
    // message in either form goes no further.
    if (code == msg::ROSTER) return;
    if (code == msg::BROADCAST && m.size() > 2 && m[2] == "player disconnected") return;
    const int base = gameBase(n);
    for (int k = base + 1; k <= base + 4; ++k)
        if (k != n && sockets_.isConnected(k)) sockets_.send(k, text);
}

void Relay::closed(int n) {
    if (!usableSlot(n)) return;
    flags[at(n)] = 0;
    logLine("Client " + std::to_string(n) + " (" + sockets_.peerAddress(n) + ") disconnected");
    sockets_.close(n);
    sendRoster(n, true);
    rebuildClientList(flags);
}

void Relay::masterSend(int target, const std::string& text) {
    if (!usableSlot(target)) return;
    sockets_.send(target, std::to_string(msg::BROADCAST) + "/GAME MASTER: " + text + "/" + text + "/" +
                              std::to_string(target));
    if (text == "player disconnected") {
        flags[at(target)] = 0;
        logLine("Client " + std::to_string(target) + " (" + sockets_.peerAddress(target) + ") disconnected");
    }
}

namespace {

// "GAME1 Player2: hello": who wrote it, in front of the typed text.
std::string signedText(const Game& g, const std::string& typed) {
    return "GAME" + std::to_string(gameNumberOf(g.netNumber)) + " Player" + std::to_string(g.netNumber % 5) +
           ": " + typed;
}

} // namespace

void relaySendAll(Game& g) {
    Relay& r = g.io.relay;
    const std::string typed = r.window.typed;
    if (g.netNumber < 1) {
        // The game master, whose own board is not connected, writes to every game.
        for (int k = 1; k <= lastSlot; ++k)
            if (r.sockets().isConnected(k)) r.sockets().send(k, std::to_string(msg::BROADCAST) + "/" + typed);
        return;
    }
    if (g.io.socket.isClosed()) return;
    g.io.socket.send(std::to_string(msg::BROADCAST) + "/" + signedText(g, typed));
}

void relaySend(Game& g) {
    Relay& r = g.io.relay;
    if (g.io.socket.isClosed() && r.window.clients.empty()) {
        g.io.dialogs.message("MA BELL", "NO SERVER", Buttons::OK, Answer::OK, BoxIcon::Exclamation);
        return;
    }
    int target = 0;
    if (r.window.selected.empty()) {
        if (g.io.dialogs.message("No client selected", "Do You Want To Send The Game Master A Message?",
                                 Buttons::YesNo, Answer::No, BoxIcon::None) != Answer::Yes)
            return;
    } else {
        target = clientTarget(r.window.selected);
        if (target == 0) return; // not an item of the list
    }
    const std::string typed = r.window.typed;
    if (g.netNumber > 0) {
        if (g.io.socket.isClosed()) return;
        g.io.socket.send(std::to_string(msg::PRIVATE) + "/" + signedText(g, typed) + "/" +
                         std::to_string(target));
    } else {
        r.masterSend(target, typed);
    }
    r.window.typed.clear();
    r.changed();
}

} // namespace sw
