/*
 * Applies the rules of a move's start and target space and carries the icon there. dropRules runs
 * at a drop, and cardJumpRules runs at a card jump's press, drop or immediate move. Both may
 * rewrite g.dieNumber: they zero it for a wait, cardJumpRules also zeroes it for a white hole, and
 * it turns a worm hole jump into a path offset. land and cardMove then take the landing from the
 * start plus that number. Along the way the rules record black-hole numbers, keep the waiting
 * counters of 22, 43 and 50, toggle the anthropic player on 21 and 40, and open card steps on
 * orange and green targets.
 */
#include "movement/consequences.h"

#include "cards/card_display.h"
#include "cards/card_step.h"
#include "cards/hands.h"
#include "core/board.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/turn_cycle.h"
#include "movement/bounce.h"
#include "movement/moving.h"
#include "movement/walk.h"
#include "scoring/allowances.h"
#include "scoring/journey.h"

#include <cstdlib>
#include <optional>

namespace sw {

namespace {

// Holds references into Game, so changing a Wait changes the game's own counters. n counts the
// turns waited, z is the wait's length taken from the die, and labelNo is the label that shows "n
// OF z".
struct Wait {
    int& n;
    int& z;
    int labelNo;
};

// The waiting counters of 22, 43 and 50; nothing for any other space.
std::optional<Wait> waitOf(Game& g, int s) {
    switch (s) {
    case firstIntergalactic: return Wait{g.n22, g.z22, lbl::wait22};
    case secondIntergalactic: return Wait{g.n43, g.z43, lbl::wait43};
    case wormHole: return Wait{g.n50, g.z50, lbl::wait50};
    default: return std::nullopt;
    }
}

// For example, waitText(2, 5) gives "2 OF 5".
std::string waitText(int n, int z) {
    return std::to_string(n) + " OF " + std::to_string(z);
}

void showBlackHole(Game& g, int hole, int number) {
    label(g, hole == firstBlackHole ? lbl::blackHole11 : lbl::blackHole34).text =
        "ROLL" + std::to_string(number);
}

// Entering a black hole records the number that trapped the icon; from 31 and 33 the arrow paths
// have recorded it already.
void enterBlackHole(Game& g, int p, int to, int number) {
    if (to == firstBlackHole && p != firstBlackHole) {
        g.n11 = number;
        showBlackHole(g, firstBlackHole, number);
    }
    // The second hole's number is recorded from any start below 44 except 31, 33 and 34 itself;
    // from 30 it is recorded, from 33 it is not.
    if (to == secondBlackHole && p < 44 && (p < 31 || p > 34 || p == 32)) {
        g.n34 = number;
        showBlackHole(g, secondBlackHole, number);
    }
}

// Moving from 43 back into the First Three Minutes: 46 is space 3 (orange), 44, 48 and 49 are
// spaces 1, 5 and 6 (green). True when the draw ended the rules.
bool wrapColours(Game& g, int p, int to, int anthropicTest) {
    // Applies only to moves starting on 34..43 whose tested player is not the anthropic player.
    // Only the orange target 46 returns true; a green target offers a discard and still returns
    // false.
    if (!(p > 33 && p < 44) || anthropicTest == g.anthropicPlayer) return false;
    if (to == 46) {
        askToDraw(g);
        return true;
    }
    if ((to == 44 || to == 48 || to == 49) && holdsCards(g)) offerDiscard(g);
    return false;
}

void land(Game& g, int p, bool right) {
    const int c = g.currentPlayer;
    const bool avatar = isAvatar(g, faceUpPlayer(g));
    // Leaving the Big Bang with cards on draws a card. The computer that plays the mover draws it,
    // whichever way the icon went, and its state brings the card to the others: drawn on every
    // board, each would take a card of its own.
    if (p == 0 && g.dieNumber > 3 && g.cardAction != CardAction::Jump && g.card.cardMatchTurn == 0 &&
        g.cardsOn == 1 && !holdsWinningHand(g, g.level.winningHandSize)) {
        if (!g.connected() || isLocalPlayer(g, c)) drawBigBangCard(g);
        // With the start at 0 the target space is the die number itself, so a green target offers
        // the discard at once.
        if (isGreen(g.dieNumber)) {
            offerDiscard(g);
            g.card.discardOffered = 1;
        }
        // Each such card raises the level's extra card units, and the card allowance is recomputed
        // from them.
        ++g.level.extraCardUnits;
        recomputeCardAllowance(g);
    }
    g.moveLength = g.dieNumber;
    // A wait that is still on moves nobody
    const auto wait = waitOf(g, p);
    // An active wait has a positive length not yet reached, so the icon stays on p.
    if (wait && wait->n < wait->z && wait->z > 0) {
        // The walk that follows starts and ends here; it must not take a landing of an earlier move.
        g.landing = p;
        g.landingRaw = p;
    } else {
        // A move beyond lastSpace or below 0 is dropped: the die is cleared and land returns
        // without a walk and without afterAction.
        if (p + g.dieNumber > lastSpace || p + g.dieNumber < 0) {
            g.dieNumber = 0;
            g.rightPath = false;
            return;
        }
        space(g, p).border = false;
        // A roll under 4 from the Big Bang leaves a non-avatar icon on space 0 without moving,
        // unless it is a card jump.
        if (g.dieNumber < 4 && p == 0 && !avatar && g.cardAction != CardAction::Jump) {
            if (validPlayer(c)) g.players[static_cast<std::size_t>(c)].position = 0;
            setInView(g, 0, false);
            g.noMove = true;
        } else {
            g.moveLength = g.dieNumber;
            g.landing = p + g.dieNumber;
            g.noMove = g.cardAction == CardAction::Jump;
            // landingRaw keeps the plain start plus die, before a white hole can throw the landing
            // back.
            g.landingRaw = g.landing;
            g.landing = bounceOffWhiteHole(p, g.landing);
            // Thrown back by a white hole, the icon stands where it started; elsewhere the travel
            // rule says where the move ends.
            const Travel move =
                g.landing == g.landingRaw ? moveTravel(g, p, g.dieNumber, p) : Travel{g.landing};
            g.landing = move.target;
            // A reflected turn on the left path makes the recorded raw target and the move length
            // follow the reflected landing.
            if (move.turn == TravelTurn::Reflected && !right) {
                g.landingRaw = g.landing;
                g.moveLength = g.landing - p;
            }
            if (move.turn == TravelTurn::Mirrored) {
                g.noMove = false;
                g.landingRaw = g.landing;
                g.moveLength = g.landing - p;
                // Landing on 40 by a mirrored turn clears the anthropic player and its mark.
                if (g.landing == 40) {
                    g.anthropicPlayer = -1;
                    g.anthropicMark = 0;
                }
                if (g.cardsOn == 1) {
                    if ((g.landing == 39 || g.landing == 41) && holdsCards(g)) offerDiscard(g);
                    if (g.landing == 37) askToDraw(g);
                }
            }
            // Landing on 0, or a card jump by a non-avatar from 7 into the first black hole, sends
            // the icon back to the Big Bang.
            if (g.landing == 0 ||
                (g.cardAction == CardAction::Jump && !avatar && g.landing == firstBlackHole && p == 7)) {
                infiniteLoop(g);
                g.landing = 0;
            }
            setInView(g, p, !g.noMove);
            g.animStep = false;
            if (g.targetShown) jumpOnLanding(g, g.landing, p);
            // The arrival space stays hidden until the walk arrives.
            const int arrival = !g.noMove ? (g.landingRaw < 44 ? g.landingRaw : g.landing)
                                          : (avatar ? g.landing : g.landingRaw);
            if (validSpace(arrival)) setInView(g, arrival, g.noMove);
            drawIconOn(g, g.landing, c);
            space(g, g.landing).border = false;
            if (g.cardAction == CardAction::Jump) {
                const bool balanced = hum(g);
                const int f = faceUpPlayer(g);
                const bool blank = validPlayer(f) && faceBlank(g, f);
                // A card jump onto 1..3 ends the journey there under either condition. The same
                // happens if the mover now holds a winning hand and jumpOn is not 1.
                if (g.landing > 0 && g.landing < 4 &&
                    ((g.dieNumber > 0 && p > 3 && balanced) || (g.indx < 37 && g.cardsOn == 0 && blank))) {
                    setInView(g, p, false);
                    endJourney(g, g.landing);
                    return;
                }
                if (holdsWinningHand(g, g.level.winningHandSize) && g.jumpOn != 1) {
                    showVictory(g, Victory::Cards);
                    setInView(g, p, false);
                    endJourney(g, g.landing);
                    return;
                }
                if (validPlayer(c))
                    g.players[static_cast<std::size_t>(c)].position = static_cast<std::int16_t>(g.landing);
                showPlayerCount(g);
            }
            g.rightPath = false;
            if (!g.targetShown && g.cardAction == CardAction::None && p != 0) {
                g.animStep = false;
                setInView(g, p, true);
            }
        }
    }
    // The icon walks to where it lands.
    if (!g.noMove) {
        // The music of the space the walk is bound for.
        playSpaceMusic(g, g.landing);
        // With no path length the walk runs on Timer1; otherwise it runs on Timer2 with the move
        // length cleared.
        if (g.pathLength == 0) {
            startWalk(g, TimerId::Timer1);
        } else {
            g.moveLength = 0;
            startWalk(g, TimerId::Timer2);
        }
    } else {
        // Nothing walks, so the after-action step follows at once.
        afterAction(g);
    }
}

} // namespace

bool holdsCards(Game& g) {
    return cstat(g);
}

// The card action and the turn phase are both set before the prompts are shown, so the prompts see
// the open card step.
void askToDraw(Game& g) {
    g.cardAction = CardAction::DrawAsked;
    g.turnPhase = TurnPhase::CardStepOpen;
    showPrompts(g);
    showCardPrompt(g, CardPrompt::Draw);
}

void offerDiscard(Game& g) {
    g.cardAction = CardAction::DiscardOffered;
    g.turnPhase = TurnPhase::CardStepOpen;
    showPrompts(g);
    showCardPrompt(g, CardPrompt::Discard);
}

// The face-up player becomes the anthropic player, or clears it if it already was: with
// anthropicPlayer 2, a face-up 2 gives -1 and a face-up 1 gives 1.
void anthropicToggle(Game& g) {
    const int f = faceUpPlayer(g);
    g.anthropicPlayer = f == g.anthropicPlayer ? -1 : f;
}

// Invalid spaces or players draw nothing; the figure variant depends on indx, the space and
// whether the die is negative.
void drawIconOn(Game& g, int s, int icon) {
    if (!validSpace(s) || !validPlayer(icon)) return;
    setIconFigure(g, s, icon, movingVariant(g.indx, s, g.dieNumber < 0));
}

void dropRules(Game& g, int p) {
    const int f = faceUpPlayer(g);
    const bool avatar = isAvatar(g, f);
    const int a = std::abs(g.dieNumber);
    int to = p + g.dieNumber;
    if (!avatar) {
        if (auto w = waitOf(g, p)) {
            if (powerShown(g, f, PowerSquare::White)) {
                // POWER 1 is spent on a waiting space.
                g.turnsCount[static_cast<std::size_t>(f)] = 1;
                setPowerShown(g, f, PowerSquare::White, false);
            }
            // A finished wait (n equal to a nonzero z) is reset and its label cleared, and the
            // move then goes ahead.
            if (w->n == w->z && w->n != 0) {
                w->n = 0;
                w->z = 0;
                label(g, w->labelNo).text.clear();
                // The worm hole's arrow row was applied to the die number at the press already.
                if (p == wormHole) return;
            } else if (w->z != 0) {
                // A wait still running keeps the icon in place by clearing the die.
                g.dieNumber = 0;
            } else {
                // A new wait lasts as many turns as the die's absolute value; a die of -4 on 22
                // sets z to 4.
                w->z = a;
                g.dieNumber = 0;
                label(g, w->labelNo).text = waitText(w->n, w->z);
            }
        }
        to = p + g.dieNumber;
        // A target under 4 reached from beyond 3 is reflected: 2 becomes 6 and 3 becomes 5.
        if (to < 4 && g.cardAction != CardAction::Jump && p > 3) to = 8 - to;
        enterBlackHole(g, p, to, a);
        // A white hole target is hidden, and the card rules below are judged on the start space
        // instead.
        if (isWhiteHole(to)) {
            space(g, to).border = false;
            setInView(g, to, false);
            to = p;
        }
        if (to == 21 || to == 40) anthropicToggle(g);
    }
    if (g.cardsOn != 1) return;
    // Orange draws need an avatar, a start off 0, or a die over 3, matching the Big Bang rule in
    // land where a roll under 4 does not move.
    if (isOrange(to) && (avatar || p > 0 || g.dieNumber > 3)) askToDraw(g);
    if (isGreen(to) && holdsCards(g)) {
        offerDiscard(g);
        // Here the offer is marked as made, whereas cardJumpRules sets the same flag to 0.
        g.card.discardOffered = 1;
    }
    wrapColours(g, p, to, f);
}

void cardJumpRules(Game& g, int p, JumpStage stage) {
    const int f = faceUpPlayer(g);
    if (isAvatar(g, f)) return;
    int t = p + g.dieNumber;
    // At the press, coloured targets and the wrapped colours return early, so no jump rule below
    // is applied before the drop.
    if (stage == JumpStage::Press && g.cardsOn == 1) {
        // The card step of a coloured target is taken at the drop, so the jump stays under way.
        if (isOrange(t) || isGreen(t)) return;
        if (p > 33 && p < 44 && f != g.anthropicPlayer &&
            (t == 46 || ((t == 44 || t == 48 || t == 49) && holdsCards(g))))
            return;
    }
    // A die of 15 from the Big Bang cancels the jump: the die is cleared and space 0 is hidden.
    if (p == 0 && g.dieNumber == 15) {
        g.dieNumber = 0;
        setInView(g, 0, false);
        space(g, 0).border = false;
        return;
    }
    // Leaving a black hole clears its ROLL label.
    if (p == firstBlackHole) label(g, lbl::blackHole11).text.clear();
    if (p == secondBlackHole) label(g, lbl::blackHole34).text.clear();
    if (auto w = waitOf(g, p)) {
        // A card jump frees a waiting icon.
        w->n = 0;
        w->z = 0;
        label(g, w->labelNo).text.clear();
    }
    // The card-match move applies once: from the worm hole a die of 1..6 becomes the offset to its
    // path target, and the flag is cleared.
    if (g.card.cardMatchMove == 1) {
        const int a = std::abs(g.dieNumber);
        if (p == wormHole && a >= 1 && a <= 6) {
            g.dieNumber = pathTarget(wormHole, g.rightPath, a) - wormHole;
            if (stage != JumpStage::Immediate) g.turnPhase = TurnPhase::WormHoleJumpPath;
        }
        if (p == 21 || p == 40) anthropicToggle(g);
        g.card.cardMatchMove = 0;
    }
    t = p + g.dieNumber;
    enterBlackHole(g, p, t, std::abs(g.dieNumber));
    // A white hole target clears the die, so the jump goes nowhere.
    if (isWhiteHole(t)) g.dieNumber = 0;
    // The anthropic toggle on arrival is skipped at the press and applied at the drop or an
    // immediate jump.
    if ((t == 21 || t == 40) && stage != JumpStage::Press) anthropicToggle(g);
    if (g.cardsOn != 1) return;
    if (isOrange(t)) askToDraw(g);
    if (isGreen(t) && holdsCards(g)) {
        offerDiscard(g);
        g.card.discardOffered = 0;
    }
    // In an immediate jump the other party is tested against the anthropic player instead of the
    // face-up player.
    wrapColours(g, p, t, stage == JumpStage::Immediate ? g.card.otherParty : f);
}

void landLeft(Game& g, int p) {
    land(g, p, false);
}

void landRight(Game& g, int p) {
    land(g, p, true);
}

void jumpOnLanding(Game& g, int landing, int p) {
    if (!validSpace(landing) || !validSpace(p)) return;
    g.animStep = true;
    jumpOnExchange(g, landing, p);
    // The landing's figure is taken before the mover is drawn there, so the bounced icon's picture
    // can be moved to p.
    const Picture bounced = figureOn(g, landing);
    drawIconOn(g, landing, g.currentPlayer);
    if (p != 0) {
        setFigure(g, p, bounced);
        space(g, p).border = false;
        setInView(g, p, true);
    } else {
        setInView(g, 0, false);
    }
}

void infiniteLoop(Game& g) {
    if (validPlayer(g.currentPlayer)) g.players[static_cast<std::size_t>(g.currentPlayer)].position = 0;
    setInView(g, 0, false);
    // The infinite-loop message is shown only for a landing on the first black hole with a die of
    // 4.
    if (g.landing == firstBlackHole && g.dieNumber == 4) {
        g.io.dialogs.message(
            "STARWEFT",
            "    You have enter an infinite loop between a white hole and black hole\n"
            " from which you cannot escape!! Therefore you have been returned to the big bang.",
            Buttons::OK, Answer::OK, BoxIcon::Information);
        label(g, lbl::blackHole11).text.clear();
    }
}

void cardMove(Game& g, int s, int player) {
    if (!validSpace(s) || !validPlayer(player)) return;
    // Avatars skip the jump rules and move by the die as it stands.
    if (!isAvatar(g, player)) cardJumpRules(g, s, JumpStage::Immediate);
    const int to = s + g.dieNumber;
    // An out-of-range target moves nothing, but the die and path are still cleared below.
    if (to <= lastSpace && to >= 0) {
        g.landing = to;
        if (g.landing == 0 || (g.cardAction == CardAction::Jump && g.landing == firstBlackHole && s == 7)) {
            infiniteLoop(g);
            g.landing = 0;
        }
        setInView(g, s, true);
        // An icon shown on the landing is bounced to s and the two figures swap. Otherwise the
        // mover is drawn on the landing and s is hidden.
        if (inView(g, g.landing)) {
            jumpOnExchange(g, g.landing, s);
            swapFigures(g, g.landing, s);
        } else {
            setIconFigure(g, g.landing, player, pictureVariant(g.landing));
            setInView(g, s, false);
        }
        setInView(g, g.landing, true);
        space(g, g.landing).border = false;
        g.players[static_cast<std::size_t>(player)].position = static_cast<std::int16_t>(g.landing);
        showPlayerCount(g);
    }
    g.dieNumber = 0;
    g.rightPath = false;
}

namespace {

void countdown(Game& g, int s) {
    auto w = waitOf(g, s);
    if (!w) return;
    // The walks are stopped for any waiting space, even when its wait is already complete.
    stopWalks(g);
    if (w->n >= w->z) return;
    // The waiting player is the new turn player, even on the first count, before the after-action
    // routine has made it the current player.
    const int waiting = turnIcon(g);
    // The count advances only when the turn's indx is this space.
    if (g.indx == s) {
        ++w->n;
        label(g, w->labelNo).text = waitText(w->n, w->z);
        // The skip hint is shown from the second count until the one before the last.
        if (w->n > 1 && w->n < w->z)
            label(g, lbl::message).text = "CLICK " + name0(g, waiting) + " TO SKIP TURN";
    }
    const int inOrder = playersInOrder(g);
    // A lone player gets a die of 1 while still waiting and 0 once the wait is done.
    if (inOrder == 1) g.dieNumber = w->n != w->z ? 1 : 0;
    // With more players, each counted wait is booked as a turn taken by the level and by the
    // waiting player.
    if (inOrder > 1 && g.indx == s && validPlayer(waiting)) {
        ++g.level.turnsTaken;
        ++g.players[static_cast<std::size_t>(waiting)].turnsUsed;
    }
    // The worm hole's wait label is cleared while that space is hidden.
    if (s == wormHole && !inView(g, wormHole)) label(g, w->labelNo).text.clear();
}

} // namespace

void countdown22(Game& g) {
    countdown(g, firstIntergalactic);
}
void countdown43(Game& g) {
    countdown(g, secondIntergalactic);
}
void countdown50(Game& g) {
    countdown(g, wormHole);
}

} // namespace sw
