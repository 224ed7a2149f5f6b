/*
 * Keeps the card piles as a flat table: each of the forty cards records its holder and a 1-based
 * place, and a pile is every card sharing a holder. Moves keep a pile's places contiguous by
 * closing the gap in the old pile and opening one in the new. The per-player shownPos in CardState
 * names the place on display, and markShown and findShown keep it in step with each card's shown
 * flag. Every lookup scans the table; PileIndex takes one scan for a whole walk and goes stale
 * once a card moves, while cardAt and stepNumberCard also write the shared lookupMiss flag.
 */
#include "cards/piles.h"

#include "cards/card_display.h"
#include "core/game.h"

#include <cstdlib>

namespace sw {

// A fresh CardTable puts every card back in the deck in table order, face side up, so the deck's
// count is 40 and the cut card's place is drawn by randomInt between 1 and 40. Places start at 1,
// so the zeroed player and discard places show nothing until they are set.
void deal(Game& g) {
    CardState& cs = g.card;
    cs.cardTable = CardTable{};
    cs.deckPos = randomInt(g.io.random, 1, cardCount(g, HOLDER_DECK));
    cs.shownPos = {0, 0, 0, 0};
    cs.discardPos = 0;
    showCard(g, HOLDER_DECK, cs.deckPos);
}

int cardCount(const GameState& g, int h) {
    int n = 0;
    for (const Card& c : g.card.cardTable.cards) n += c.holder == h;
    return n;
}

int faceCount(const GameState& g, int h) {
    int n = 0;
    for (const Card& c : g.card.cardTable.cards) n += c.holder == h && c.side == 0;
    return n;
}

int numberCount(const GameState& g, int h) {
    return cardCount(g, h) - faceCount(g, h);
}

int cardPoints(const GameState& g, int h) {
    int sum = 0;
    for (const Card& c : g.card.cardTable.cards)
        if (c.holder == h && c.side == 1) sum += c.value;
    return sum;
}

std::array<int, playerCount> handPoints(const GameState& g) {
    std::array<int, playerCount> sum{};
    for (const Card& c : g.card.cardTable.cards)
        if (validPlayer(c.holder) && c.side == 1) sum[at(c.holder)] += c.value;
    return sum;
}

// The scan runs in table order, so if two cards of h ever share a place, the lower index wins;
// place 0 or an unused place gives 0.
int findCard(const GameState& g, int h, int place) {
    for (int i = 1; i <= deckSize; ++i) {
        const Card& c = g.card.cardTable[i];
        if (c.holder == h && c.pilePos == place) return i;
    }
    return 0;
}

// The walk runs from 40 down so that a lower index, written later, overwrites a higher one at the
// same place. count_ counts every card of h, but only places 1..40 enter byPlace_, and card()
// sends any other place to findCard.
PileIndex::PileIndex(const GameState& g, int h) : g_(g), h_(h) {
    // The first card lying at a place is the one findCard finds there.
    for (int i = deckSize; i >= 1; --i) {
        const Card& c = g.card.cardTable[i];
        if (c.holder != h) continue;
        ++count_;
        if (c.pilePos >= 1 && c.pilePos <= deckSize)
            byPlace_[static_cast<std::size_t>(c.pilePos)] = static_cast<std::int8_t>(i);
    }
}

int cardAt(GameState& g, int h, int place) {
    // Each call overwrites the previous lookup's result, and only a hit clears it.
    g.card.lookupMiss = -1;
    const int c = findCard(g, h, place);
    if (c != 0) g.card.lookupMiss = 0;
    return c;
}

// Every card of h above place moves down one, while the card at place keeps its number for the
// caller to reassign. Example: places 1..4 closed at 2 turn the old 3 and 4 into 2 and 3.
void closeGap(GameState& g, int h, int place) {
    for (Card& c : g.card.cardTable.cards)
        if (c.holder == h && c.pilePos > place) --c.pilePos;
}

// The cards above place move up, freeing place + 1; place 0 frees place 1.
void openGap(GameState& g, int h, int place) {
    for (Card& c : g.card.cardTable.cards)
        if (c.holder == h && c.pilePos > place) ++c.pilePos;
}

void clampShownPos(GameState& g, int p) {
    if (!validPlayer(p)) return;
    int& pos = g.card.shownPos[at(p)];
    const int n = cardCount(g, p);
    // An unset (0) or stale place snaps to the last card, and an empty pile gives 0.
    if (pos <= 0 || pos > n) pos = n;
}

int shownCard(GameState& g, int h) {
    if (validPlayer(h)) return cardAt(g, h, g.card.shownPos[at(h)]);
    // The deck and any other holder have no display place here and give 0.
    if (h == HOLDER_DISCARDS) return cardAt(g, h, g.card.discardPos);
    return 0;
}

void markShown(GameState& g, int h, int c) {
    if (!validCard(c)) return;
    // Only cards of h are touched, so c is marked only if it lies in h's pile. In the deck, c
    // becomes the only shown card; in a player's pile only cards on c's side lose the mark, so the
    // face-up and number-side cards each keep one shown card.
    const int side = g.card.cardTable[c].side;
    for (int i = 1; i <= deckSize; ++i) {
        Card& k = g.card.cardTable[i];
        if (k.holder != h) continue;
        if (i == c)
            k.shown = 1;
        else if (h == HOLDER_DECK || k.side == side)
            k.shown = 0;
    }
}

void findShown(GameState& g, Pile pile, int p) {
    if (!validPlayer(p)) return;
    const int side = static_cast<int>(pile);
    const PileIndex pileOf(g, p);
    const int n = pileOf.count();
    // Every place is walked and the last match wins; shownPos stays unchanged when no card of that
    // side is marked.
    for (int place = 1; place <= n; ++place) {
        const int c = pileOf.card(place);
        if (c != 0 && g.card.cardTable[c].side == side && g.card.cardTable[c].shown == 1)
            g.card.shownPos[at(p)] = place;
    }
}

namespace {
// The next (step +1) or previous (step -1) number-side card from the shown one, cyclic.
int stepNumberCard(GameState& g, int p, int step) {
    if (!validPlayer(p)) return 0;
    // Syncs shownPos to the marked number card before stepping, since the shown place may hold a
    // face-up card.
    findShown(g, Pile::Number, p);
    const PileIndex pileOf(g, p);
    const int n = pileOf.count();
    int place = g.card.shownPos[at(p)];
    // At most n steps, a full circle ending on the start place, and face-up cards are skipped.
    // Example: with n = 5, place 5 stepping +1 goes to 1, and place 0 stepping -1 wraps to 5.
    for (int tries = 0; tries < n; ++tries) {
        place += step;
        if (place > n) place = 1;
        if (place < 1) place = n;
        // As cardAt: a miss leaves lookupMiss at -1.
        const int c = pileOf.card(place);
        g.card.lookupMiss = c != 0 ? 0 : -1;
        if (c != 0 && g.card.cardTable[c].side == 1) {
            g.card.shownPos[at(p)] = place;
            return c;
        }
    }
    // When no number card is found, shownPos stays as it was; lookupMiss keeps the last step's
    // value and is untouched for an empty pile.
    return 0;
}
} // namespace

int nextNumberCard(GameState& g, int p) {
    return stepNumberCard(g, p, 1);
}

int prevNumberCard(GameState& g, int p) {
    return stepNumberCard(g, p, -1);
}

int nextPairSum(GameState& g, int p) {
    if (!validPlayer(p) || numberCount(g, p) < 2) return 1;
    findShown(g, Pile::Number, p);
    const PileIndex pileOf(g, p);
    const int n = pileOf.count();
    int place = g.card.shownPos[at(p)];
    int found = 0;
    int sum = 0;
    // The walk uses a local place, so shownPos does not move, and it stops at the second number
    // card. Example: 4 cards, shown place 3, number cards at 4 (value -2) and 1 (value 5): the
    // walk visits 4, then 1, and returns 3.
    for (int tries = 0; tries < 2 * n && found < 2; ++tries) {
        place = place >= n ? 1 : place + 1;
        const int c = pileOf.card(place);
        if (c != 0 && g.card.cardTable[c].side == 1) {
            sum += g.card.cardTable[c].value;
            ++found;
        }
    }
    return found == 2 ? sum : 1;
}

void insertAfterShown(GameState& g, int p, int c) {
    if (!validPlayer(p) || !validCard(c)) return;
    int& pos = g.card.shownPos[at(p)];
    // n is counted before c joins. pos is forced into 0..n, and unlike clampShownPos a 0 stays 0,
    // so c goes to the front. Example: with n = 3 and pos = 2, the card at 3 moves to 4 and c
    // takes place 3, which becomes the shown place.
    const int n = cardCount(g, p);
    if (pos > n) pos = n;
    if (pos < 0) pos = 0;
    openGap(g, p, pos);
    ++pos;
    Card& card = g.card.cardTable[c];
    card.holder = static_cast<std::int16_t>(p);
    card.pilePos = static_cast<std::int16_t>(pos);
    showCard(g, p, pos);
    refreshPointers(g, p);
}

void moveShownCard(GameState& g, int to, int from) {
    if (!validPlayer(to) || !validPlayer(from) || to == from) return;
    // Clamping comes first, so an unset place of `to` means after its last card; into an empty
    // pile, c takes place 1.
    clampShownPos(g, to);
    const int c = shownCard(g, from);
    // A player whose shown place holds nothing gives nothing.
    if (c == 0) return;
    // from's shownPos is left as it was, so it now names the card that followed c, or a place past
    // the end if c was last.
    closeGap(g, from, g.card.shownPos[at(from)]);
    int& pos = g.card.shownPos[at(to)];
    openGap(g, to, pos);
    ++pos;
    g.card.cardTable[c].holder = static_cast<std::int16_t>(to);
    g.card.cardTable[c].pilePos = static_cast<std::int16_t>(pos);
    showCard(g, to, pos);
    refreshPointers(g, to);
}

void returnToDeck(GameState& g, int h) {
    if (!validHolder(h) || h == HOLDER_DECK) return;
    const int n = cardCount(g, h);
    for (int k = 1; k <= n; ++k) {
        const int c = findCard(g, h, k);
        if (c == 0) continue;
        Card& card = g.card.cardTable[c];
        // Cards still in h keep their places while others leave, so findCard(h, k) still finds
        // place k. Each card's place is computed before its holder changes: a 30-card deck takes a
        // 3-card pile at 31, 32 and 33, in pile order.
        card.pilePos = static_cast<std::int16_t>(cardCount(g, HOLDER_DECK) + 1);
        card.shown = 0;
        card.side = 0;
        card.holder = HOLDER_DECK;
    }
}

int valueOf(const GameState& g, int c) {
    return validCard(c) ? g.card.cardTable[c].value : 0;
}

} // namespace sw
