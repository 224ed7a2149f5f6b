#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace sw {

// The saved game's own values in the board window.
struct SaveState {
    // The game file chosen last; after a freeze the freezer's name without its ".dat".
    std::string gameFileName;
    // The saves the user asked for that were written whole, and the game file of the last one: the
    // window tells the player each time.
    int savesWritten = 0;
    std::string savedTo;
    // The CARD POINTS captions as they were taken at the last save or open.
    std::array<std::string, 4> pointsCaption{};
    // The guru's answer lists as a saved game and the full state keep them: each list from its first
    // element, ended by a 0 when it is shorter than its table. What follows that 0 means nothing.
    static constexpr std::size_t storedAnswers = 10;
    static constexpr std::size_t storedQuestions = 42;
    std::array<std::array<std::int16_t, storedAnswers>, 4> storedCorrectAnswers{};
    std::array<std::int16_t, storedQuestions> storedAskedQuestions{};
    friend bool operator==(const SaveState&, const SaveState&) = default;
};

} // namespace sw
