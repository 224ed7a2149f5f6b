#pragma once
#include "scoring/high_scores.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace sw {

struct Game;

// start.dat: the ten score slots, then the ten name slots, each a typed value.
std::vector<std::uint8_t> encodeStartFile(const HighScoreTable& t);
// The slots of a start.dat, checked whole: twenty values of the kinds a slot may hold and nothing
// after them. Nothing when the file is short or damaged.
std::optional<HighScoreTable> decodeStartFile(std::span<const std::uint8_t> bytes);

std::filesystem::path startFilePath(const Game& g);
// Program start: reads start.dat from the user's data folder (a missing one is an empty table), lists
// the slots and writes them straight back. A damaged file is set aside and the user told once.
void loadHighScores(Game& g);
// Writes the slots to start.dat; a failure is reported with a box.
void storeHighScores(Game& g);
// Program end: the offer to list the score, then the slots are written.
void endProgram(Game& g);

} // namespace sw
