#pragma once
#include "net/hello.h"
#include "net/relay_limits.h"
#include "net/seat_book.h"
#include "ports/clock.h"
#include "ports/relay_sockets.h"
#include "ports/secrets.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace sw {

struct Game;

// The relay window's controls as the relay fills them; the window draws them and hands back what
// the user typed and chose.
struct RelayWindowModel {
    std::string log;                  // only appended to
    std::uint64_t logAppended = 0;    // characters ever appended: the window draws only the new ones
    std::vector<std::string> clients; // "GAME 2 Player 3" for connection 8
    std::string selected;             // the chosen client, empty when none
    std::string typed = "The Universe Is And One!";
    bool visible = false;
    static constexpr const char* clientsHint = "DISCONNECT AND  RECONNECT TO PROPAGATE LIST!";
    static constexpr const char* typedHint = "TYPE COSMIC COMMUNICATION HERE!";
};

// The relay ("Starweft Connections"): on the hosting computer it places each connection in one of
// four games and passes every message to the other computers of the sender's game; on every
// computer its window is the chat window.
class Relay {
  public:
    static constexpr int slotCount = 21;   // connection numbers 0..20
    static constexpr int port = relayPort; // where the host listens
    static constexpr std::size_t logLimit = 64 * 1024;
    static constexpr std::size_t echoLimit = 300; // network text shown in one log line
    // A network text as one log line shows it: past echoLimit it is cut and ends in "...".
    static std::string clipped(const std::string& text);

    explicit Relay(RelaySockets& sockets) : sockets_(sockets) {}

    // -1 for a connection number in use, 0 for a free one.
    std::array<int, slotCount> flags{};
    int requestedGame = 1; // the game the next accepted connection may join
    RelayWindowModel window;
    // The window draws itself again; it comes up (and, when asked, gives the focus back to the
    // board window).
    std::function<void()> onChanged;
    std::function<void(bool focusToBoard)> onShow;
    // Each log line as it is written (the headless relay prints them).
    std::function<void(const std::string&)> onLog;
    // What each connection may ask of the relay. The limits measured in time act only while the
    // relay has a clock: the platform gives it one, games joined in memory at full speed have none.
    RelayLimits limits;
    void setClock(const Clock* clock) { clock_ = clock; }
    // Where the seat tokens come from: the system's unpredictable numbers unless a test says.
    void setSecrets(Secrets* secrets) { secrets_ = secrets ? secrets : &systemSecrets_; }
    // The seats kept for boards that are away, and the games boards asked for.
    const SeatBook& seats() const { return seats_; }
    // The seat token of the board on connection n; empty when it never said hello.
    const std::string& tokenOf(int n) const;

    RelaySockets& sockets() { return sockets_; }

    // Stops listening, then listens on the port again; false when that fails.
    bool restart(int onPort);
    bool createSlots() { return sockets_.createSlots(); }
    int firstFreeSlot() const;
    int slotForRequest() const;
    void logLine(const std::string& text);
    void rebuildClientList(const std::array<int, slotCount>& inUse);
    void show(bool focusToBoard);
    // Every accepted connection closed and every slot free; with removeSlots the row of slots goes
    // too, and nobody is placed until it is made again.
    void closeAll(bool removeSlots);
    // Code 3: the connection that joined or left, then one flag per connection number 1..20.
    std::string roster(int n) const;

    // The platform's events.
    void connectionRequest();
    void dataArrived(int n, const std::string& text);
    void closed(int n);
    // Bytes came on slot n that make no whole line yet.
    void heard(int n);
    // A line on slot n grew past the cap.
    void lineTooLong(int n);
    // About once a second: connections that stayed silent past their time are cut off.
    void tick();

    // Connection n is cut off: a log line (the reason, or `detail` in its place), a text that tells
    // its peer why, then the close; the others hear of it as of any leaver.
    void cutOff(int n, CutReason why, const std::string& detail = {});
    // The text a cut connection is sent; no message code, so a game window passes over it.
    static std::string cutText(CutReason why);

    // The game master's broadcast to one connection, as "&Send" makes it.
    void masterSend(int target, const std::string& text);
    // The game master's "Send &all": to every connection of every game.
    void masterSendAll(const std::string& text);

    void changed() const {
        if (onChanged) onChanged();
    }

  private:
    void sendRoster(int n, bool onlyInUse);
    // Sends on slot k; a connection whose peer leaves too much unread is noted, to be cut off once
    // the event in hand is done.
    void sendTo(int k, const std::string& text);
    void cutOverfull();
    // Slot n is free again; the others hear of it.
    void release(int n);
    void forward(int n, const std::string& text, long long code, std::vector<std::string>& m);
    // The board's hello: its version is checked, and with the token it shows it comes back to its
    // seat, or goes to the game it asked for; every board that says hello holds a token.
    void hello(int n, const std::vector<std::string>& m);
    void refuse(int n);
    // Connection `from` goes on as `to`; one roster tells everyone.
    void moveConnection(int from, int to);
    int freeSeatIn(int game) const;
    // The token of the board on n is put away: with keep, its seat waits for it.
    void leave(int n, bool keep);
    SeatBook::Until heldUntil() const;
    void expireSeats();
    // The board on w is back: the lowest other board of its game that said hello sends it the game;
    // until then what the others send is held for w (what that board sends is in the game already).
    void askForGame(int w);
    void hold(int w, const std::string& text);
    // The game has come (or will not): w gets what was held for it, in order.
    void endWait(int w);
    void gameFor(int n, const std::vector<std::string>& m, const std::string& text);
    RelaySockets& sockets_;
    const Clock* clock_ = nullptr;
    SystemSecrets systemSecrets_;
    Secrets* secrets_ = &systemSecrets_;
    std::array<ConnectionMeter, slotCount> meters_{};
    ArrivalMeter arrivals_;
    std::vector<int> overfull_;                   // connections past the write cap, to be cut off
    std::array<std::string, slotCount> tokens_{}; // the seat token each connection got at its hello
    SeatBook seats_;
    std::array<int, slotCount> gameFrom_{}; // the board that sends w its game, 0 when w waits for none
    // The requested game was set by a board without a hello, and the connection was placed by it.
    bool changeAsked_ = false;
    std::array<bool, slotCount> placedByChange_{};
    // The messages held back for a board that waits for its game, and their size in bytes.
    std::array<std::deque<std::string>, slotCount> heldFor_{};
    std::array<std::size_t, slotCount> heldBytes_{};
};

// A connection number 1..20 that the relay may use: never a multiple of five.
bool usableSlot(int n);
// The connection number a client list item ("GAME 3 Player 4") names; 0 when it names none.
int clientTarget(const std::string& item);
// "GAME1 Player2: ": who wrote a chat line, as connection 2 signs it.
std::string chatSignature(int n);
// True when a game message names another connection than n as its sender.
bool speaksForAnother(const std::vector<std::string>& m, int n);

// The window's two buttons, on the computer whose board window this is.
void relaySendAll(Game& g);
void relaySend(Game& g);

} // namespace sw
