#include "movement/die.h"

#include "scoring/levels.h"

#include "core/board.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/texts.h"
#include "core/turn_cycle.h"
#include "net/outbox.h"
#include "net/receive.h"
#include "net/snapshot.h"

#include <cstdlib>

namespace sw {

namespace {

constexpr const char* rollHint = "CLICK DIE TO ROLL!";

void showFace(Game& g) {
    if (g.dieNumber >= 1 && g.dieNumber <= 6) g.display.Image2.picture = Picture::dieFace(g.dieNumber);
}

// A backward number that would lead off the board is forgotten.
void offBoardGuard(Game& g) {
    if (g.dieNumber + iconSpace(g, turnIcon(g)) < 0) g.dieNumber = 0;
}

int& skipCounter(Game& g, int s) {
    switch (s) {
    case 10: return g.hdSkip10;
    case 16: return g.hdSkip16;
    case 29: return g.hdSkip29;
    default: return g.hdSkip35;
    }
}

} // namespace

void sendRoll(Game& g, RollSent kind) {
    if (!g.connected()) return; // nothing would leave: the message is not built
    std::vector<std::string> fields{std::to_string(g.dieNumber),         std::to_string(g.advanceTurn),
                                    std::to_string(codeOf(g.turnPhase)), std::to_string(g.noSkip),
                                    std::to_string(g.event.angelState),  std::to_string(g.netNumber)};
    // The other boards cannot tell a click again from their own die: a card's number shows there
    // as a number not rolled.
    if (kind != RollSent::Cast) fields.push_back(kind == RollSent::Again ? "1" : "0");
    sendIfConnected(g, composeMessage(msg::ROLL, fields));
}

void promptToMove(Game& g) {
    label(g, lbl::prompt).text = "CLICK " + name0(g, faceUpPlayer(g)) + " TO MOVE";
    label(g, lbl::clickDie).visible = false;
}

namespace {
// A skipped roll checks the journey level once the turn has passed and the state of that turn (the
// guru's answer, say) may have left: a level it lowers is told in a state of its own, or the other
// boards would take the old level back from that one.
void checkLevelAfterSkip(Game& g) {
    const int step = g.level.levelStep;
    checkJourneyLevel(g, LevelCheck::DieRoll);
    if (g.level.levelStep != step) broadcastState(g);
}
} // namespace

void rollDie(Game& g) {
    g.dieNumber = randomInt(g.io.random, 1, 6);
    showFace(g);
}

void hiddenDimensionCheck(Game& g) {
    const int t = turnIcon(g);
    if (!validPlayer(t)) return;
    for (int s : {10, 16, 29, 35}) {
        int& counter = skipCounter(g, s);
        if (!showsIconOn(g, s, t) || counter >= 20) continue;
        g.noSkip = 0;
        if (g.dieNumber == 0) {
            counter += 2;
            label(g, lbl::synergyCaption).text.clear();
            showSynergyLine(g, "CLICK DIE TO SKIP\nDIMENSION " + std::to_string(counter / 2));
        }
    }
    if (g.skipLocked[static_cast<std::size_t>(t)] == 0) g.noSkip = 0;
}

void skipHint(Game& g) {
    const int f = faceUpPlayer(g);
    if (!validPlayer(f)) return;
    Control& line = label(g, lbl::message);
    if (g.noSkip == 0 || isAvatar(g, f)) {
        line.text.clear();
        return;
    }
    const std::string hint = "CLICK " + name0(g, f) + " TO SKIP TURN";
    const int s = iconSpace(g, f);
    const int a = std::abs(g.dieNumber);
    if (s == 7 || s == 19 || s == 28 || s == 36)
        line.text = a == 3 || a == 6 ? std::string{} : hint;
    else if (s == firstBlackHole)
        line.text = a != g.n11 ? hint : std::string{};
    else if (s == secondBlackHole)
        line.text = a != g.n34 ? hint : std::string{};
}

void clickDie(Game& g) {
    if (!mayAct(g)) return;
    if (playersInOrder(g) == 0) {
        // The cast for the order of play: the program only lists the numbers.
        rollDie(g);
        g.rollLog += "*PLAYER" + std::to_string(g.netNumber) + " ROLLED " + std::to_string(g.dieNumber);
        g.display.Image2.hint = g.rollLog;
        sendRoll(g, RollSent::Cast);
        g.dieNumber = 0;
        g.changed();
        return;
    }
    g.gameSent = false;
    g.display.Image2.hint = rollHint;
    if (isBusy(g)) {
        label(g, lbl::prompt).text = text::wait;
        g.changed();
        return;
    }
    label(g, lbl::battle).text = "SLAY YOUR ENEMY OR IT WILL TWIST AND DISTORT THE STARWEFT!";
    if ((g.connected() && !isLocalPlayer(g, g.currentPlayer)) || g.turnPhase == TurnPhase::DeckCut) {
        g.changed();
        return;
    }
    if (g.dejaVu.kind == DejaVu::Kind::ExtraRoll && g.dieNumber > 0) {
        rollDie(g);
        promptToMove(g);
        skipHint(g);
        sendRoll(g, RollSent::Number);
    } else {
        offBoardGuard(g);
        g.event.angelState = 0;
        if (!isAvatar(g, turnIcon(g))) hiddenDimensionCheck(g);
        if (g.dieNumber > 0) {
            // A second click: the roll is sent again, and where the rules allow it the turn is skipped.
            if (validPlayer(g.currentPlayer))
                g.indx = g.players[static_cast<std::size_t>(g.currentPlayer)].position;
            sendRoll(g, RollSent::Again);
            g.advanceTurn = 1;
            if (g.noSkip == 0) {
                afterAction(g);
                g.dieNumber = 0;
                checkLevelAfterSkip(g);
            }
        } else if (g.dieNumber == 0) {
            rollDie(g);
            promptToMove(g);
            skipHint(g);
            sendRoll(g, RollSent::Number);
            g.rollKept = g.dieNumber;
        }
    }
    g.noSkip = 1;
    g.dejaVu = DejaVu::none();
    g.changed();
}

void rollAfterCard(Game& g) {
    if (g.io.socket.state() == SocketState::Connected && !isLocalPlayer(g, g.currentPlayer)) return;
    if (faceUpPlayer(g) == g.anthropicPlayer) g.jumpBackOK = true;
    hiddenDimensionCheck(g);
    if (g.dieNumber > 0) {
        if (g.noSkip == 0) {
            if (g.z22 <= 0 && g.z43 <= 0 && g.z50 <= 0) {
                afterAction(g);
            } else {
                // Each running wait takes its own pass.
                if (g.z22 >= 1) afterAction(g);
                if (g.z43 > 0) afterAction(g);
                if (g.z50 > 0) afterAction(g);
            }
            g.dieNumber = 0;
        } else {
            g.io.sound.beep();
        }
        g.noSkip = 1;
        return;
    }
    if (g.dieNumber == 0) {
        rollDie(g);
        promptToMove(g);
    }
    g.noSkip = 1;
    g.rollKept = g.dieNumber;
}

void replayRoll(Game& g) {
    if (playersInOrder(g) == 0) {
        showFace(g);
        g.dieNumber = 0;
        return;
    }
    // The roll was made on another computer, for the icon whose step it is there: on a step of
    // another icon's (a jump onto it raised its card) that is the raised icon, not the turn player.
    if (const int t = turnIcon(g); isLocalPlayer(g, g.currentPlayer) && !isLocalPlayer(g, t))
        g.currentPlayer = t;
    if (isLocalPlayer(g, g.currentPlayer) || g.turnPhase == TurnPhase::DeckCut) return;
    offBoardGuard(g);
    g.event.angelState = 0;
    // Whether the roll may skip the turn is the roller's word, which the roll carries: in the
    // hidden dimension it rests on the skips counted on the roller's board alone.
    const int mayNotSkip = g.noSkip;
    if (!isAvatar(g, turnIcon(g))) hiddenDimensionCheck(g);
    g.noSkip = mayNotSkip;
    if (g.remoteRoll == RemoteRoll::Shown) {
        if (validPlayer(g.currentPlayer))
            g.indx = g.players[static_cast<std::size_t>(g.currentPlayer)].position;
        g.advanceTurn = 1;
        if (g.noSkip == 0) {
            afterAction(g);
            g.dieNumber = 0;
            checkLevelAfterSkip(g);
        }
        g.noSkip = 1;
        g.remoteRoll = RemoteRoll::None;
    } else if (g.remoteRoll == RemoteRoll::None) {
        showFace(g);
        promptToMove(g);
        skipHint(g);
        g.remoteRoll = RemoteRoll::Shown;
        g.rollKept = g.dieNumber;
        g.noSkip = 1;
    }
}

} // namespace sw
