#include "net/relay.h"

#include "core/game.h"
#include "net/fields.h"
#include "net/hello.h"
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
    std::string shown = Relay::clipped(text);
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

// A hello as the log shows it: the seat token it carries, if any, only by its first digits.
std::string withoutToken(const std::string& text) {
    const std::string hello = std::to_string(msg::HELLO) + "/";
    if (text.rfind(hello, 0) != 0) return text;
    std::vector<std::string> m = splitMessage(text);
    if (m.size() > 2 && !m[2].empty()) m[2] = tokenHint(m[2]);
    return joinFields(m);
}

} // namespace

std::string Relay::clipped(const std::string& text) {
    return text.size() <= echoLimit ? text : text.substr(0, echoLimit) + "...";
}

bool usableSlot(int n) {
    return n >= 1 && n <= lastSlot && n % 5 != 0;
}

std::string chatSignature(int n) {
    return "GAME" + std::to_string(gameNumberOf(n)) + " Player" + std::to_string(n % 5) + ": ";
}

bool speaksForAnother(const std::vector<std::string>& m, int n) {
    const auto code = numberField(m, 0);
    const auto k = code ? senderField(*code) : std::nullopt;
    if (!k) return false;
    // A field that is no number is passed over by the receivers, like a missing one.
    const auto sender = numberField(m, *k);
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
    const auto game = numberField(words, 1, 1, 4), seat = numberField(words, 3, 1, 4);
    if (words.size() != 4 || words[0] != "GAME" || words[2] != "Player" || !game || !seat) return 0;
    return (*game - 1) * 5 + *seat;
}

bool Relay::restart(int onPort) {
    sockets_.closeListener();
    return sockets_.listen(onPort);
}

int Relay::firstFreeSlot() const {
    for (int i = 1; i <= lastSlot; ++i)
        if (usableSlot(i) && flags[at(i)] == 0 && !seats_.kept(i)) return i;
    return 1;
}

int Relay::freeSeatIn(int game) const {
    if (game < 1 || game > 4) return 0;
    for (int i = 5 * game - 5; i <= 5 * game; ++i)
        if (usableSlot(i) && flags[at(i)] == 0 && !seats_.kept(i)) return i;
    return 0;
}

int Relay::slotForRequest() const {
    return freeSeatIn(requestedGame);
}

const std::string& Relay::tokenOf(int n) const {
    static const std::string none;
    return usableSlot(n) ? tokens_[at(n)] : none;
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
    for (int k = 1; k <= lastSlot; ++k) {
        flags[at(k)] = 0;
        placedByChange_[at(k)] = false;
        tokens_[at(k)].clear();
        gameFrom_[at(k)] = 0;
        heldFor_[at(k)].clear();
        heldBytes_[at(k)] = 0;
    }
    seats_.clear();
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
    case CutReason::Version:
        return "Sorry, you were cut off: this server speaks version " + std::to_string(protocolVersion) +
               " of the game's messages!";
    }
    return {};
}

void Relay::cutOff(int n, CutReason why, const std::string& detail) {
    if (!usableSlot(n) || flags[at(n)] != -1) return;
    static constexpr const char* reasons[] = {"did not read what it was sent",
                                              "sent too many messages",
                                              "sent no message",
                                              "was silent for too long",
                                              "sent a message that was too long",
                                              "speaks another version of the game's messages"};
    logLine("Client " + std::to_string(n) + " (" + sockets_.peerAddress(n) + ") cut off: it " +
            (detail.empty() ? reasons[static_cast<int>(why)] : detail));
    // A board that could not keep up, or only paused, may come back to its seat; one that broke the
    // rules may not.
    leave(n, why == CutReason::Backlog || why == CutReason::Idle);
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
    placedByChange_[at(n)] = false;
    gameFrom_[at(n)] = 0;
    heldFor_[at(n)].clear();
    heldBytes_[at(n)] = 0;
    sendRoster(n, true);
    rebuildClientList(flags);
    // A board that waited for the game from this one asks the next.
    for (int w = 1; w <= lastSlot; ++w)
        if (gameFrom_[at(w)] == n && flags[at(w)] == -1) askForGame(w);
    cutOverfull();
}

