#pragma once
#include <array>
#include <cstdint>

namespace sw {

// The journey level with its turn and card allowances, and the points of the game and its players.
struct LevelState {
    // The level: levelStep 1..6 is shown as level 7 - levelStep.
    int levelCounter = 6;
    int levelStep = 1;
    int turnsTaken = 0;
    int turnAllowance = 0;
    int cardsDrawn = 0;
    int cardAllowance = 0;
    int extraCardUnits = 0; // twice their number is added to the card allowance

    // Journeys and points, in OMS.
    int humansIn = 0; // journeys completed by players who were not avatars
    int iconsIn = 0;  // icons that have left the board
    std::int32_t karmicSynergy = 0;
    std::int32_t journeyPoints = 0; // the part of the synergy fixed at the last completed journey
    int guruMultiplier = 1;
    int winningHandSize = 5;
    int savesCount = 0; // the saves charged against the points
    std::array<std::int32_t, 4> omsBank{};
    std::array<int, 4> hyperPassFlag{};
    // The guru's reincarnation hint is given once per space reached.
    std::array<int, 57> guruHintShown{};
    friend bool operator==(const LevelState&, const LevelState&) = default;
};

} // namespace sw
