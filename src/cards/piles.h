#pragma once
#include "core/card_state.h"
#include "core/player.h"

#include <array>
#include <cstdint>

namespace sw {

struct Game;
struct GameState;

// The two piles of a player's hand: the face-up cards and the number-side cards share one sequence
// of places, each side being the subsequence of its cards.
enum class Pile { Face = 0, Number = 1 };

// Every card back into the deck in table order, and a deck card drawn at random for display.
void deal(Game& g);

int cardCount(const GameState& g, int h);
int faceCount(const GameState& g, int h);
int numberCount(const GameState& g, int h);
int cardPoints(const GameState& g, int h);
// The number-side points of every player's hand, each as cardPoints gives it, in one look at the
// cards.
std::array<int, playerCount> handPoints(const GameState& g);
// The card at a place of h's pile, 0 when none; a miss leaves lookupMiss at -1.
int cardAt(GameState& g, int h, int place);
// The card at a place without touching lookupMiss, 0 when none.
int findCard(const GameState& g, int h, int place);

// A holder's pile taken in one look at the cards, for a walk over its places: card(place) is the
// card findCard finds there, and count() the pile's size. It holds while no card moves.
class PileIndex {
  public:
    PileIndex(const GameState& g, int h);
    int count() const { return count_; }
    int card(int place) const {
        if (place >= 1 && place <= deckSize) return byPlace_[static_cast<std::size_t>(place)];
        return findCard(g_, h_, place);
    }

  private:
    const GameState& g_;
    int h_;
    int count_ = 0;
    std::array<std::int8_t, deckSize + 1> byPlace_{};
};
void closeGap(GameState& g, int h, int place);
void openGap(GameState& g, int h, int place);
void clampShownPos(GameState& g, int p);
// The card on display for a player or the discard stack, 0 when none.
int shownCard(GameState& g, int h);
void markShown(GameState& g, int h, int c);
void findShown(GameState& g, Pile pile, int p);
int nextNumberCard(GameState& g, int p);
int prevNumberCard(GameState& g, int p);
// Sum of the two number-side cards after the shown one, cyclic; 1 when p holds fewer than two.
int nextPairSum(GameState& g, int p);
// The card a player's shown place holds goes into the pile of `to`, just after its shown place.
void moveShownCard(GameState& g, int to, int from);
// Puts card c into the pile of player p just after p's shown place and shows it there.
void insertAfterShown(GameState& g, int p, int c);
void returnToDeck(GameState& g, int h);
// The value of a card, 0 for no card.
int valueOf(const GameState& g, int c);

} // namespace sw
