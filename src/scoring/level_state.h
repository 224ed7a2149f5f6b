#pragma once

namespace sw {

// Levels, allowances, points and the high-score table.
struct LevelState {
    int cardsDrawn = 0; // cards outside the deck, recounted whenever the card counts are shown
};

} // namespace sw
