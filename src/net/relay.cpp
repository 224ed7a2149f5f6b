#include "net/relay.h"

#include "core/game.h"
#include "core/state_vars.h"
#include "net/outbox.h"
#include "net/receive.h"

#include <algorithm>
#include <optional>

namespace sw {

namespace {

constexpr int lastSlot = Relay::slotCount - 1;

bool controlByte(char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
}

// A received text as one log line shows it: long texts (a full state) are cut, and control bytes
// (which could move a terminal's cursor or colour the headless relay's log) show as "?".
std::string echo(const std::string& text) {
    std::string shown = text.size() <= Relay::echoLimit ? text : text.substr(0, Relay::echoLimit) + "...";
    for (char& c : shown)
        if (controlByte(c)) c = '?';
    return shown;
}

// The field that names the sender of a game message, for the codes that carry one.
std::optional<std::size_t> senderField(long long code) {
    switch (code) {
    case msg::MOVE:
    case msg::ROLL:
    case msg::FACEUP:
    case msg::NUMBERSIDE:
    case msg::DISCARDDROP: return 6;
    case msg::SELECT: return 2;
    default: return std::nullopt;
    }
}

std::string joinFields(const std::vector<std::string>& m) {
    std::string text;
    for (std::size_t k = 0; k < m.size(); ++k) text += (k ? "/" : "") + m[k];
    return text;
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

std::string chatSignature(int n) {
    return "GAME" + std::to_string(gameNumberOf(n)) + " Player" + std::to_string(n % 5) + ": ";
}

bool speaksForAnother(const std::vector<std::string>& m, int n) {
    const auto code = field(m, 0);
    const auto k = code ? senderField(*code) : std::nullopt;
    if (!k) return false;
    // A field that is no number is passed over by the receivers, like a missing one.
    const auto sender = field(m, *k);
    return sender && *sender != n;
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
    window.logAppended += text.size() + 1;
    // The log keeps its latest lines: a long game would otherwise grow it without end. It is cut
    // back by a quarter at a time, so that a busy relay does not move the whole log for every line.
    if (window.log.size() > logLimit + logLimit / 4) {
        const std::size_t cut = window.log.find('\n', window.log.size() - logLimit);
        window.log.erase(0, cut == std::string::npos ? window.log.size() - logLimit : cut + 1);
    }
    if (onLog) onLog(text);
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
        if ((!onlyInUse || flags[at(k)] == -1) && sockets_.isConnected(k)) sendTo(k, text);
}

void Relay::sendTo(int k, const std::string& text) {
    sockets_.send(k, text);
    if (usableSlot(k) && sockets_.backlog(k) > limits.writeBacklog &&
        std::find(overfull_.begin(), overfull_.end(), k) == overfull_.end())
        overfull_.push_back(k);
}

void Relay::cutOverfull() {
    // Each cut tells the others with a roster, which may leave another peer over its backlog.
    while (!overfull_.empty()) {
        const int k = overfull_.front();
        overfull_.erase(overfull_.begin());
        if (flags[at(k)] == -1) cutOff(k, CutReason::Backlog);
    }
}

std::string Relay::cutText(CutReason why) {
    switch (why) {
    case CutReason::Backlog: return "Sorry, you were cut off: you did not read what the server sent!";
    case CutReason::Flood: return "Sorry, you were cut off: too many messages!";
    case CutReason::NoMessage: return "Sorry, you were cut off: you sent no message!";
    case CutReason::Idle: return "Sorry, you were cut off: silent for too long!";
    case CutReason::TooLong: return "Sorry, you were cut off: a message was too long!";
    }
    return {};
}

void Relay::cutOff(int n, CutReason why) {
    if (!usableSlot(n) || flags[at(n)] != -1) return;
    static constexpr const char* reasons[] = {"did not read what it was sent", "sent too many messages",
                                              "sent no message", "was silent for too long",
                                              "sent a message that was too long"};
    logLine("Client " + std::to_string(n) + " (" + sockets_.peerAddress(n) + ") cut off: it " +
            reasons[static_cast<int>(why)]);
    if (why == CutReason::Backlog) {
        // Nothing more would reach a peer that does not read: what waits for it is thrown away.
        sockets_.abort(n);
    } else {
        sockets_.send(n, cutText(why));
        sockets_.close(n);
    }
    release(n);
}

void Relay::release(int n) {
    flags[at(n)] = 0;
    sendRoster(n, true);
    rebuildClientList(flags);
    cutOverfull();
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
    if (clock_) meters_[at(i)].start(clock_->now());
    logLine("A new Client with ID " + std::to_string(i) + " and IP " + sockets_.peerAddress(i) +
            " connected!");
    // The newcomer hears it too and takes i as its number.
    sendRoster(i, false);
    rebuildClientList(flags);
    requestedGame = gameNumberOf(firstFreeSlot());
    cutOverfull();
}

void Relay::dataArrived(int n, const std::string& text) {
    if (!usableSlot(n) || flags[at(n)] != -1) return;
    if (clock_ && !meters_[at(n)].take(clock_->now(), text.size() + 1, limits)) {
        cutOff(n, CutReason::Flood);
        return;
    }
    logLine("Client " + std::to_string(n) + ": " + echo(text));
    std::vector<std::string> m = splitMessage(text);
    const auto code = field(m, 0);
    // Text that is no message (no code in front, or bytes that no typed text holds) goes no further.
    if (!code || std::any_of(text.begin(), text.end(), controlByte)) return;
    meters_[at(n)].valid();
    forward(n, text, *code, m);
    cutOverfull();
}

void Relay::forward(int n, const std::string& text, long long code, std::vector<std::string>& m) {
    // Chat is signed with the sender's game and seat: nobody writes as another, or as the game
    // master, whose lines the relay writes itself.
    if ((code == msg::BROADCAST || code == msg::PRIVATE) && m.size() > 1) {
        const std::string signature = chatSignature(n);
        if (m[1].rfind(signature, 0) != 0) m[1] = signature + m[1];
    }
    if (code == msg::PRIVATE) {
        // By target only, across games; a message to the game master (0) stays in this log.
        const auto t = field(m, 2);
        if (t && *t != n && usableSlot(static_cast<int>(*t)) && flags[at(static_cast<int>(*t))] == -1 &&
            !sockets_.isClosed(static_cast<int>(*t)))
            sendTo(static_cast<int>(*t), joinFields(m));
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
    if (speaksForAnother(m, n)) {
        logLine("Client " + std::to_string(n) + " refused: it spoke for another connection");
        return;
    }
    const std::string out = code == msg::BROADCAST ? joinFields(m) : text;
    const int base = gameBase(n);
    for (int k = base + 1; k <= base + 4; ++k)
        if (k != n && sockets_.isConnected(k)) sendTo(k, out);
}

void Relay::closed(int n) {
    if (!usableSlot(n)) return;
    flags[at(n)] = 0;
    logLine("Client " + std::to_string(n) + " (" + sockets_.peerAddress(n) + ") disconnected");
    sockets_.close(n);
    release(n);
}

void Relay::heard(int n) {
    if (clock_ && usableSlot(n) && flags[at(n)] == -1) meters_[at(n)].heard(clock_->now());
}

void Relay::lineTooLong(int n) {
    cutOff(n, CutReason::TooLong);
}

void Relay::tick() {
    if (!clock_) return;
    const auto now = clock_->now();
    for (int k = 1; k <= lastSlot; ++k) {
        CutReason why{};
        if (usableSlot(k) && flags[at(k)] == -1 && meters_[at(k)].due(now, limits, why)) cutOff(k, why);
    }
    cutOverfull();
}

void Relay::masterSend(int target, const std::string& text) {
    if (!usableSlot(target)) return;
    sendTo(target, std::to_string(msg::BROADCAST) + "/GAME MASTER: " + text + "/" + text + "/" +
                       std::to_string(target));
    if (text == "player disconnected") {
        flags[at(target)] = 0;
        logLine("Client " + std::to_string(target) + " (" + sockets_.peerAddress(target) + ") disconnected");
    }
    cutOverfull();
}

void Relay::masterSendAll(const std::string& text) {
    for (int k = 1; k <= lastSlot; ++k)
        if (sockets_.isConnected(k)) sendTo(k, std::to_string(msg::BROADCAST) + "/" + text);
    cutOverfull();
}

namespace {

// "GAME1 Player2: hello": who wrote it, in front of the typed text.
std::string signedText(const Game& g, const std::string& typed) {
    return chatSignature(g.netNumber) + typed;
}

} // namespace

void relaySendAll(Game& g) {
    Relay& r = g.io.relay;
    const std::string typed = r.window.typed;
    if (g.netNumber < 1) {
        // The game master, whose own board is not connected, writes to every game.
        r.masterSendAll(typed);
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
