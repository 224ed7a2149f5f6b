#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sw::sounds {

// One sound file of the game: its name without ".WAV" and how it is made.
struct Piece {
    std::string name;
    std::function<std::vector<std::int16_t>()> make;
};

// Every sound the game plays: the music of the spaces and the shows, and the beasts' cries.
const std::vector<Piece>& pieces();

} // namespace sw::sounds
