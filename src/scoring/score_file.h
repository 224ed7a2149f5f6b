#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sw {

struct Game;
struct GameState;

// The lines one saved score adds to a player's score file: the five numbers, then the result and
// the kind of game where they apply.
std::vector<std::string> finalScoreLines(const GameState& g);
// SAVE SCORES: appends the final score to a score file the user chooses.
void saveFinalScore(Game& g);
// OPEN SCORES: shows a score file under its column header.
void listScoreFile(Game& g);
// The text of that box: the header, then the file's lines as they stand.
std::string scoreListing(std::span<const std::uint8_t> bytes);

} // namespace sw
