/*
 * Carries out the card steps of a turn: drawing from the deck, taking from or discarding onto the
 * discard stack, passing number-side cards between hands, exchanging face-up cards, and declining.
 * The steps share g.cardAction, g.turnPhase and the places kept in g.card (deckPos, lastCutPos,
 * discardPos). Before moving a card, a step checks the open action and the die. A completed step
 * either ends the journey through journeyWon or closes with afterCardStep and the phase
 * CardStepDone. The deck buttons tell the other computers, which repeat only the toggle through
 * replayDeckButton.
 */
#include "cards/card_step.h"

#include "cards/card_display.h"
#include "cards/card_jumps.h"
#include "cards/card_texts.h"
#include "cards/hands.h"
#include "cards/piles.h"
#include "core/board.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/turn_cycle.h"
#include "net/outbox.h"
#include "net/snapshot.h"
#include "scoring/allowances.h"
#include "scoring/chances.h"
#include "scoring/journey.h"
#include "scoring/levels.h"

namespace sw {

namespace {
bool onColouredSpace(int s) {
    return isOrange(s) || isGreen(s);
}

int positionOf(const Game& g, int p) {
    return validPlayer(p) ? g.players[at(p)].position : 0;
}

// Refusals shown only where the current player is played, or in a game of one computer.
bool mayShowHere(const Game& g) {
    return isLocalPlayer(g, g.currentPlayer) || !g.connected();
}

// A hand emptied to zero on the First Three Minutes wins the journey.
bool journeyWon(Game& g) {
    // hum also rewrites the CARD POINTS labels, so every caller refreshes them whether or not the
    // journey ends.
    if (hum(g) && g.landing == 1) {
        endJourney(g, g.landing);
        showPlayerCount(g);
        return true;
    }
    return false;
}

void closeStep(Game& g) {
    refreshCardCounts(g);
    g.cardAction = CardAction::None;
    showCardPrompt(g, CardPrompt::None);
    afterCardStep(g);
    g.turnPhase = TurnPhase::CardStepDone;
}

void setHint(Game& g, const char* hint) {
    g.display.Picture1.hint = hint;
}

// Each button flips its own display and hides the other one. With i 0, a shown deck card hides, a
// hidden one appears, and the discard stack hides either way; with i 1 the roles swap. The last
// hint written is the one that stays.
void toggleDeckButtons(Game& g, int i) {
    if (g.card.deckCardShown || i == 1) {
        setDeckCardVisible(g, false);
        setHint(g, "AFTER YOU ROLL CLICK AND DRAG ICON TO MOVE.");
    } else {
        setDeckCardVisible(g, true);
        setHint(g, "TO CANCEL DRAW CLICK BUTTON AGAIN");
    }
    if (g.card.discardStackShown || i == 0) {
        setDiscardStackVisible(g, false);
    } else {
        setDiscardStackVisible(g, true);
        setHint(g, "TO CANCEL DISH CLICK BUTTON AGAIN");
    }
}
} // namespace

int cardPlayer(const GameState& g) {
    return faceUpPlayer(g);
}

// The deck card appears only for a required draw, and the discard stack also for a discard offer.
// The hint is set in every case.
void showPrompts(Game& g) {
    if (g.cardAction == CardAction::DrawAsked && !g.card.deckCardShown) setDeckCardVisible(g, true);
    if ((g.cardAction == CardAction::DrawAsked || g.cardAction == CardAction::DiscardOffered) &&
        !g.card.discardStackShown)
        setDiscardStackVisible(g, true);
    setHint(g, "IF YOU DO NOT CHOOSE TO DISCARD DOUBLE CLICK DISCARD STACK!");
}

void deckButton(Game& g, int i) {
    if (i != 0 && i != 1) return;
    const int c = g.currentPlayer;
    g.indx = positionOf(g, c);
    // Runs before the remote-player check. The first press shows the discard stack and the next
    // one declines the step.
    if (g.cardsOn == 1 && g.indx == 0) {
        if (g.card.discardStackShown)
            declineCardStep(g);
        else
            setDiscardStackVisible(g, true);
        return;
    }
    if (g.connected() && !isLocalPlayer(g, c)) return;
    if (g.cardAction != CardAction::None && g.dieNumber != 0) return;
    // An open Discard or Draw prompt only brings its display into view and tells the others
    // nothing.
    if (g.cardPrompt == CardPrompt::Discard) {
        setDiscardStackVisible(g, true);
        return;
    }
    if (g.cardPrompt == CardPrompt::Draw) {
        setDeckCardVisible(g, true);
        return;
    }
    if (g.cardsOn == 0 && g.jumpOn == 0) return;
    if (onColouredSpace(raisedSpace(g)) || iconOffBoard(g, c)) return;
    // Only a required draw, or a step before the roll with no discard on offer, goes on to toggle.
    if (!(g.cardAction == CardAction::DrawAsked ||
          (g.cardAction != CardAction::DiscardOffered && g.dieNumber == 0)))
        return;
    const CardState& cs = g.card;
    sendIfConnected(g, [&] {
        return composeMessage(msg::DISH, {std::to_string(i), std::to_string(cs.shownPos[0]),
                                          std::to_string(cs.shownPos[1]), std::to_string(cs.shownPos[2]),
                                          std::to_string(cs.shownPos[3]), std::to_string(cs.deckPos),
                                          std::to_string(cs.lastCutPos), std::to_string(cs.discardPos)});
    });
    toggleDeckButtons(g, i);
}

void replayDeckButton(Game& g, int i) {
    if (i == 0 || i == 1) toggleDeckButtons(g, i);
}

bool declineEndsTurn(const GameState& g) {
    return g.cardAction != CardAction::None;
}

// A required draw cannot be cancelled: the call returns false and leaves the displays untouched.
bool cancelCardStep(Game& g, bool checkChances, std::optional<bool> endsTurn) {
    if (g.cardAction == CardAction::DrawAsked) return false;
    setDeckCardVisible(g, false);
    setDiscardStackVisible(g, false);
    // Chances are awarded only when asked for, and only on landing 1 outside a hypercosmic game
    // with the hand unbalanced.
    if (checkChances && !hum(g) && g.landing == 1 && g.hyperOn == 0) awardChances(g, g.landing);
    // Must be computed before cardAction is cleared below, because declineEndsTurn reads it and
    // would then always give false. A given endsTurn overrides it.
    const bool ended = endsTurn.value_or(declineEndsTurn(g));
    if (ended) afterCardStep(g);
    g.card.discardOffered = 0;
    g.cardAction = CardAction::None;
    return ended;
}

void declineCardStep(Game& g) {
    if (g.cardAction == CardAction::DrawAsked) return;
    // "4/1/e/n/": the chances are checked, e says whether the turn ends with the step, and n is this
    // board's connection number (the computer whose state ends the others' wait).
    sendIfConnected(g, [&] {
        return composeMessage(msg::CANCEL,
                              {"1", declineEndsTurn(g) ? "1" : "0", std::to_string(g.netNumber)});
    });
    // The step under way was this board's own, which the others may not know of: where it ended
    // the turn, they take the turn from the state.
    if (cancelCardStep(g)) broadcastState(g);
}

void drawFromDeck(Game& g) {
    CardState& cs = g.card;
    const int c = cardPlayer(g);
    if (!validPlayer(c)) return;
    // The raised space is where the turn began: a draw an orange landing asks for is made also
    // after a move from a green space, or the turn would pass without it.
    const int v = raisedSpace(g);
    if ((isGreen(v) || isOrange(v)) && g.cardAction != CardAction::DrawAsked) {
        refuseHandsOff(g, text::tryAnything);
        return;
    }
    // Every move hides the Big Bang, so a draw the landing asks for cannot wait for it.
    if (!inView(g, 0) && g.cardAction != CardAction::DrawAsked) {
        setDeckCardVisible(g, false);
        return;
    }
    // Cards move only in a required draw, or before the roll with no discard offered. Any other
    // call goes straight to the closing checks.
    if (g.cardAction == CardAction::DrawAsked || (g.dieNumber == 0 && cs.discardOffered == 0)) {
        const int d = cardAt(g, HOLDER_DECK, cs.deckPos);
        if (d == 0) {
            // The deck card shows an empty place: nothing is drawn and the cut opens.
            showCard(g, HOLDER_DECK, cs.deckPos);
            cs.lastCutPos = -1;
            return;
        }
        insertAfterShown(g, c, d);
        // A draw that did not start with a press on the deck card counts as one without a cut.
        if (cs.lastCutPos < 1) cs.lastCutPos = cs.deckPos;
        closeGap(g, HOLDER_DECK, cs.deckPos);
        // Picks the next deck place. At the cut place itself the next place is random in 1..count;
        // with the cut above, it is the cut place; with the cut below, it is one under the cut.
        // For example, deckPos 6 with lastCutPos 4 becomes 3.
        if (cs.deckPos == cs.lastCutPos) {
            cs.deckPos = randomInt(g.io.random, 1, cardCount(g, HOLDER_DECK));
            cs.lookupMiss = 0;
        } else if (cs.lastCutPos > cs.deckPos) {
            cs.deckPos = cs.lastCutPos;
        } else {
            cs.deckPos = cs.lastCutPos - 1;
        }
        showCard(g, HOLDER_DECK, cs.deckPos);
    }
    cs.lastCutPos = -1;
    if (g.cardAction == CardAction::Jump && g.dieNumber == 0 && cs.discardOffered == 0) {
        showPlayerCount(g);
        refreshCardCounts(g);
        checkJourneyLevel(g, LevelCheck::CardOperation);
    }
    if (g.cardAction == CardAction::DiscardOffered && g.landing < 4) {
        awardChances(g, g.landing);
        afterCardStep(g);
    }
    // An action still open, a required draw among them, is left to the caller; faceCardDropped and
    // numberStackDropped run afterCardStep for a required draw.
    if (g.cardAction != CardAction::None) return;
    setDeckCardVisible(g, false);
    refreshCardCounts(g);
    checkJourneyLevel(g, LevelCheck::CardOperation);
    g.turnPhase = TurnPhase::CardStepDone;
    cs.discardOffered = 0;
    g.cardAction = CardAction::None;
}

// Unlike drawFromDeck, this checks no space, action or cut: the card always goes to the current
// player and the deck moves to a random place.
void drawBigBangCard(Game& g) {
    CardState& cs = g.card;
    const int d = cardAt(g, HOLDER_DECK, cs.deckPos);
    if (d == 0 || !validPlayer(g.currentPlayer)) {
        showCard(g, HOLDER_DECK, cs.deckPos);
        return;
    }
    insertAfterShown(g, g.currentPlayer, d);
    closeGap(g, HOLDER_DECK, cs.deckPos);
    cs.deckPos = randomInt(g.io.random, 1, cardCount(g, HOLDER_DECK));
    cs.lookupMiss = 0;
    showCard(g, HOLDER_DECK, cs.deckPos);
    cs.lastCutPos = -1;
}

void takeDiscard(Game& g, int p) {
    CardState& cs = g.card;
    const int c = cardPlayer(g);
    if (!validPlayer(c)) return;
    // Set before any check, so the phase stays open when the take is refused. p is read only by
    // zeroTest; the card goes to the card player.
    g.turnPhase = TurnPhase::CardStepOpen;
    if (g.display.Image13.picture.kind != PicKind::CardNumber || cardCount(g, HOLDER_DISCARDS) == 0) return;
    if (zeroTest(g, HOLDER_DISCARDS, p) == 1) return;
    // Of the refusals, only this one hides the stack.
    if (!inView(g, 0)) {
        setDiscardStackVisible(g, false);
        return;
    }
    if (g.cardAction == CardAction::DrawAsked || (g.dieNumber == 0 && cs.discardOffered == 0)) {
        const int d = shownCard(g, HOLDER_DISCARDS);
        if (d != 0) {
            // The stack closes over the card taken, so its places stay 1..n.
            closeGap(g, HOLDER_DISCARDS, cs.discardPos);
            insertAfterShown(g, c, d);
        }
        const int n = cardCount(g, HOLDER_DISCARDS);
        if (n == 0) {
            g.display.Image13.picture = Picture::blankStack();
            setDiscardStackVisible(g, false);
        } else {
            // Walks down from the old place, wrapping from 1 to n, until a place holds a card,
            // with at most n+1 tries. For example, with n 3 and discardPos 1 the first place tried
            // is 3.
            int place = cs.discardPos;
            for (int tries = 0; tries < n + 1; ++tries) {
                place = place - 1 < 1 ? n : place - 1;
                if (findCard(g, HOLDER_DISCARDS, place) != 0) break;
            }
            showCard(g, HOLDER_DISCARDS, place);
            cs.discardPos = place;
        }
    }
    setDiscardStackVisible(g, false);
    setDeckCardVisible(g, false);
    refreshCardCounts(g);
    checkJourneyLevel(g, LevelCheck::CardOperation);
    // The phase is marked done only with no action open. A required draw or a discard offer is
    // cleared here and handed to afterCardStep.
    if (g.cardAction == CardAction::None) g.turnPhase = TurnPhase::CardStepDone;
    if (g.jumpOn == 0) g.display.Label[lbl::cardsMode].text = cardsCaption(g);
    if (g.cardAction == CardAction::DrawAsked || g.cardAction == CardAction::DiscardOffered) {
        cs.discardOffered = 0;
        g.cardAction = CardAction::None;
        afterCardStep(g);
    }
}

void discardToStack(Game& g, int p) {
    if (!validPlayer(p)) return;
    CardState& cs = g.card;
    findShown(g, Pile::Number, p);
    const int d = shownCard(g, p);
    if (d == 0 || g.card.cardTable[d].side != 1) return;
    // The stack opens just above its shown place; a stale place would leave a gap.
    const int n = cardCount(g, HOLDER_DISCARDS);
    // Clamps the place to 0..n. For example, with 4 cards and discardPos 9 the place becomes 4 and
    // the card lands at place 5.
    if (cs.discardPos > n) cs.discardPos = n;
    if (cs.discardPos < 0) cs.discardPos = 0;
    openGap(g, HOLDER_DISCARDS, cs.discardPos);
    ++cs.discardPos;
    Card& k = g.card.cardTable[d];
    // Uses the card's old place before holder and pilePos are overwritten, so the gap closes in
    // p's pile.
    closeGap(g, p, k.pilePos);
    k.holder = HOLDER_DISCARDS;
    k.pilePos = static_cast<std::int16_t>(cs.discardPos);
    showCard(g, HOLDER_DISCARDS, cs.discardPos);
    stepNumberView(g, p);
}

void numberCardStep(Game& g, int x) {
    const int c = cardPlayer(g);
    if (!validPlayer(x) || !validPlayer(c)) return;
    // Before any action opens, a card player on an orange or green space may not move cards with
    // another hand.
    if (g.cardAction == CardAction::None && onColouredSpace(positionOf(g, c)) && x != c) {
        if (mayShowHere(g)) refuseHandsOff(g, text::tryAnything);
        return;
    }
    auto hidePairOf = [&g](int p) {
        const bool prevPair = zeroPairPrev(g, p) == 0;
        const bool nextPair = zeroPairNext(g, p) == 0;
        if (prevPair || nextPair) setNumberShown(g, p, std::nullopt);
    };
    // In a required draw, x gives its shown number card to the card player. The move is refused
    // when zeroTest gives 1 or x's caption shows 0 points.
    if (g.cardAction == CardAction::DrawAsked && !stackBlank(g, x)) {
        const bool noZero = zeroTest(g, x, c) == 1;
        if (noZero || cardPointsShown(g, x) == 0) {
            if (mayShowHere(g)) refuseHandsOff(g, text::arithmetic);
            return;
        }
        moveShownCard(g, c, x);
        // The giver's stack steps on, as after every transfer, so that it never shows the card
        // it gave away.
        stepNumberView(g, x);
        hidePairOf(x);
        if (journeyWon(g)) return;
        closeStep(g);
        return;
    }
    // On the highlighted player's own hand, a right press with an action open other than a
    // required draw discards the shown card. A discard offer then also closes the step, or the
    // journey is won.
    if (x == highlightedPlayer(g)) {
        if (g.moveButton == 2 && g.cardAction != CardAction::DrawAsked && g.cardAction != CardAction::None) {
            discardToStack(g, x);
            g.turnPhase = TurnPhase::CardStepDone;
        }
        if (g.moveButton == 2 && g.cardAction == CardAction::DiscardOffered) {
            if (journeyWon(g)) return;
            afterCardStep(g);
            g.cardAction = CardAction::None;
            showCardPrompt(g, CardPrompt::None);
        }
        return;
    }
    // Otherwise the card player gives its shown card to x under the same arithmetic refusal, and
    // the card player's stack steps on.
    const bool noZero = zeroTest(g, c, x) == 1;
    if (noZero || cardPointsShown(g, x) == 0) {
        refuseHandsOff(g, text::arithmetic);
        return;
    }
    moveShownCard(g, x, c);
    stepNumberView(g, c);
    hidePairOf(x);
    if (journeyWon(g)) return;
    closeStep(g);
}

void faceCardStep(Game& g, int x) {
    const int c = cardPlayer(g);
    if (!validPlayer(x) || !validPlayer(c)) return;
    // An open action stops the exchange unless the card player stands on an orange or green space,
    // and only an open jump shows the reason.
    if (g.cardAction != CardAction::None && !onColouredSpace(positionOf(g, c))) {
        if (g.cardAction == CardAction::Jump && mayShowHere(g)) refuseHandsOff(g, text::tryAnything);
        return;
    }
    // x shows a face card while the card player shows none, so x's card goes to the card player.
    if (!faceBlank(g, x) && g.journeyState[at(x)] > 0 && faceBlank(g, c)) {
        moveShownCard(g, c, x);
        stepFaceView(g, x);
        refreshCardCounts(g);
        g.turnPhase = TurnPhase::CardStepDone;
        showCardPrompt(g, CardPrompt::None);
        return;
    }
    // x's place is blank, so the card player's card goes to x; a balanced hand on landing 1 then
    // ends the journey.
    if (faceBlank(g, x) && g.journeyState[at(x)] > 0) {
        moveShownCard(g, x, c);
        stepFaceView(g, c);
        if (journeyWon(g)) return;
        refreshCardCounts(g);
        g.turnPhase = TurnPhase::CardStepDone;
        showCardPrompt(g, CardPrompt::None);
        return;
    }
    if (x == highlightedPlayer(g)) ownCardJump(g, x);
}

} // namespace sw