void Relay::connectionRequest() {
    // After DISCONNECT removed the row of slots, nobody is placed until HOST makes it again.
    if (!sockets_.hasSlots()) {
        sockets_.accept(0);
        sockets_.close(0);
        return;
    }
    expireSeats();
    if (clock_) {
        const std::string from = sockets_.requestAddress();
        const auto arrival = arrivals_.take(from, clock_->now(), limits);
        if (arrival == ArrivalMeter::Arrival::FirstRefused)
            logLine("Connections from " + from + " turned away: it connects too often");
        if (arrival != ArrivalMeter::Arrival::Welcome) {
            // A peer that comes back as fast as it can would keep the relay busy at the door alone.
            sockets_.pauseRequests();
            sockets_.accept(0);
            sockets_.send(0, "Sorry, too many connections from your address!");
            sockets_.close(0);
            return;
        }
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
    // The relay's hello comes first: a board that follows only the message table passes over it.
    sendTo(i, helloText(""));
    // The newcomer hears it too and takes i as its number.
    sendRoster(i, false);
    rebuildClientList(flags);
    placedByChange_[at(i)] = changeAsked_;
    changeAsked_ = false;
    requestedGame = gameNumberOf(firstFreeSlot());
    cutOverfull();
}

void Relay::dataArrived(int n, const std::string& text) {
    if (!usableSlot(n) || flags[at(n)] != -1) return;
    if (clock_ && !meters_[at(n)].take(clock_->now(), text.size() + 1, limits)) {
        cutOff(n, CutReason::Flood);
        return;
    }
    logLine("Client " + std::to_string(n) + ": " + echo(withoutToken(text)));
    std::vector<std::string> m = splitMessage(text);
    const auto code = numberField(m, 0);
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
        const auto t = numberField(m, 2, 1, lastSlot);
        if (t && *t != n && usableSlot(*t) && flags[at(*t)] == -1 && !sockets_.isClosed(*t))
            sendTo(*t, joinFields(m));
        return;
    }
    if (code == msg::CHANGEGAME) {
        const auto a = numberField(m, 1, 1, 4);
        if (!a) return;
        // A board with a token is placed in the game it asked for when it comes back, and nobody else
        // is; a board that never said hello only has the next connection to go by.
        if (!tokens_[at(n)].empty())
            seats_.wantGame(tokens_[at(n)], *a, heldUntil());
        else {
            requestedGame = *a;
            changeAsked_ = true;
        }
        return;
    }
    if (code == msg::HELLO) {
        hello(n, m);
        return;
    }
    if (code == msg::GAMEFOR) {
        gameFor(n, m, text);
        return;
    }
    // Only the relay announces connections, seats and returns, and only the game master puts a
    // player out: a client's message in any of these forms goes no further.
    if (code == msg::ROSTER || code == msg::SEAT || code == msg::REJOIN) return;
    if (code == msg::BROADCAST && m.size() > 2 && m[2] == "player disconnected") return;
    if (speaksForAnother(m, n)) {
        logLine("Client " + std::to_string(n) + " refused: it spoke for another connection");
        return;
    }
    const std::string out = code == msg::BROADCAST ? joinFields(m) : text;
    const int base = gameBase(n);
    for (int k = base + 1; k <= base + 4; ++k) {
        if (k == n || !sockets_.isConnected(k)) continue;
        if (const int from = gameFrom_[at(k)]; from != 0 && code != msg::BROADCAST) {
            // What the board that sends k its game says before it is in that game already.
            if (from != n) hold(k, out);
            continue;
        }
        sendTo(k, out);
    }
}

SeatBook::Until Relay::heldUntil() const {
    if (!clock_) return std::nullopt;
    return clock_->now() + limits.seatHeld;
}

void Relay::expireSeats() {
    if (clock_) seats_.expire(clock_->now());
}

void Relay::leave(int n, bool keep) {
    std::string& token = tokens_[at(n)];
    if (keep && !token.empty() && !seats_.wantsGame(token)) seats_.keepSeat(token, n, heldUntil());
    token.clear();
}

void Relay::refuse(int n) {
    logLine("Number of maximum clients reached ! A connection had to be refused!");
    sockets_.send(n, "Sorry, server is full!");
    sockets_.close(n);
    release(n);
}

