/*
 * Lets players leaf through their hands and keeps what each hand shows in step with the pile, the
 * per-player shown places in g.card.shownPos and the shown marks in the card table. searchDown
 * walks a pile downwards with wraparound and serves both the face-up step and the number-side
 * step. zeroPair and hidesPair test whether the shown number-side card and a neighbour add up to
 * zero; such a pair is hidden behind a blank stack with the card only marked. refreshAllCards
 * redraws every hand, the deck and the discards, and showKeptCards can then put back a kept view.
 */
#include "cards/hands.h"

#include "cards/card_display.h"
#include "cards/card_texts.h"
#include "cards/piles.h"
#include "core/game.h"
#include "core/game_state.h"
#include "core/labels.h"
#include "core/queries.h"
#include "scoring/modes.h"

namespace sw {

namespace {
// Searches p's pile downwards from the place below the shown one, wrapping from place 1 to the top,
// for the first card lying on `side`; 0 when a whole round finds none.
int searchDown(GameState& g, int p, int side) {
    // Example with n = 5: shown place 0 starts at place 5, and shown place 3 visits places 2, 1,
    // 5, 4 and then 3. The n passes reach every place once, ending on the shown one.
    const PileIndex pileOf(g, p);
    const int n = pileOf.count();
    int place = g.card.shownPos[at(p)];
    // A shown place above n + 1 is pulled down to n + 1, so the first step still lands on the top
    // place n.
    if (place > n + 1) place = n + 1;
    for (int passed = 0; passed < n; ++passed) {
        --place;
        if (place < 1) place = n;
        const int c = pileOf.card(place);
        if (c != 0 && g.card.cardTable[c].side == side) return c;
    }
    return 0;
}

int zeroPair(GameState& g, int p, int (*neighbour)(GameState&, int)) {
    // An invalid player counts as no pair, which gives 1.
    if (!validPlayer(p)) return 1;
    findShown(g, Pile::Number, p);
    const int c = shownCard(g, p);
    const int q = neighbour(g, p);
    // A pair needs a number-side shown card, more than one number-side card, and a zero sum, as
    // with 4 and -4.
    const bool pair = c != 0 && q != 0 && g.card.cardTable[c].side == 1 && numberCount(g, p) > 1 &&
                      valueOf(g, c) + valueOf(g, q) == 0;
    return pair ? 0 : 1;
}
} // namespace

int zeroTest(GameState& g, int giver, int receiver) {
    const int a = valueOf(g, shownCard(g, receiver));
    const int b = valueOf(g, shownCard(g, giver));
    // Example: the receiver shows 3 and the giver shows -3, which gives 0. A giver's -5 against a
    // receiver's CARD POINTS of 5 also gives 0. The result is kept in zeroTestResult as well as
    // returned.
    g.card.zeroTestResult = a + b == 0 || b + cardPointsShown(g, receiver) == 0 ? 0 : 1;
    return g.card.zeroTestResult;
}

int zeroPairPrev(GameState& g, int p) {
    return zeroPair(g, p, prevNumberCard);
}

int zeroPairNext(GameState& g, int p) {
    return zeroPair(g, p, nextNumberCard);
}

void stepFaceView(GameState& g, int p) {
    if (!validPlayer(p)) return;
    g.display.Image12[at(p)].front = true;
    g.display.Image5[at(p)].front = false;
    if (faceCount(g, p) == 0) {
        setFaceShown(g, p, std::nullopt);
        return;
    }
    const int c = searchDown(g, p, 0);
    // When no card lies face up at any place, the view stays as it was.
    if (c == 0) return;
    const int place = g.card.cardTable[c].pilePos;
    showCard(g, p, place);
    // The place is kept so that the next step continues below it.
    g.card.shownPos[at(p)] = place;
}

void stepNumberView(GameState& g, int p) {
    if (!validPlayer(p)) return;
    g.display.Image12[at(p)].front = true;
    g.display.Image5[at(p)].front = false;
    findShown(g, Pile::Number, p);
    if (numberCount(g, p) == 0) {
        setNumberShown(g, p, std::nullopt);
        return;
    }
    const int d = searchDown(g, p, 1);
    // When no number-side card is found, nothing changes.
    if (d == 0) return;
    // Both tests look around the card shown before the step; both always run.
    const bool nextPair = nextPairSum(g, p) == 0;
    const bool prevPair = zeroPairPrev(g, p) == 0;
    // Unless p is the turnIcon player, a zero pair is hidden: d is only marked, and shownPos keeps
    // its old place.
    if (numberCount(g, p) > 1 && (nextPair || prevPair) && p != turnIcon(g)) {
        setNumberShown(g, p, std::nullopt);
        markShown(g, p, d);
        return;
    }
    const int place = g.card.cardTable[d].pilePos;
    showCard(g, p, place);
    g.card.shownPos[at(p)] = place;
}

void turnStartCardView(GameState& g, int p) {
    if (!validPlayer(p)) return;
    findShown(g, Pile::Number, p);
    const int c = shownCard(g, p);
    if (c == 0) return;
    const bool numberSide = g.card.cardTable[c].side == 1;
    auto hidesPair = [&](int q) {
        return numberSide && q != 0 && numberCount(g, p) > 1 && valueOf(g, c) + valueOf(g, q) == 0 &&
               p == turnIcon(g);
    };
    // The previous neighbour is tried first, and a pair there ends the check before the next one
    // is looked at. Only the turnIcon player's pair is hidden.
    if (hidesPair(prevNumberCard(g, p))) {
        setNumberShown(g, p, std::nullopt);
        markShown(g, p, c);
        return;
    }
    const int q = nextNumberCard(g, p);
    if (!numberSide) return;
    if (hidesPair(q)) {
        setNumberShown(g, p, std::nullopt);
        markShown(g, p, c);
    }
}

void turnOver(GameState& g, int p) {
    if (!validPlayer(p)) return;
    findShown(g, Pile::Face, p);
    const int c = shownCard(g, p);
    if (c == 0 || g.card.cardTable[c].side != 0) return;
    Card& k = g.card.cardTable[c];
    int& pos = g.card.shownPos[at(p)];
    // The card's place is closed first, so its own old place is not counted during the search.
    closeGap(g, p, pos);
    // Set aside while the number-side pile opens its place, so it is counted in no pile.
    k.holder = -1;
    pos = 0;
    const int n = cardCount(g, p);
    // pos ends on the last place of a marked number-side card, or stays 0 when there is none.
    // Example: a mark at place 3 opens place 4 for the turned card; with no mark the card goes to
    // place 1.
    for (int place = 1; place <= n; ++place) {
        const int d = findCard(g, p, place);
        if (d != 0 && g.card.cardTable[d].side == 1 && g.card.cardTable[d].shown == 1) pos = place;
    }
    openGap(g, p, pos);
    ++pos;
    k.holder = static_cast<std::int16_t>(p);
    k.pilePos = static_cast<std::int16_t>(pos);
    k.side = 1;
    showCard(g, p, pos);
    // The face-up view then moves on to the next face-up card.
    stepFaceView(g, p);
}

bool holdsWinningHand(GameState& g, int n) {
    const int t = raisedIcon(g);
    if (t < 0) return false;
    // With no raised player this is false. Otherwise the raised player must hold exactly n cards,
    // none face up, with CARD POINTS at zero.
    return cardCount(g, t) == n && faceCount(g, t) == 0 && cardPointsShown(g, t) == 0;
}

void emptyHand(GameState& g, int p) {
    if (!validPlayer(p)) return;
    returnToDeck(g, p);
    g.players[at(p)].spare20 = 0;
    setNumberShown(g, p, std::nullopt);
}

void refreshAllCards(GameState& g) {
    for (int p = 0; p < playerCount; ++p) {
        if (cardCount(g, p) == 0) continue;
        stepFaceView(g, p);
        stepNumberView(g, p);
        const bool prevPair = zeroPairPrev(g, p) == 0;
        const bool nextPair = zeroPairNext(g, p) == 0;
        // The stack is hidden when the pair lies on either side, whatever the player.
        if (prevPair || nextPair) setNumberShown(g, p, std::nullopt);
    }
    if (cardCount(g, HOLDER_DECK) > 0) showCard(g, HOLDER_DECK, g.card.deckPos);
    if (cardCount(g, HOLDER_DISCARDS) > 0) showCard(g, HOLDER_DISCARDS, g.card.discardPos);
    refreshCardCounts(g);
    // Resetting to -1 makes cutDeck take the current deckPos as the place the next cut avoids.
    g.card.lastCutPos = -1;
}

void showKeptCards(GameState& g, const CardState& kept) {
    CardState& cs = g.card;
    cs.shownPos = kept.shownPos;
    cs.lastCutPos = kept.lastCutPos;
    // All marks are copied before any card is shown, so the second loop reads the kept marks.
    for (int c = 1; c <= deckSize; ++c) cs.cardTable[c].shown = kept.cardTable[c].shown;
    for (int c = 1; c <= deckSize; ++c) {
        const Card& k = cs.cardTable[c];
        if (k.shown != 1 || !validPlayer(k.holder)) continue;
        const bool hiddenPair = k.side == 1 && stackBlank(g, k.holder);
        if (!hiddenPair) showCard(g, k.holder, k.pilePos);
    }
}

void setCardAreaHints(GameState& g) {
    for (int p = 0; p < playerCount; ++p) {
        Control& face = g.display.Image5[at(p)];
        Control& stack = g.display.Image12[at(p)];
        // cardsOn takes precedence over jumpOn. In jump mode only the face-up cards keep their
        // drag hint.
        if (g.cardsOn == 1) {
            face.hint = text::faceHint;
            stack.hint = text::stackHint;
        } else if (g.jumpOn == 1) {
            face.hint = text::faceHint;
            stack.hint = text::cardsOff;
        } else {
            face.hint = text::cardsOff;
            stack.hint = text::cardsOff;
        }
    }
}

void refreshCardArea(Game& g) {
    setCardAreaHints(g);
    showDifficulty(g);
}

void refreshPointLabels(GameState& g) {
    // In jump mode every player's points read 0, and so does Label21.
    if (g.jumpOn == 1) {
        for (int p = 0; p < playerCount; ++p) {
            setPointsShown(g, p, 0);
            g.display.Label21[at(p)].text = "0";
        }
        return;
    }
    const auto points = handPoints(g);
    for (int p = 0; p < playerCount; ++p) setPointsShown(g, p, points[at(p)]);
}

bool cstat(const GameState& g) {
    const int p = highlightedPlayer(g);
    // A negative highlightedPlayer means no turn player, which gives false.
    return p >= 0 && cardCount(g, p) > 0;
}

} // namespace sw
