#include "cards/deck_controls.h"

#include "cards/card_display.h"
#include "cards/piles.h"
#include "core/game.h"
#include "core/queries.h"
#include "net/snapshot.h"

#include <cstdlib>

namespace sw {

namespace {
// Clock-seeded draws practically never repeat one place for long; this many bound the search even
// for a generator that does.
constexpr int cutTries = 64;

// Over a connection the deck is cut, stepped through and given its discards back on the computer
// whose turn it is, which sends the cards: the others leave it as it is, or a change made there
// would cross the turn's next action.
bool deckHandledElsewhere(const Game& g) {
    return g.connected() && !isLocalPlayer(g, g.currentPlayer);
}

} // namespace

void cutDeck(Game& g) {
    CardState& cs = g.card;
    if (!g.card.deckCardShown || g.turnPhase == TurnPhase::DeckCut || deckHandledElsewhere(g)) return;
    const bool onBigBang =
        validPlayer(g.currentPlayer) && g.players[static_cast<std::size_t>(g.currentPlayer)].position == 0;
    const int n = cardCount(g, HOLDER_DECK);
    // A deck of one card has no other place to show.
    if (!onBigBang && (g.dieNumber == 0 || g.cardAction == CardAction::DrawAsked) && n >= 2) {
        if (cs.lastCutPos == -1) cs.lastCutPos = cs.deckPos;
        int c = 0;
        for (int tries = 0; tries < cutTries && c == 0; ++tries) {
            cs.deckPos = randomInt(g.io.random, 1, n);
            if (cs.deckPos != cs.lastCutPos) c = cardAt(g, HOLDER_DECK, cs.deckPos);
        }
        for (int place = 1; place <= n && c == 0; ++place)
            if (place != cs.lastCutPos) {
                cs.deckPos = place;
                c = cardAt(g, HOLDER_DECK, place);
            }
        cs.lookupMiss = 0;
        g.display.Image6.picture = Picture::cardFace(std::abs(valueOf(g, c)));
        g.turnPhase = TurnPhase::DeckCut;
    }
    // A cut is told even during a card jump: the others would keep another deck card.
    if (g.turnPhase == TurnPhase::DeckCut || g.cardAction != CardAction::Jump) sendGameState(g);
}

void selectCard(Game& g) {
    if (deckHandledElsewhere(g)) return;
    CardState& cs = g.card;
    const int n = cardCount(g, HOLDER_DECK);
    cs.deckPos = cs.deckPos < n + 1 ? cs.deckPos + 1 : 1;
    for (int k = 1; k <= n; ++k) {
        const int c = cardAt(g, HOLDER_DECK, k);
        if (c != 0 && g.card.cardTable[c].pilePos == cs.deckPos) {
            showCard(g, HOLDER_DECK, k);
            cs.deckPos = k;
            break;
        }
    }
    // The card on show is the one a draw takes: every board shows the same, also when the step
    // showed a card and did not run past the last place.
    sendGameState(g);
}

void flipDiscards(Game& g) {
    if (deckHandledElsewhere(g)) return;
    returnToDeck(g, HOLDER_DISCARDS);
    g.display.Image13.picture = Picture::blankStack();
    refreshCardCounts(g);
    sendGameState(g);
}

} // namespace sw
