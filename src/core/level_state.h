#pragma once
#include <array>
#include <cstdint>

namespace sw {

// The journey level with its turn and card allowances, and the points of the game and its players.
struct LevelState {
    // The level: levelStep 1..6 is shown as level 7 - levelStep; levelCounter is the step the next
    // level change counts on from (it follows 1..6 round).
    int levelCounter = 6;
    int levelStep = 1;
    int turnsTaken = 0;     // the counted turns so far
    int turnAllowance = 0;  // the turns still allowed (TURNS)
    int cardsDrawn = 0;     // the cards out of the deck: in the hands and on the discard stack
    int cardAllowance = 0;  // the cards allowed out of the deck (CARDS shows what is left)
    int extraCardUnits = 0; // twice their number is added to the card allowance

    // Journeys and points, in OMS.
    int humansIn = 0; // journeys completed by players who were not avatars
    int iconsIn = 0;  // icons that have left the board
    std::int32_t karmicSynergy = 0;
    std::int32_t journeyPoints = 0; // the part of the synergy fixed at the last completed journey
    int guruMultiplier = 1;  // 2 (10 at a celebration) while a right answer to the guru adds its innergy
    int winningHandSize = 5; // the cards of a winning hand
    int savesCount = 0;      // the saves charged against the points
    // Per player, the OMS in the bank; the innergy adds its share of the way travelled to them.
    std::array<std::int32_t, 4> omsBank{};
    // Per player, 1 after a hypercosmic journey ended without a winning hand: a right press on the
    // hand is a pair jump.
    std::array<int, 4> hyperPassFlag{};
    // The guru's reincarnation hint is given once per space reached.
    std::array<int, 57> guruHintShown{};
    // The hypercosmic game goes on in imaginary spacetime once its universe died: the points stand
    // still and the level is checked no more.
    bool imaginarySpacetime = false;
    friend bool operator==(const LevelState&, const LevelState&) = default;
};

} // namespace sw
