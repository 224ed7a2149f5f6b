#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace sw {

// One of the forty number cards. The fields keep this order and these widths: saved games write a
// card this way and the full game state carries it so.
struct Card {
    std::int16_t id = 0;
    std::int16_t value = 0;
    std::int16_t pilePos = 0; // 1-based place in its holder's pile
    std::int16_t holder = 0;  // a player 0..3, HOLDER_DECK or HOLDER_DISCARDS
    std::int16_t side = 0;    // 0 face side up, 1 number side up
    std::int16_t shown = 0;   // 1 for the card displayed on top of its pile
    friend bool operator==(const Card&, const Card&) = default;
};

constexpr int HOLDER_DECK = 6;
constexpr int HOLDER_DISCARDS = 13;
constexpr int deckSize = 40;

inline bool validHolder(int h) {
    return (h >= 0 && h < 4) || h == HOLDER_DECK || h == HOLDER_DISCARDS;
}
inline bool validCard(int c) {
    return c >= 1 && c <= deckSize;
}

// The value of card i (1..40) as the deck is made: four zeros and two of every other -9..9.
constexpr int dealtValue(int i) {
    const int g = (i - 1) / 10;
    const int r = (i - 1) % 10;
    return (g + r) % 2 == 0 ? r : -r;
}

// The forty cards, indexed 1..40 as the rules name them. Cards are never made or lost, only moved.
// A new table holds them all in the deck in table order, face side up.
struct CardTable {
    CardTable() {
        for (int i = 1; i <= deckSize; ++i) {
            Card& c = (*this)[i];
            c.id = static_cast<std::int16_t>(i + 1);
            c.value = static_cast<std::int16_t>(dealtValue(i));
            c.pilePos = static_cast<std::int16_t>(i);
            c.holder = HOLDER_DECK;
        }
    }
    std::array<Card, deckSize> cards{};
    // Callers check the index with validCard first; a bad one stops at `at`.
    Card& operator[](int c) { return cards.at(static_cast<std::size_t>(c - 1)); }
    const Card& operator[](int c) const { return cards.at(static_cast<std::size_t>(c - 1)); }
    friend bool operator==(const CardTable&, const CardTable&) = default;
};

// The card table and the card-step values of the board window.
struct CardState {
    CardTable cardTable{};
    std::array<int, 4> shownPos{0, 0, 0, 0}; // per player, the place of the card on display
    int deckPos = 0;                         // the deck card on display (the cut card)
    int discardPos = 0;                      // the discard on display
    int lastCutPos = -1;                     // the deck place shown before the cut or the draw; -1 none
    int lookupMiss = 0;                      // -1 when the last lookup found no card
    bool deckCardShown = false;              // the deck card is on show, to be cut or drawn from
    bool discardStackShown = false;          // the discard stack is on show, to be drawn from or discarded on
    std::array<std::optional<int>, 4> faceShown{};   // per player, the face-up card's kind; none: blank
    std::array<std::optional<int>, 4> numberShown{}; // per player, the number atop the stack; none: blank
    std::array<int, 4> pointsShown{};                // per player, the points its CARD POINTS caption shows

    int discardOffered = 0; // a green space offered a discard
    int otherParty = 0;     // the other player of the last face-up or number-side drop
    int dragFaceValue = 0;  // face value of the face-up card being dragged

    int zeroTestResult = 0; // 0 when the last card tested made zero
    int cardMatchMove = 0;  // a card jump of distance 0, read by the landing
    int cardMatchTurn = 0;  // no card is drawn leaving the Big Bang until the turn changes
    friend bool operator==(const CardState&, const CardState&) = default;
};

} // namespace sw
