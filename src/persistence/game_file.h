#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sw {

struct GameState;

// The game file: the window's game values one after another, without gaps, in a fixed order (the
// card points captions, the level and turn counters, the waits and powers, the points, the mode
// switch with the ADVANCE PLAYER mark, the card places on display, and the guru's stored answer
// lists). The players and the cards are in the card file beside it.

// A game file holds four captions of at most 64 KiB each and a few hundred bytes besides.
constexpr std::size_t gameFileLimit = 4 * (4 + 65535) + 4096;

// The bytes of the game file from the current values. `advanceMarker` says that the ADVANCE PLAYER
// controls are shown; `netNumber`, when given, is written after the lists.
std::vector<std::uint8_t> writeGameFile(const GameState& g, bool advanceMarker,
                                        std::optional<int> netNumber = std::nullopt);

// Reads a game file into g. False when the bytes are not one: a field runs off the end, a value is
// of a kind its field cannot hold, or bytes are left over. g is then partly written, so the reader
// reads into a copy of the game. `advanceMarker` comes back set when the file marks the ADVANCE
// PLAYER controls as shown; hyperOn gets the switch without the mark.
bool readGameFile(std::span<const std::uint8_t> bytes, GameState& g, bool& advanceMarker);

} // namespace sw
