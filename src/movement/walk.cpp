/*
 * Animates an icon's move one space per timer tick and settles what the arrival means. startWalk
 * enables Timer1 or Timer2, and each tick runs straightStep, which counts moveLength toward zero,
 * or pathStep, which follows pathOffsets up to pathLength; both pass over spaces already in view.
 * When a walk arrives, its timer is disabled and endOfMove stores the position and chooses between
 * ending the journey, awarding chances, a card victory or the next turn. finishWalks runs the
 * remaining ticks at once, and a tick that finds the player or a space out of range abandons the
 * walk and records the board as it stands.
 */
#include "movement/walk.h"

#include "cards/card_display.h"
#include "cards/hands.h"
#include "cards/piles.h"
#include "core/board.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/state_vars.h"
#include "core/turn_cycle.h"
#include "events/interventions.h"
#include "movement/consequences.h"
#include "net/snapshot.h"
#include "scoring/chances.h"
#include "scoring/journey.h"

#include <cstdlib>

namespace sw {

namespace {

// Draws player c's picture on space s; a turned icon uses the variant three on, e.g. variant 4
// becomes (4+3)%6 = 1.
void showFigure(Game& g, int s, int c, bool turned) {
    int v = pictureVariant(s);
    if (turned) v = (v + 3) % 6;
    setIconFigure(g, s, c, v);
    setInView(g, s, true);
}

// The walk on timer t is over: the icon stands where it arrived.
void endWalk(Game& g, TimerId t) {
    g.iconWalking = false;
    g.io.timers.setEnabled(t, false);
}

// A tick that finds the board out of step gives up the walk and trusts the board as it stands.
void abandonWalk(Game& g, TimerId t) {
    endWalk(g, t);
    recordPositions(g);
}

// A walk that had no step to show (the icon stayed where it was) must not leave its icon hidden.
void revealArrival(Game& g, int c) {
    if (!validSpace(g.landing)) return;
    if (!inView(g, g.landing) && figureOn(g, g.landing).showsIcon(c)) setInView(g, g.landing, true);
}

// The landing of a move from 34..43 past 43 was taken down by 43: the walk crosses 43 and goes on
// from the Big Bang side. A walk whose landing was not wrapped goes straight on past 43; restarting
// it there would bring it back to 43 for ever.
bool wrapsPast43(const Game& g) {
    // Example: landingRaw 47 taken down to landing 4 gives 4 == 47-43, a wrap; a landing still
    // equal to landingRaw is not one.
    return g.landingRaw > 43 && g.landing == g.landingRaw - 43;
}

// The walk restarts as a move of length landing: with landing 4, landingRaw and moveLength both
// become 4, so p is 0 and the next step is space 1.
void restartTowardsFirstMinutes(Game& g) {
    g.landingRaw = g.landing;
    g.moveLength = g.landing;
}

} // namespace

// The interval is set before the timer is enabled, so the first step comes walkInterval (300)
// after the start.
void startWalk(Game& g, TimerId t) {
    g.iconWalking = true;
    g.io.timers.setInterval(t, walkInterval);
    g.io.timers.setEnabled(t, true);
}

bool iconWalks(const Game& g) {
    return g.iconWalking;
}

void stopWalks(Game& g) {
    g.iconWalking = false;
    g.io.timers.setEnabled(TimerId::Timer1, false);
    g.io.timers.setEnabled(TimerId::Timer2, false);
}

void finishWalks(Game& g) {
    // No walk has more steps than the board has spaces; the bound keeps a broken one from hanging.
    for (int k = 0; k < 4 * spaceCount; ++k) {
        // Each pass runs one tick of whichever walk timer is on; the tick that arrives disables it
        // and the next pass returns.
        if (g.io.timers.isEnabled(TimerId::Timer1))
            straightStep(g);
        else if (g.io.timers.isEnabled(TimerId::Timer2))
            pathStep(g);
        else
            return;
    }
    // Reached only when the bound ran out with a timer still on: the walk stops without endOfMove.
    stopWalks(g);
}

void straightStep(Game& g) {
    const int c = g.currentPlayer;
    // s is the space the move started from; the walk's progress is landingRaw - moveLength.
    const int s = g.indx;
    if (!validPlayer(c) || !validSpace(s)) return abandonWalk(g, TimerId::Timer1);
    // A move from the waiting space 43 while its wait is on stays where it is.
    if (s == secondIntergalactic && g.z43 > 0 && !isAvatar(g, c)) {
        // The wait restarts at 1 of z43, shown on its label as, e.g., "1 OF 3".
        g.landing = secondIntergalactic;
        endWalk(g, TimerId::Timer1);
        endOfMove(g);
        space(g, secondIntergalactic).border = false;
        g.players[static_cast<std::size_t>(c)].position = secondIntergalactic;
        g.n43 = 1;
        label(g, lbl::wait43).text = std::to_string(g.n43) + " OF " + std::to_string(g.z43);
        return;
    }
    // q is where the icon stood before this tick; it is hidden below when s is 0 or animStep is
    // off.
    int q = g.landingRaw - g.moveLength;
    if (s == 43 && wrapsPast43(g)) {
        q = 43;
        restartTowardsFirstMinutes(g);
    }
    // From a start above 37 a position of 0 is taken as 43, the space a wrapped count restarts
    // from.
    if (s > 37 && q == 0) q = 43;
    // Occupied spaces are passed over without a step of their own.
    int p = 0, d = 0;
    for (int guard = 0;; ++guard) {
        if (guard > 2 * spaceCount) return abandonWalk(g, TimerId::Timer1);
        p = g.landingRaw - g.moveLength;
        d = g.moveLength < 0 ? -1 : 1;
        // moveLength 0 means the icon has reached landingRaw.
        if (g.moveLength == 0) {
            if (isWhiteHole(g.landingRaw) && !isAvatar(g, faceUpPlayer(g))) {
                // The white hole throws the icon back to where it started.
                setInView(g, g.landingRaw, false);
                drawIconOn(g, s, c);
                setInView(g, s, true);
            }
            revealArrival(g, c);
            // advanceTurn is set for any start but 0; from 0 with cards on, the local player's
            // board sends the game state.
            if (s != 0) g.advanceTurn = 1;
            if (s == 0 && g.cardsOn == 1 && isLocalPlayer(g, c)) {
                sendGameState(g);
            }
            endWalk(g, TimerId::Timer1);
            endOfMove(g);
            return;
        }
        if (!validSpace(p + d)) return abandonWalk(g, TimerId::Timer1);
        // The first space not already in view is where this tick's step is drawn.
        if (!inView(g, p + d)) break;
        if (p + d == 43 && wrapsPast43(g))
            restartTowardsFirstMinutes(g);
        else
            g.moveLength -= d;
    }
    if (s == 0 || !g.animStep) {
        if (validSpace(q)) setInView(g, q, false);
    }
    // The icon is turned when moveLength is negative, that is when the walk runs toward lower
    // spaces (d is -1).
    showFigure(g, p + d, c, g.moveLength < 0);
    if (validSpace(p)) clearDouble(g, p, p + d);
    if (p + d == 43 && wrapsPast43(g))
        restartTowardsFirstMinutes(g);
    else
        g.moveLength -= d;
    // Cleared after the first tick, so each later tick hides the space it leaves.
    g.animStep = false;
}

void pathStep(Game& g) {
    const int c = g.currentPlayer;
    const int s = g.indx;
    // Here moveLength counts the path steps taken (0..6), not the distance still to go.
    int k = g.moveLength;
    const auto at = [&g, s](int step) { return s + g.pathOffsets.at(static_cast<std::size_t>(step)); };
    if (!validPlayer(c) || !validSpace(s) || k < 0 || k > 6) return abandonWalk(g, TimerId::Timer2);
    // q is the space of the last step taken, or the start before any step.
    const int q = k > 0 ? at(k - 1) : s;
    int t = 0;
    for (;;) {
        // The walk ends when the step count reaches the absolute path length; pathLength is reset
        // to 0 after the arrival.
        if (std::abs(g.pathLength) == k) {
            revealArrival(g, c);
            g.advanceTurn = 1;
            endWalk(g, TimerId::Timer2);
            endOfMove(g);
            g.pathLength = 0;
            return;
        }
        // pathOffsets holds six steps: a seventh means the path length is out of range.
        if (k >= 6) return abandonWalk(g, TimerId::Timer2);
        t = at(k);
        if (!validSpace(t)) return abandonWalk(g, TimerId::Timer2);
        if (!inView(g, t)) break;
        ++k;
    }
    if (!g.animStep && validSpace(q)) setInView(g, q, false);
    showFigure(g, t, c, g.rightPath);
    // The count moves past any skipped steps, so the next tick starts after t.
    g.moveLength = k + 1;
    g.animStep = false;
}

void clearDouble(Game& g, int a, int b) {
    // Nothing is hidden while runs are shown, or when a and b are the same space.
    if (g.event.showRuns || a == b || !validSpace(a) || !validSpace(b)) return;
    if (figureOn(g, a) == figureOn(g, b)) setInView(g, a, false);
}

// Gives 0 with no face-up player, or when its points and faces are both 0, or when it holds one
// card with points shown; otherwise 1. Blanks plus players in order making 3 with one face
// restores 1: F=1, C=1, S=2 gives 0, but B=1, P=2 makes it 1.
int chanceTest(const Game& g) {
    const int m = faceUpPlayer(g);
    if (!validPlayer(m)) return 0;
    const int S = cardPointsShown(g, m);
    const int F = faceCount(g, m);
    const int C = cardCount(g, m);
    int B = 0;
    for (int p = 0; p < playerCount; ++p) B += faceBlank(g, p);
    const int P = playersInOrder(g);
    int r = 1;
    if (F == 0 && S == 0)
        r = 0;
    else if (C == 1 && S != 0)
        r = 0;
    if (B + P == 3 && F == 1) r = 1;
    return r;
}

void endOfMove(Game& g) {
    const int c = g.currentPlayer;
    if (!validPlayer(c)) return;
    auto& pos = g.players[static_cast<std::size_t>(c)].position;
    const int s = g.indx;
    const int L = g.landing;
    const int m = faceUpPlayer(g);
    const bool markedBlank = validPlayer(m) && faceBlank(g, m);
    // With hyperOn 1 a landing on 3 only stores the position; afterAction follows only for a move
    // from 0.
    if (g.hyperOn == 1 && L == 3) {
        pos = static_cast<std::int16_t>(L);
        if (s == 0) afterAction(g);
        return;
    }
    const bool balanced = hum(g);
    enum class Next { JourneyEnd, Victory } next = Next::JourneyEnd;
    bool decided = false;
    // Under a discard offer (except hyperOn 1 landing on 2) the icon first jumps onto a shown
    // target, then the chances are tested.
    if (g.cardAction == CardAction::DiscardOffered && !(g.hyperOn == 1 && L == 2)) {
        if (g.targetShown) jumpOnLanding(g, L, s);
        const int chance = chanceTest(g);
        // A passing test with hum true on 1 awards chances at once outside hyper mode; in hyper
        // mode it leads to the victory check when a target is shown, else to the journey-end
        // check.
        if (chance == 1 && balanced && L == 1) {
            if (g.hyperOn == 0) {
                awardChances(g, L);
                return;
            }
            next = g.targetShown ? Next::Victory : Next::JourneyEnd;
            decided = true;
        }
        if (!decided && !(playersInOrder(g) == 0 && g.hyperOn == 0)) {
            const bool keepChances = (chance == 0 && g.hyperOn == 0 && L == 1 && balanced) ||
                                     (chance == 0 && g.hyperOn == 1 && L == 1);
            // Without a kept chance or shown target, a landing above 3 only stores the position
            // and afterAction is not called.
            if (!keepChances && !g.targetShown && L > 3) {
                pos = static_cast<std::int16_t>(L);
                return;
            }
        }
    }
    if (next == Next::JourneyEnd) {
        // Example: a roll of 5 from 40 landing on 2 with hum true ends the journey unless a draw
        // is asked; from above 37, with no cards and a blank face-up player, a landing in 1..3
        // ends it too.
        const bool ends = (g.dieNumber > 0 && s > 3 && L > 0 && L < 4 && balanced &&
                           g.cardAction != CardAction::DrawAsked) ||
                          (s > 37 && L > 0 && L < 4 && g.cardsOn == 0 && markedBlank);
        if (ends) {
            if (g.event.angelState != 3) {
                if (validSpace(s)) setInView(g, s, false);
                endJourney(g, L);
            } else {
                fallenAngelTrap(g, L);
            }
            return;
        }
        // A jump of more than 36 spaces from 35..43, e.g. 40 to 3, wraps into the first spaces and
        // earns chances; never under a card jump, a discard offer or hyper mode.
        const bool wraps = std::abs(L - s) > 36 && s > 34 && s < 44 && g.cardAction != CardAction::Jump &&
                           g.cardAction != CardAction::DiscardOffered && g.hyperOn == 0 &&
                           ((g.cardsOn == 0 && (!markedBlank || L > 3)) || (g.cardsOn == 1 && L < 4));
        if (wraps) {
            awardChances(g, L);
            return;
        }
    }
    // A winning hand ends the journey at the start space, unless a jump is on.
    if (holdsWinningHand(g, g.level.winningHandSize) && g.jumpOn != 1) {
        showVictory(g, Victory::Cards);
        if (validSpace(s)) setInView(g, s, false);
        endJourney(g, s);
        return;
    }
    pos = static_cast<std::int16_t>(L);
    showPlayerCount(g);
    // The turn moves on here only when no card action, or a jump, is pending.
    if (g.cardAction == CardAction::None || g.cardAction == CardAction::Jump) afterAction(g);
}

} // namespace sw
