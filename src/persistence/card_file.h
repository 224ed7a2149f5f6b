#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sw {

struct GameState;

// The card file beside a game file: fifty records of 128 bytes, each value at the start of a record
// of its own: the four card places on display, the deck and discard places, the four player records
// and the forty cards in table order. The bytes after a value up to the next record are filler.
constexpr std::size_t cardRecordSize = 128;
constexpr std::size_t cardRecordCount = 50;
constexpr std::size_t cardFileSize = cardRecordSize * cardRecordCount;

std::vector<std::uint8_t> writeCardFile(const GameState& g);
// Reads a card file into g. False when a record does not hold its value or the length is not that
// of a card file (a file may end just after its last card). g is then partly written, so the reader
// reads into a copy of the game.
bool readCardFile(std::span<const std::uint8_t> bytes, GameState& g);

} // namespace sw
