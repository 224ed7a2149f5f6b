#include "core/turn_cycle.h"

#include "cards/card_display.h"
#include "cards/hands.h"
#include "cards/piles.h"
#include "core/board.h"
#include "core/game.h"
#include "core/help_window.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "core/texts.h"
#include "events/battle.h"
#include "events/guru.h"
#include "events/interventions.h"
#include "events/shows.h"
#include "movement/consequences.h"
#include "net/outbox.h"
#include "net/receive.h"
#include "net/snapshot.h"
#include "play/input.h"
#include "scoring/allowances.h"
#include "scoring/points.h"

namespace sw {

namespace {

constexpr const char* anthropicState = "ANTHROPIC STATE";

bool isStandingText(const std::string& s) {
    return s == "AVATAR" || s == "BODHISATTVA" || s == "HUMAN";
}

} // namespace

void raiseTurnPlayer(Game& g) {
    const int t = g.turnPlayer;
    if (!validPlayer(t)) return;
    const int pos = g.players[static_cast<std::size_t>(t)].position;
    const bool onBoard = validSpace(pos);
    const Picture mark = onBoard ? figureOn(g, pos) : Picture{};
    for (int s = 0; s < spaceCount; ++s) setRaised(g, s, onBoard && inView(g, s) && figureOn(g, s) == mark);
    g.turnOwner = g.servedPlayer = t;
    drawTurnMarks(g);
}

namespace {

void showTurnPlayerOnBigBang(Game& g, int acted) {
    const int t = g.turnPlayer;
    if (!validPlayer(t) || t == acted) return;
    const auto ti = static_cast<std::size_t>(t);
    const Player& p = g.players[ti];
    if (p.orderPos <= 0 || p.position != 0) return;
    setIconFigure(g, 0, t, pictureVariant(0));
    setInView(g, 0, true);
    space(g, 0).border = false;
}

enum class After {
    Local,    // this computer's own action
    CardStep, // a card step's end, this computer's or repeated from another
    Remote,   // an action repeated from another computer
    State,    // another computer's full state, taken as it stands
};

void runAfterAction(Game& g, After after) {
    const bool remote = after == After::Remote || after == After::State;
    const bool taken = after == After::State;
    auto& d = g.display;
    const int acted = g.currentPlayer;
    if (remote && !taken && validPlayer(g.currentPlayer)) {
        // The sender's view of whose slot it is; a player outside the order has no slot to give. A
        // state taken carries the sender's slot as it is.
        const int slot = g.players[static_cast<std::size_t>(g.currentPlayer)].orderPos;
        if (slot > 0) g.turnSlot = slot;
    }
    // The last action's messages and hints are cleared.
    if (!g.advanceShown) d.Image9.visible = false;
    label(g, lbl::message).text.clear();
    if (isStandingText(label(g, lbl::standing).text)) label(g, lbl::standing).text.clear();
    d.Picture1.hint = text::boardHint;
    // The card area shows the current player's hand.
    if (playersInOrder(g) > 0) turnStartCardView(g, g.currentPlayer);
    // The turn passes to the next slot of the order.
    const bool passes = g.advanceTurn == 1 && !taken;
    if (passes) {
        const int raised = turnIcon(g);
        const bool counted =
            (validPlayer(raised) && g.turnsCount[static_cast<std::size_t>(raised)] == 1) ||
            (validPlayer(g.currentPlayer) && g.turnsCount[static_cast<std::size_t>(g.currentPlayer)] == 1);
        if (counted && validPlayer(g.currentPlayer)) {
            ++g.level.turnsTaken;
            ++g.players[static_cast<std::size_t>(g.currentPlayer)].turnsUsed;
        }
        nextSlot(g);
        const int next = slotPlayer(g);
        if (validPlayer(next)) g.turnPlayer = next;
        g.advanceTurn = 0;
        g.card.cardMatchTurn = 0;
    }
    raiseTurnPlayer(g);
    // Every number-side stack is shown, in front.
    for (auto& stack : d.Image12) {
        stack.visible = true;
        stack.front = true;
    }
    // The prompt, the counts of players and the anthropic player's number.
    const int inOrder = playersInOrder(g);
    label(g, lbl::prompt).text =
        inOrder < playerCount ? "SELECT PLAYER OR TO ROLL" : "POST PLAYER OR TO ROLL";
    label(g, lbl::clickDie).visible = true;
    if (faceUpPlayer(g) == g.anthropicPlayer) label(g, lbl::message).text = anthropicState;
    showPlayerCount(g);
    writeNumber(label(g, lbl::anthropicNumber).text, g.anthropicPlayer + 1);
    writeNumber(label(g, lbl::iconsOnBoard).text, playersOnBoard(g));
    showCardPrompt(g, CardPrompt::None);
    label(g, lbl::synergyCaption).text.clear();
    // The turn player's mode flags, card counts and status lines are put on display.
    g.noSkip = 1;
    hocuspocus(g, turnIcon(g));
    refreshCardCounts(g);
    refreshStatus(g, taken ? StatusRefresh::CaptionsOnly : StatusRefresh::WithRules);
    // A card step that was under way ends, and the deck card and the discard stack are put away.
    if (g.cardAction == CardAction::Jump && !taken) g.cardAction = CardAction::None;
    if (g.card.deckCardShown) setDeckCardVisible(g, false);
    if (g.card.discardStackShown) setDiscardStackVisible(g, false);
    // A player bounced onto an anthropic space inherits the bouncer's state when its turn comes
    const int t = g.turnPlayer;
    const auto ti = static_cast<std::size_t>(t);
    if (!taken && (isRaised(g, 21) || isRaised(g, 40)) && !isAvatar(g, t) && g.anthropicPlayer != -1 &&
        g.anthropicPlayer != t) {
        g.anthropicPlayer = t;
        label(g, lbl::message).text = anthropicState;
    }
    // The values of the last move and its card step start afresh.
    g.jumpBackOK = false;
    g.card.discardOffered = 0;
    if (!taken) {
        g.dieNumber = 0;
        g.turnPhase = TurnPhase::CardStepOpen;
        g.cardAction = CardAction::None;
    }
    // The points, and the turn player's innergy and karmic synergy. A state taken from another
    // computer brings that computer's points along: counted again here, an innergy banked since
    // would be added twice. A repeated action counts them only where it passes the turn, as its
    // sender does.
    refreshPointLabels(g);
    // The captions the points would write are written just below, with the same values.
    if (g.players[ti].entropy == 1 && (!remote || passes)) refreshPointValues(g, t);
    label(g, lbl::innergy).text = innergyText(g, t);
    label(g, lbl::synergyCaption).text = "KARMIC SYNERGY";
    showSynergyLine(g, std::to_string(g.level.karmicSynergy) + " OMS");
    if (turnIcon(g) == g.anthropicPlayer) label(g, lbl::message).text = anthropicState;
    // The turn player's name and standing.
    g.missedDrop = false;
    g.rollKept = 0;
    label(g, lbl::standing).text = standingText(g, t, g.players[ti].hyper);
    label(g, lbl::iconName).text = g.iconNames[ti];
    // No vacated picture is left behind, unless a show is walking across the board
    if (!g.event.showRuns)
        for (int s = 0; s < spaceCount; ++s)
            if (figureOn(g, s).kind == PicKind::Vacated) setInView(g, s, false);
    // Any number of icons may wait on the Big Bang, and its one picture shows the last to enter or to
    // be held back there. When the turn passes to another player who still stands on it, that
    // player's icon is drawn there, so that the board shows where the turn player is and its press
    // on the Big Bang starts the move.
    showTurnPlayerOnBigBang(g, acted);
    // The next move starts from the turn icon's space; a wait under way keeps its target lit.
    g.lastIndx = g.indx;
    if (g.z22 > 0 || g.z43 > 0 || g.z50 > 0) g.targetShown = true;
    if (g.n22 > 0 || g.n43 > 0 || g.n50 > 0) g.currentPlayer = turnIcon(g);
    g.indx = iconSpace(g, turnIcon(g));
    // The waiting spaces count the turn.
    if (!taken) {
        if (g.z22 > 0) countdown22(g);
        if (g.z43 > 0) countdown43(g);
        if (g.z50 > 0) countdown50(g);
    }
    // The turn icon's space is raised, the help window follows it, and the icons are placed.
    setRaised(g, g.indx, true);
    showContextHelp(g);
    recordPositions(g);
    g.currentPlayer = turnIcon(g);
    g.remoteRoll = RemoteRoll::None;
    // The battle or the guru's question that follows the turn.
    if (!remote) {
        // A forward move is followed by the companion's battle, which ends in the guru's question.
        const int moved = previousPlayer(g);
        const bool forward =
            validPlayer(moved) && g.players[static_cast<std::size_t>(moved)].position > g.lastIndx;
        // Over a connection the battle is the mover's computer's, whatever action led to it: a
        // card step that keeps the turn ends in the battle of the player before, which every board
        // repeats. At a card step's end every other board waits for that computer's word on the
        // turn; that computer says it once the battle is over, and after every other computer's
        // card step it ends here, battle or none, as the boards may see a battle due differently
        // (the space the last move started from is each board's own).
        const bool battleDue = forward && g.dejaVu.isNone();
        if (g.connected() && validPlayer(moved) && after == After::CardStep) {
            if (isLocalPlayer(g, moved)) {
                if (battleDue || g.net.moverWordDue) g.net.turnWordOwed = true;
            } else if (battleDue) {
                g.net.moverWordDue = true;
                g.net.wordDueFrom = g.players[static_cast<std::size_t>(moved)].owner;
            }
        }
        if (g.event.battleOn == 1 && battleDue) {
            // The battle is fought on the computer of the player who moved; elsewhere its beasts
            // could not be touched, and the icon would stay hidden behind the figure.
            if (!g.connected() || isLocalPlayer(g, moved)) startBattle(g);
        } else if (isLocalPlayer(g, moved) || g.net.hostAddress.empty())
            askGuruQuestion(g);
    } else {
        if (!g.event.showRuns && !g.event.battleRuns) askGuruQuestion(g);
        startBillionShowIfDue(g);
    }
    showDejaVuPicture(g);
}

} // namespace

bool isAvatar(const GameState& g, int i) {
    return validPlayer(i) && g.journeyState[static_cast<std::size_t>(i)] >= 2;
}

std::string standingText(const GameState& g, int i, int hyper) {
    std::string s;
    if (isAvatar(g, i)) s = "AVATAR";
    if (hyper == 1) s = "BODHISATTVA";
    if (hyper == 0 && !isAvatar(g, i)) s = "HUMAN";
    return s;
}

std::string innergyText(const GameState& g, int i) {
    if (!validPlayer(i)) return {};
    const Player& p = g.players[static_cast<std::size_t>(i)];
    return p.name + "'S\nKARMIC INNERGY\n" + std::to_string(p.karmicInnergy) + " OMS";
}

void afterAction(Game& g) {
    runAfterAction(g, After::Local);
}

void afterCardStep(Game& g) {
    runAfterAction(g, After::CardStep);
}

void afterRemoteAction(Game& g) {
    runAfterAction(g, After::Remote);
}

void afterStateTaken(Game& g) {
    runAfterAction(g, After::State);
}

StatusRefresh pointerRefresh(const Game& g) {
    return g.connected() ? StatusRefresh::CaptionsOnly : StatusRefresh::WithRules;
}

void refreshStatus(Game& g, StatusRefresh how) {
    const int c = g.currentPlayer;
    if (!validPlayer(c)) return;
    if (how == StatusRefresh::WithRules && g.players[static_cast<std::size_t>(c)].hyper == 1)
        for (std::size_t k = 0; k < g.players.size(); ++k) {
            if (static_cast<int>(k) == c || g.players[k].jump != 1) continue;
            g.players[k].cards = 1;
            g.players[k].jump = 0;
            g.players[k].entropy = 1;
        }
    auto& d = g.display;
    const auto turns = [&g, &d] {
        recomputeTurnAllowance(g);
        d.Label[lbl::turns].text = turnsCaption(g);
    };
    if (g.cardsOn == 1 && (g.jumpOn != 1 || g.hyperOn == 1)) {
        d.Label[lbl::level].text = levelCaption(g);
        turns();
        d.Label[lbl::cardsMode].text = cardsCaption(g);
        d.Label[lbl::hyper].text = g.hyperOn == 1 ? "HYPER ON" : "HYPER OFF";
    } else if (g.cardsOn != 1) {
        d.Label[lbl::level].text = levelCaption(g);
        d.Label[lbl::cardsMode].text = g.jumpOn == 1 ? "JUMP ON" : "JUMP OFF";
        g.entropyOn = 1;
        g.hyperOn = 0;
        d.Label[lbl::hyper].text = "HYPER OFF";
        turns();
    }
}

void nxt(Game& g) {
    if (!mayAct(g)) return;
    // Over a connection a computer passes only its own players' turns: another computer's turn is
    // played there (an icon whose computer has gone is first taken by a double-click).
    const int up = faceUpPlayer(g);
    if (g.connected() && !isLocalPlayer(g, up)) return;
    ++g.advanceCount;
    if (playersInOrder(g) > 1) {
        g.currentPlayer = up;
        g.indx = iconSpace(g, g.currentPlayer);
        g.advanceTurn = 1;
        afterAction(g);
        g.dieNumber = 0;
        broadcastActionState(g);
    }
    g.changed();
}

void keyPress(Game& g, char key) {
    if (key != 'J') return;
    showAdvanceControls(g, !g.display.nxt.visible);
    g.changed();
}

void showAdvanceControls(GameState& g, bool show) {
    auto& d = g.display;
    for (Control* c :
         {&d.nxt, &d.Command4, &label(g, lbl::anthropicNumber), &label(g, lbl::iconsOnBoard), &d.Image9})
        c->visible = show;
    g.advanceShown = show;
}

} // namespace sw
