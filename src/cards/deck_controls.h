#pragma once

namespace sw {

struct Game;

// CUT DECK: shows a different deck card, which the next draw takes; once per draw.
void cutDeck(Game& g);
// SELECT CARD: steps the deck card on by one place, and past the last place to none.
void selectCard(Game& g);
// FILP DISCARDS: the discard stack goes back under the deck.
void flipDiscards(Game& g);

} // namespace sw