void Relay::hello(int n, const std::vector<std::string>& m) {
    if (!sameVersion(m)) {
        cutOff(n, CutReason::Version,
               "speaks version " + versionShown(m) + " of the game's messages, this server version " +
                   std::to_string(protocolVersion));
        return;
    }
    if (!tokens_[at(n)].empty()) return; // one hello per connection
    const std::string shown = m.size() > 2 && validToken(m[2]) ? m[2] : std::string();
    expireSeats();
    const auto claim = shown.empty() ? std::nullopt : seats_.claim(shown);
    int seat = n;
    bool back = false;
    if (claim && claim->seat != 0 && (claim->seat == n || flags[at(claim->seat)] == 0)) {
        seat = claim->seat;
        back = true;
    } else if (claim && claim->game != 0 && claim->game != gameNumberOf(n)) {
        seat = freeSeatIn(claim->game);
        if (seat == 0) {
            refuse(n); // the game asked for is full, as it would be for any newcomer
            return;
        }
    } else if (!claim && placedByChange_[at(n)]) {
        // A board that never said hello asked for the game this one was put in: this board goes where
        // it would have gone, and the request waits for the next connection, maybe the asker's.
        const int free = freeSeatIn(gameNumberOf(firstFreeSlot()));
        if (free != 0 && gameNumberOf(free) != gameNumberOf(n)) {
            requestedGame = gameNumberOf(n);
            changeAsked_ = true;
            seat = free;
        }
    }
    placedByChange_[at(n)] = false;
    const std::string token = claim ? shown : newToken(*secrets_);
    if (seat != n) moveConnection(n, seat);
    tokens_[at(seat)] = token;
    sendTo(seat, seatText(seat, token));
    if (back) {
        logLine("Client " + std::to_string(seat) + " is back in its seat (token " + tokenHint(token) + ")");
        askForGame(seat);
    } else {
        logLine("Client " + std::to_string(seat) + " holds seat token " + tokenHint(token));
    }
    cutOverfull();
}

void Relay::moveConnection(int from, int to) {
    sockets_.move(from, to);
    flags[at(from)] = 0;
    flags[at(to)] = -1;
    meters_[at(to)] = meters_[at(from)];
    logLine("Client " + std::to_string(from) + " goes on as " + std::to_string(to));
    sendRoster(to, true);
    rebuildClientList(flags);
}

void Relay::askForGame(int w) {
    heldFor_[at(w)].clear();
    heldBytes_[at(w)] = 0;
    int from = 0;
    const int base = gameBase(w);
    for (int k = base + 1; k <= base + 4 && from == 0; ++k)
        if (k != w && flags[at(k)] == -1 && !tokens_[at(k)].empty() && sockets_.isConnected(k)) from = k;
    gameFrom_[at(w)] = from;
    const std::string text = rejoinText(w, from);
    for (int k = base + 1; k <= base + 4; ++k)
        if (flags[at(k)] == -1 && sockets_.isConnected(k)) sendTo(k, text);
}

void Relay::hold(int w, const std::string& text) {
    heldFor_[at(w)].push_back(text);
    heldBytes_[at(w)] += text.size();
    // A game that does not come is not waited for without end: w gets what waited, and plays on.
    if (heldBytes_[at(w)] > limits.writeBacklog) {
        logLine("Client " + std::to_string(w) + " no longer waits for its game");
        sendTo(w, rejoinText(w, 0));
        endWait(w);
    }
}

void Relay::endWait(int w) {
    gameFrom_[at(w)] = 0;
    std::deque<std::string> held;
    held.swap(heldFor_[at(w)]);
    heldBytes_[at(w)] = 0;
    for (const std::string& text : held) sendTo(w, text);
}

void Relay::gameFor(int n, const std::vector<std::string>& m, const std::string& text) {
    const auto t = numberField(m, 1, 1, lastSlot);
    const int w = t && usableSlot(*t) ? *t : 0;
    if (w == 0 || flags[at(w)] != -1 || gameFrom_[at(w)] != n || m.size() < 3 ||
        m[2] != std::to_string(msg::FULLSTATE)) {
        logLine("Client " + std::to_string(n) + " refused: it sent a game nobody waits for");
        return;
    }
    sendTo(w, text);
    endWait(w);
}

void Relay::closed(int n) {
    if (!usableSlot(n)) return;
    // A board whose connection ends without its asking for another game may come back to its seat.
    leave(n, flags[at(n)] == -1);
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
    expireSeats();
    const auto now = clock_->now();
    arrivals_.forget(now, limits);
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
        leave(target, false); // a player put out has no seat kept for him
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
