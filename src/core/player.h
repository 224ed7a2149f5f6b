#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace sw {

// One icon's record. The fields keep this order and these widths: saved games store them and
// network snapshots carry them in exactly this order.
struct Player {
    // The player's own mode flags (ENTROPY, CARDS, JUMP, HYPER), 1 on; hocuspocus makes them the
    // board's current ones.
    std::int16_t entropy = 1;
    std::int16_t cards = 0;
    std::int16_t jump = 1;
    std::int16_t hyper = 0;
    std::string name;               // the icon's name (PRINCE, PRINCESS, KING, QUEEN)
    std::int16_t position = 0;      // 0 the Big Bang (or not on the board), -1 the realm beyond
    std::int16_t orderPos = 0;      // slot in the order of play, 0 not joined
    std::int32_t karmicInnergy = 0; // the player's points in OMS
    std::int16_t spare20 = 0;       // cleared when the hand is emptied; otherwise only passed on
    std::int16_t spare22 = 0;       // never read by the rules; only passed on
    std::int16_t turnsUsed = 0;     // the counted turns of the journey, by which the innergy is shared
    std::int16_t owner = -1;        // netNumber of the computer that plays the icon
    std::int16_t companion = 0;     // 0 tiger, 1 dragon
    std::int16_t journey = 0;       // the number of the player's journey; 0 before the first starts
    friend bool operator==(const Player&, const Player&) = default;
};

constexpr int playerCount = 4;
constexpr int spaceCount = 57;
constexpr int lastSpace = 56;

inline bool validPlayer(int i) {
    return i >= 0 && i < playerCount;
}
inline bool validSpace(int s) {
    return s >= 0 && s <= lastSpace;
}
// The array index of a number already known to be in range (a player, a space, a connection).
inline std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace sw
