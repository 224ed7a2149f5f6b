/*
 * Turns a played card into a jump of the icon. muv finds the signed distance from the raised space
 * to the nearest space of a card's kind, and that distance goes into dieNumber. matchOrJump then
 * opens the Jump action and its prompt. ownCardJump does this for the turn player's own face-up
 * card, passingJump moves s's face-up card to t and moves t's icon at once, and pairJump sizes the
 * jump from a number-side card.
 */
#include "cards/card_jumps.h"

#include "cards/card_display.h"
#include "cards/card_texts.h"
#include "cards/hands.h"
#include "cards/piles.h"
#include "core/board.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/turn_cycle.h"
#include "movement/consequences.h"
#include "movement/die.h"
#include "net/snapshot.h"
#include "scoring/journey.h"
#include "scoring/points.h"

#include <cstdlib>

namespace sw {

namespace {
// A jump of distance 0 lands where the player stands: the die rolls at once instead.
void matchOrJump(Game& g) {
    // A zero distance and any other both end with the Jump action open and its prompt shown.
    if (g.dieNumber == 0) {
        rollAfterCard(g);
        g.card.cardMatchMove = 1;
        g.card.cardMatchTurn = 1;
    }
    g.cardAction = CardAction::Jump;
    showCardPrompt(g, CardPrompt::Jump);
}

} // namespace

// Strict < keeps the first of equal distances: from space 10 with the kind's spaces {4, 16}, 4
// gives -6 and 16's distance 6 does not beat it, so -6. An empty list, or spaces all 60 or more
// away, also give 60.
int muv(const GameState& g, int code) {
    if (code < 0 || code >= kindCount) return 60;
    const int from = raisedSpace(g);
    int best = 60;
    for (int s : g.kinds[at(code)])
        if (std::abs(s - from) < std::abs(best)) best = s - from;
    return best;
}

void ownCardJump(Game& g, int x) {
    if (!validPlayer(x)) return;
    // On a right press outside a required draw, a face-up card sets dieNumber and opens the jump.
    // turnOver runs whenever the action is then Jump, even one opened before this call.
    if (g.cardAction != CardAction::DrawAsked && g.moveButton == 2) {
        if (!faceBlank(g, x)) {
            g.dieNumber = muv(g, card(g, x));
            matchOrJump(g);
        }
        if (g.cardAction == CardAction::Jump) turnOver(g, x);
    }
    // Reached only when the first branch opened no jump, that is with x's face place blank, since
    // matchOrJump leaves the action at Jump.
    if (g.cardAction == CardAction::DiscardOffered && g.moveButton == 2) {
        const bool balanced = hum(g);
        const bool blank = faceBlank(g, raisedIcon(g));
        if (balanced && g.landing == 1 && blank) {
            endJourney(g, g.landing);
            showPlayerCount(g);
            return;
        }
        // The balanced, blank case has already returned, so on a hypercosmic landing 1 the bank is
        // forfeited exactly when hum finds the hand unbalanced.
        if (g.hyperOn == 1 && g.landing == 1 && (blank || !balanced)) {
            forfeitBank(g);
        }
        if (g.card.otherParty != x) afterAction(g);
        g.cardAction = CardAction::None;
        showCardPrompt(g, CardPrompt::None);
    }
}

void passingJump(Game& g, int s, int t) {
    if (!validPlayer(s) || !validPlayer(t) || !validPlayer(g.currentPlayer)) return;
    const int from = g.players[at(g.currentPlayer)].position;
    // Green and orange starting spaces refuse the pass. A green one refuses silently while a
    // discard is on offer.
    if (isGreen(from)) {
        if (g.cardAction != CardAction::DiscardOffered) refuseHandsOff(g, text::tryAnything);
        return;
    }
    if (isOrange(from)) {
        refuseHandsOff(g, text::tryAnything);
        return;
    }
    // Set before the arithmetic test, so it stays set even when the pass is refused.
    g.card.otherParty = t;
    if (zeroTest(g, s, t) != 0) {
        refuseHandsOff(g, text::arithmetic);
        return;
    }
    // s's card goes to t, s's face view steps on, and t is turned over before cardMove runs from
    // t's own space.
    g.dieNumber = muv0(g, g.card.dragFaceValue, t);
    moveShownCard(g, t, s);
    stepFaceView(g, s);
    turnOver(g, t);
    cardMove(g, iconSpace(g, t), t);
    refreshCardCounts(g);
    refreshPointLabels(g);
    g.landing = iconSpace(g, turnIcon(g));
    if (hum(g) && g.landing == 1) {
        endJourney(g, g.landing);
        showPlayerCount(g);
        return;
    }
    showCardPrompt(g, CardPrompt::None);
    g.turnPhase = TurnPhase::CardStepDone;
    broadcastState(g);
    // The state goes out once before afterAction and again once the action is settled; cardAction
    // is cleared only when no discard was on offer.
    if (g.cardAction == CardAction::DiscardOffered) {
        afterAction(g);
    } else {
        g.cardAction = CardAction::None;
    }
    broadcastState(g);
}

void refuseHandsOff(Game& g, const char* text) {
    g.io.dialogs.message(text::handsOff, text, Buttons::OK, Answer::OK, BoxIcon::Exclamation);
}

void pairJump(Game& g, int p) {
    if (!validPlayer(p)) return;
    Control& stack = g.display.Image12[at(p)];
    stack.visible = true;
    stack.front = true;
    g.display.Image5[at(p)].front = false;
    findShown(g, Pile::Number, p);
    const int c = shownCard(g, p);
    const bool prevPair = zeroPairPrev(g, p) == 0;
    const bool nextPair = zeroPairNext(g, p) == 0;
    // Without a pair on either side, dieNumber keeps its earlier value, yet matchOrJump still
    // opens the Jump action.
    if (prevPair || nextPair) g.dieNumber = muv(g, std::abs(valueOf(g, c)));
    matchOrJump(g);
}

} // namespace sw
