#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// Where a relay listens, and where a board connects, when no other port is given.
inline constexpr int relayPort = 5432;

// This board's part in a game over the network, as HOST, CONNECT and the relay's answers leave it.
// The connection labels are drawn from it; the scenarios name it by its number.
enum class NetRole {
    Local = 0,   // no connection asked for and no seat given: the board plays alone
    Joining = 1, // CONNECT or CHANGE GAME asked the relay for a seat that has not come yet
    Guest = 2,   // seated in a game at the relay
    Host = 3,    // hosts the relay, and plays in its game once seated there
};

constexpr int codeOf(NetRole r) {
    return static_cast<int>(r);
}

// The role a number names; nothing for a number that names none.
constexpr std::optional<NetRole> netRoleOf(long long n) {
    if (n < 0 || n > 3) return std::nullopt;
    return static_cast<NetRole>(n);
}

// A board that hosts the relay or holds a seat in one of its games.
constexpr bool inRelayGame(NetRole r) {
    return r == NetRole::Guest || r == NetRole::Host;
}

// The network side of the board window: the state messages and the last message received.
struct NetState {
    static constexpr int stateSize = 451;
    // The elements of the full-state and update messages; an element keeps what the last message
    // that filled it put there.
    std::array<std::string, stateSize> stateArray{};
    std::vector<std::string> lastMessage; // the fields of the last message received
    // Which connection numbers the relay has in use (-1 in use, 0 free), by number 0..20.
    std::array<int, 21> slotConnected{};
    static constexpr int remotePort = relayPort; // the relay's port the game connection goes to
    std::string hostAddress;                     // the host last typed at CONNECT or HOST
    int hostPort = remotePort;                   // and its port ("host:port"; 5432 when none was typed)
    std::string listsText;                       // the guru's answer lists as a full state carries them
    std::string snapshotText;                    // a full state kept for the second chance
    int storeSnapshot = 0;                       // 1: the full state is kept in snapshotText instead of sent
    // Messages that came while an icon walked here, taken in order once it has arrived; past the
    // limit the walk ends at once.
    std::deque<std::string> held;
    bool takingHeld = false; // while the waiting messages are taken
    // A state message asked for while an icon walked here (20 the full state, 21 the update): it is
    // built and sent once the icon has arrived, so that it shows where the icon stands.
    int stateDue = 0;
    // The game actions (moves, rolls, card steps) this board has made or repeated since it joined.
    // Every board of a game sees the same actions in the same order, so the boards count alike; a
    // state message carries the count of its sender, and one whose sender knew of fewer actions than
    // this board is older than what the board already did.
    long long actionsSeen = 0;
    // The state this board holds: the count of actions its sender knew, its number and its sender's
    // connection number; and the highest state number this board has sent or seen.
    long long stateKnown = 0;
    long long stateVersion = 0;
    int stateSender = 0;
    long long versionClock = 0;
    // Another computer moved an icon along the board, or said in a state that its turn goes on (its
    // battle or the guru's question after it): that computer has the last word on the turn it
    // played, and no game action starts here until a state of its says it is done.
    bool moverWordDue = false;
    // The connection number of the computer whose word is awaited (0: whichever speaks next). A
    // state from another computer, busy with a turn of its own or done with one long past, does not
    // speak for the mover.
    int wordDueFrom = 0;
    // A card step ended here in the turn of this board's player who moved before: the others wait
    // for this board's state, which leaves once the companion's battle (if one is fought here) is
    // over, and at once where none is.
    bool turnWordOwed = false;
    static constexpr std::size_t heldLimit = 256;
    // The relay's token for this board's seat, and the relay ("host:port") that gave it: it is shown
    // to that relay only, to come back to the seat after a lost connection.
    std::string seatToken;
    std::string tokenServer;
    // Back in its seat, this board waits for the game another board of its game sends it; while it
    // takes that game, the question a sent game asks is not asked.
    bool awaitingGame = false;
    bool takeSentGame = false;
    // This board's part in a networked game; the connection labels show it.
    NetRole role = NetRole::Local;
    friend bool operator==(const NetState&, const NetState&) = default;
};

} // namespace sw
