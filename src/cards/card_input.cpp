#include "cards/card_input.h"

#include "cards/card_display.h"
#include "cards/card_jumps.h"
#include "cards/card_step.h"
#include "cards/card_texts.h"
#include "cards/hands.h"
#include "cards/piles.h"
#include "core/board.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/turn_cycle.h"
#include "net/outbox.h"
#include "net/snapshot.h"
#include "scoring/chances.h"

#include <array>

namespace sw {

namespace {
bool localAndConnected(const Game& g) {
    return isLocalPlayer(g, g.currentPlayer) && g.connected();
}

bool remoteWhileConnected(const Game& g) {
    return g.connected() && !isLocalPlayer(g, g.currentPlayer);
}

void box(Game& g, const char* text, BoxIcon icon) {
    g.io.dialogs.message(text::handsOff, text, Buttons::OK, Answer::OK, icon);
}

// A press on another player's hand while a number is rolled and no card step is open.
bool notYourHand(Game& g, int p) {
    if (p != turnIcon(g) && (g.cardAction == CardAction::None || g.cardAction == CardAction::Jump) &&
        g.dieNumber > 0) {
        g.io.dialogs.message(text::windowTitle, text::tryAnything, Buttons::OK, Answer::OK, BoxIcon::None);
        return true;
    }
    return false;
}

bool isHand(DragSource s) {
    return (s.kind == DragSource::FaceCard || s.kind == DragSource::NumberStack) && validPlayer(s.index);
}

bool inPlay(const Game& g, int t) {
    return g.journeyState[at(t)] >= 1 || g.players[at(t)].orderPos >= 1;
}

std::string dropMessage(const Game& g, int code, int target, DragSource s, bool withPhase) {
    std::vector<std::string> f{std::to_string(target),
                               std::to_string(s.index),
                               sourceName(s.kind),
                               std::to_string(g.moveButton),
                               std::to_string(g.currentPlayer),
                               std::to_string(g.netNumber),
                               std::to_string(codeOf(g.cardAction))};
    f.push_back(withPhase ? std::to_string(codeOf(g.turnPhase)) : std::string());
    // Whether the turn ends with the step, and the space last pressed, which a press on a space
    // without the turn's icon set here alone: the step is repeated from the same values.
    f.push_back(std::to_string(g.advanceTurn));
    f.push_back(std::to_string(g.indx));
    return composeMessage(code, f);
}

// The parties of a hand-to-hand drop: the current player gives (outside a required draw) or takes
// (during one). False when the drop is between the wrong hands.
bool dropParties(Game& g, int t, DragSource s, int& x) {
    const int c = cardPlayer(g);
    if (s.index == c && g.cardAction != CardAction::DrawAsked) {
        x = t;
        g.card.otherParty = s.index;
        return true;
    }
    if (s.index != c && g.cardAction == CardAction::DrawAsked) {
        x = s.index;
        g.card.otherParty = t;
        return true;
    }
    return false;
}
} // namespace

bool deckCardPressed(Game& g) {
    if (remoteWhileConnected(g)) return false;
    if (g.turnPhase == TurnPhase::CardStepDone) {
        if (localAndConnected(g)) box(g, text::hadYourTurn, BoxIcon::Information);
        return false;
    }
    if (g.card.lastCutPos == -1) g.card.lastCutPos = g.card.deckPos;
    return true;
}

bool discardStackPressed(Game& g) {
    if (remoteWhileConnected(g)) return false;
    if (!validPlayer(g.currentPlayer)) return false;
    return !(stackBlank(g, g.currentPlayer) || g.turnPhase == TurnPhase::CardStepDone);
}

void replayCardPress(Game& g, DragSource s) {
    if (!validPlayer(s.index)) return;
    if (s.kind == DragSource::FaceCard)
        findShown(g, Pile::Face, s.index);
    else if (s.kind == DragSource::NumberStack && !stackBlank(g, s.index))
        findShown(g, Pile::Number, s.index);
}

bool pressFaceCard(Game& g, int p) {
    if (!validPlayer(p)) return false;
    g.display.Label[lbl::battle].text = text::slayEnemy;
    if (remoteWhileConnected(g)) return false;
    findShown(g, Pile::Face, p);
    if (faceBlank(g, p) || g.turnPhase == TurnPhase::CardStepDone) {
        if (g.turnPhase == TurnPhase::CardStepDone && localAndConnected(g))
            box(g, text::hadYourTurn, BoxIcon::Information);
        return false;
    }
    if (notYourHand(g, p)) return false;
    g.card.dragFaceValue = card(g, p);
    return true;
}

bool pressNumberStack(Game& g, int p, int button) {
    if (!validPlayer(p)) return false;
    g.display.Label[lbl::battle].text = text::slayEnemy;
    if (remoteWhileConnected(g)) return false;
    if (!stackBlank(g, p)) findShown(g, Pile::Number, p);
    if (stackBlank(g, p) || g.turnPhase == TurnPhase::CardStepDone) {
        if (g.turnPhase == TurnPhase::CardStepDone) box(g, text::hadYourTurn, BoxIcon::Information);
        return false;
    }
    g.moveButton = button;
    // After a hypercosmic journey ended without a winning hand, a right press is a pair jump.
    const int t = turnIcon(g);
    if (button == 2 && g.hyperOn == 1 && g.cardAction == CardAction::None && validPlayer(t) &&
        g.level.hyperPassFlag[static_cast<std::size_t>(t)] == 1) {
        const int v = raisedSpace(g);
        if (isGreen(v) || isOrange(v))
            box(g, text::tryAnything, BoxIcon::Exclamation);
        else {
            // The jump and its number are set here, at the press: the other boards hear of them
            // now, not only from the drop that may come much later.
            pairJump(g, p);
            broadcastState(g);
        }
        return false;
    }
    if (notYourHand(g, p)) return false;
    return true;
}

void deckCardDoubleClicked(Game& g) {
    if (g.cardPrompt == CardPrompt::Draw) return;
    setDeckCardVisible(g, false);
    setDiscardStackVisible(g, false);
    // The deck card put away checks no chances here, and says so: the others check none either.
    const bool ended = declineEndsTurn(g);
    sendIfConnected(g, [&] {
        return composeMessage(msg::CANCEL, {"0", ended ? "1" : "0", std::to_string(g.netNumber)});
    });
    const bool mine = isLocalPlayer(g, g.currentPlayer);
    if (ended) afterCardStep(g);
    g.card.discardOffered = 0;
    g.cardAction = CardAction::None;
    // The card step under way was this board's own, which the others may not know of: where it
    // ended the turn, they take the turn from the state.
    if (ended)
        broadcastState(g);
    else if (mine)
        sendGameState(g);
}

void discardStackDoubleClicked(Game& g) {
    declineCardStep(g);
}

// Over a connection a hand is stepped through on the computer whose turn it is, and the others are
// told: the card on show is the one a drag takes, on every board. The other computers leave the
// hands as they are, as they leave the cards' presses.
void faceCardDoubleClicked(Game& g, int p) {
    if (!validPlayer(p) || remoteWhileConnected(g)) return;
    stepFaceView(g, p);
    if (g.turnPhase != TurnPhase::CardStepDone) g.turnPhase = TurnPhase::HandStepped;
    sendGameState(g);
}

void numberStackDoubleClicked(Game& g, int p) {
    if (!validPlayer(p) || remoteWhileConnected(g)) return;
    stepNumberView(g, p);
    if (g.turnPhase != TurnPhase::CardStepDone) g.turnPhase = TurnPhase::HandStepped;
    sendGameState(g);
}

void handHovered(Game& g, int p) {
    if (!validPlayer(p)) return;
    refreshPointers(g, p);
    g.display.Label[lbl::battle].text = text::slayEnemy;
    stopMusicOnHover(g);
}

void discardStackDropped(Game& g, DragSource s, DropOrigin origin) {
    const bool local = origin == DropOrigin::Local;
    if (local) sendIfConnected(g, [&] { return dropMessage(g, msg::DISCARDDROP, 0, s, true); });
    if (isHand(s)) findShown(g, Pile::Number, s.index);
    if (g.cardAction == CardAction::DiscardOffered)
        for (int k = 0; k < spaceCount; ++k) setRaised(g, k, false);
    if (g.turnPhase != TurnPhase::CardStepDone && s.kind == DragSource::NumberStack) {
        g.moveButton = 2;
        numberCardStep(g, s.index);
    }
    if (local) broadcastState(g);
}

namespace {

std::array<int, playerCount> placesOf(const GameState& g) {
    std::array<int, playerCount> places{};
    for (int i = 0; i < playerCount; ++i) places[at(i)] = iconSpace(g, i);
    return places;
}

} // namespace

void faceCardDropped(Game& g, int t, DragSource s, DropOrigin origin) {
    if (!validPlayer(t)) return;
    const bool local = origin == DropOrigin::Local;
    if (local && isBusy(g)) return;
    const int c = cardPlayer(g);
    if (isHand(s)) {
        if (!inPlay(g, t)) {
            box(g, text::anotherRealm, BoxIcon::Information);
            return;
        }
        if (!faceBlank(g, t) && s.kind == DragSource::FaceCard && s.index != t) {
            box(g, text::onlyGod, BoxIcon::Exclamation);
            return;
        }
    }
    if (g.turnPhase == TurnPhase::CardStepDone) {
        g.turnPhase = TurnPhase::CardStepOpen;
        if (localAndConnected(g)) box(g, text::hadYourTurn, BoxIcon::Information);
        return;
    }
    if (s.kind == DragSource::DeckCard) {
        if (!local) return;
        if (t == c) {
            const auto placed = placesOf(g);
            drawFromDeck(g);
            // A draw that moved icons (the chances of a landing near the Big Bang, a journey's end)
            // goes as the full state, from which every board draws its spaces.
            if (placesOf(g) != placed)
                broadcastState(g);
            else
                sendGameState(g);
            if (g.cardAction == CardAction::DrawAsked) {
                afterCardStep(g);
                // The draw the move asked for passed the turn here: the others take it from the
                // state, as they do after a draw onto the number stack.
                broadcastState(g);
            }
        } else if (localAndConnected(g)) {
            box(g, text::wrongHand, BoxIcon::Information);
        }
        return;
    }
    if (!faceBlank(g, t) && s.kind != DragSource::FaceCard) {
        box(g, text::tryAnything, BoxIcon::Exclamation);
        return;
    }
    if (local) sendIfConnected(g, [&] { return dropMessage(g, msg::FACEUP, t, s, true); });
    const bool ownOnItself = s.kind == DragSource::FaceCard && s.index == t;
    int x = 0;
    if (!isHand(s) || !dropParties(g, t, s, x)) {
        if (!(ownOnItself && s.index == c) && localAndConnected(g))
            box(g, text::wrongHand, BoxIcon::Information);
        return;
    }
    if (ownOnItself) {
        g.turnPhase = TurnPhase::OwnFaceKept;
        return;
    }
    if (s.kind != DragSource::NumberStack) faceCardStep(g, x);
    if (!faceBlank(g, t) &&
        (g.cardAction == CardAction::DrawAsked || g.cardAction == CardAction::DiscardOffered))
        afterCardStep(g);
    if (local) broadcastState(g);
}

void numberStackDropped(Game& g, int t, DragSource s, DropOrigin origin) {
    if (!validPlayer(t)) return;
    const bool local = origin == DropOrigin::Local;
    if (local && isBusy(g)) return;
    const int c = cardPlayer(g);
    findShown(g, Pile::Number, t);
    if (g.journeyState[at(t)] <= 0 && g.players[at(t)].orderPos == 0) {
        if (isLocalPlayer(g, g.currentPlayer) || !g.connected())
            box(g, text::anotherRealm, BoxIcon::Information);
    }
    if (g.turnPhase == TurnPhase::CardStepDone) {
        g.turnPhase = TurnPhase::CardStepOpen;
        // The refusal is for the user who made the drop, not for the computers that repeat it.
        if (local) box(g, text::hadYourTurn, BoxIcon::Information);
        return;
    }
    if (s.kind == DragSource::DiscardStack) {
        if (local)
            sendIfConnected(g, [&] {
                return dropMessage(g, msg::NUMBERSIDE, t, DragSource{s.kind, 0}, false);
            });
        if (t == c) takeDiscard(g, t);
        showPrompts(g);
        afterCardStep(g);
        // Whether the turn passed with it rests on a press made here that no other board heard of:
        // they take the turn from the state.
        if (local) broadcastState(g);
        return;
    }
    if (s.kind == DragSource::DeckCard) {
        if (!local) return;
        if (t == c) {
            drawFromDeck(g);
            g.moveButton = 2;
            faceCardStep(g, t);
            g.turnPhase = TurnPhase::CardStepDone;
            if (g.cardAction == CardAction::DrawAsked) afterCardStep(g);
            broadcastState(g);
        } else if (localAndConnected(g)) {
            box(g, text::wrongHand, BoxIcon::Information);
        }
        return;
    }
    if (!isHand(s)) return;
    const bool fromStack = s.kind == DragSource::NumberStack;
    const bool noZero = zeroTest(g, s.index, t) != 0;
    if (local && (fromStack || noZero))
        sendIfConnected(g, [&] { return dropMessage(g, msg::NUMBERSIDE, t, s, false); });
    int x = 0;
    if (!dropParties(g, t, s, x)) return;
    if (!fromStack && s.index != t) {
        // The other computers take the passing jump from the full state that follows it.
        if (local && g.cardAction != CardAction::DrawAsked) passingJump(g, s.index, t);
        return;
    }
    if (!fromStack) {
        g.moveButton = 2;
        faceCardStep(g, t);
        g.turnPhase = TurnPhase::CardStepDone;
        if (local) broadcastState(g);
        return;
    }
    if (s.index == t) return;
    numberCardStep(g, x);
    if (local) broadcastState(g);
}

} // namespace sw
