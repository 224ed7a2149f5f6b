/*
 * Switches the realms and the GAME STATUS modes, and keeps the level, turns, cards and hyper
 * captions in step with them. advanceRealm picks the current player's next realm from the cardsOn,
 * jumpOn and hyperOn switches and sets that player's flags through entrocdsz, jumpzz, entropyz and
 * supgamez. The toggles call entrocdsz0, jumpzz0, entropyz0 and supgamez0 instead, then refresh
 * the card area. The cards, jump and hyper toggles do nothing once anyone is in the order of play;
 * the entropy toggle has its own limit on participants.
 */
#include "scoring/modes.h"

#include "cards/hands.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "scoring/allowances.h"
#include "scoring/chances.h"
#include "scoring/points.h"

namespace sw {

namespace {

void showCardsCaption(GameState& g) {
    g.display.Label[lbl::cardsMode].visible = true;
    g.display.Label[lbl::cardsMode].text = cardsCaption(g);
}

// The level, the allowances and the cards caption after a player's modes changed.
void refreshLevelCaptions(GameState& g) {
    g.display.Label[lbl::level].text = levelCaption(g);
    recomputeAllowances(g);
    showCardsCaption(g);
}

void godSays(Game& g, bool show, const char* text, BoxIcon icon) {
    if (show) g.io.dialogs.message("MESSAGE FROM GOD", text, Buttons::OK, Answer::OK, icon);
}

// After a mode command acted: the card area follows the new modes, then the notices.
void afterModeCommand(Game& g) {
    refreshCardArea(g);
}

} // namespace

void advanceRealm(Game& g, bool localOnly) {
    const int c = g.currentPlayer;
    if (!validPlayer(c)) return;
    const bool show = !localOnly || isLocalPlayer(g, c);
    // When the current player's entrocds0 is 1, every other player for whom jumpz0 returns 1 gets
    // the same three flag settings as the next branch gives the current player.
    if (entrocds0(g, c) == 1)
        for (int i = 0; i < playerCount; ++i)
            if (i != c && jumpz0(g, i) == 1) {
                entrocdsz(g, i, 1);
                jumpzz(g, i, 0);
                entropyz(g, i, 1);
            }
    // The branches are tested in this order, so cards off with jump on always gives choice and
    // karma, and cards on with hyper on matches none and shows no welcome.
    if (g.cardsOn == 0 && g.jumpOn == 1) {
        entrocdsz(g, c, 1);
        jumpzz(g, c, 0);
        entropyz(g, c, 1);
        // Entering choice and karma empties the current player's hand.
        emptyHand(g, c);
        refreshLevelCaptions(g);
        g.display.Label[lbl::hyper].text = "HYPER OFF";
        godSays(g, show, "WELCOME TO THE RELAM OF CHOICE AND KARMA", BoxIcon::Information);
    } else if (g.cardsOn == 1 && g.hyperOn == 0) {
        supgamez(g, c, 1);
        entrocdsz(g, c, 1);
        jumpzz(g, c, 0);
        entropyz(g, c, 1);
        refreshLevelCaptions(g);
        g.display.Label[lbl::hyper].text = "HYPER ON";
        godSays(g, show, "WELCOME TO THE REALM OF ENLIGHTENMENT", BoxIcon::Exclamation);
    } else if (g.cardsOn == 0 && g.jumpOn == 0) {
        // This branch also writes entropyOn and hyperOn directly.
        entrocdsz(g, c, 0);
        jumpzz(g, c, 1);
        g.display.Label[lbl::cardsMode].text = "JUMP ON";
        g.entropyOn = 1;
        g.hyperOn = 0;
        g.display.Label[lbl::hyper].text = "HYPER OFF";
        godSays(g, show, "WELCOME TO THE REALM OF INNOCENCE", BoxIcon::Information);
    }
    // hocuspocus runs for the turn icon after every branch, even when none matched.
    hocuspocus(g, turnIcon(g));
    // The chances are given at g.landing, so a call with localOnly gives none.
    if (!localOnly) awardChances(g, g.landing);
}

void showDifficulty(Game& g) {
    // The two hints differ only in their indent: the near one goes with the card-free games, the
    // far one with the cosmic games.
    static constexpr const char* nearHint = "            REVIEW STRATEGY UNDER RULES MENU";
    static constexpr const char* farHint = "               REVIEW STRATEGY UNDER RULES MENU";
    const char* title;
    const char* line;
    const char* hint = nearHint;
    if (g.cardsOn == 0 && g.jumpOn == 0) {
        title = "DIFFICULTY LEVEL: CARDSOFF AND JUMPOFF";
        line = "VERY EASY GAME TO PLAY! PLAY TO LEARN TO NAVIGATE THE BOARD";
    } else if (g.cardsOn == 0) {
        title = "DIFFICULTY LEVEL: CARDSOFF AND JUMPON";
        line = "EASY GAME TO PLAY! PLAY TO LEARN THE NUMBER OF EACH CARD";
    } else if (g.hyperOn == 0) {
        title = "DIFFICULTY LEVEL: COSMIC GAME";
        line = "CHALLENGING GAME TO PLAY! PLAY AND LEARN TO MANIPULATE THE CARDS";
        hint = farHint;
    } else {
        title = "DIFFICULTY LEVEL: HYPERCOSMIC GAME";
        line = "VERY CHALLENGING GAME TO PLAY! PLAY AND LEARN TO MASTER THE COSMOS";
        hint = farHint;
    }
    g.io.dialogs.message(
        title, std::string(line) + "\n" + hint + "\n        SELECT ANOTHER GAME UNDER GAME STATUS MENU",
        Buttons::OK, Answer::OK, BoxIcon::Information);
    // The decree always follows the difficulty box.
    g.io.dialogs.message(
        "INFALLIBILITY DECREE",
        "ANY APPEARANCE OF BUGS OR ERRORS IN THIS GAME ARE ACTUALLY QUANTUM FLUCTUATIONS, THE WILL OF\n"
        "GOD OR THE EVIL INFLUENCE OF ROGUE BEINGS DEPENDING ON YOUR RELIGIOUS OR NONRELIGIOUS BELIEFS\n"
        "                    SO PRAISE GOD OR THE UNCERTAINTY PRINCIPLE.\n"
        "WHETHER THE EVENT IS BLESSING OR CURSE AND WHETHER YOU FEEL GRATITUDE OR MALICE\n"
        "   YOU MUST FIND THE BALANCE WITHIN AND LET THE CONSEQUENCES COME AS THEY MAY.\n"
        "                                    FOR THE UNIVERSE IS AND ONE!",
        Buttons::OK, Answer::OK, BoxIcon::Exclamation);
}

void showModesAfterOpen(Game& g) {
    // Acts only before anyone has joined the order; with jump off the label keeps its visibility
    // as it was.
    if (playersInOrder(g) != 0) return;
    Control& modes = g.display.Label[lbl::cardsMode];
    if (g.jumpOn == 1) {
        modes.visible = true;
        modes.text = "JUMP ON";
    } else {
        modes.text = "JUMP OFF";
    }
    if (g.cardsOn == 1) showCardsCaption(g);
    afterModeCommand(g);
}

void toggleEntropy(Game& g) {
    if (g.entropyOn == 1) {
        // Only the switch on display goes off; the players' own flags come back at the next turn.
        g.entropyOn = 0;
        g.display.Label[lbl::level].text = "ENTROPY OFF";
        return;
    }
    // Turning entropy on is refused with five or more participants.
    if (participants(g) >= 5) return;
    entropyz0(g, 1);
    g.display.Label[lbl::level].text = levelCaption(g);
    recomputeTurnAllowance(g);
    g.display.Label[lbl::turns].text = turnsCaption(g);
    // With jump on, the cards caption is left as it is.
    if (g.jumpOn == 0) g.display.Label[lbl::cardsMode].text = cardsCaption(g);
}

void toggleCards(Game& g) {
    if (playersInOrder(g) != 0) return;
    // Cards off also turns jump, entropy and hyper off; cards on turns jump off and shows the
    // cards caption.
    if (g.cardsOn == 1) {
        entrocdsz0(g, 0);
        jumpzz0(g, 0);
        g.display.Label[lbl::cardsMode].text = "JUMP OFF";
        entropyz0(g, 0);
        supgamez0(g, 0);
        g.display.Label[lbl::hyper].text = "HYPER OFF";
    } else {
        entrocdsz0(g, 1);
        jumpzz0(g, 0);
        showCardsCaption(g);
    }
    afterModeCommand(g);
}

void toggleJump(Game& g) {
    if (playersInOrder(g) != 0) return;
    if (g.jumpOn == 1) {
        jumpzz0(g, 0);
        g.display.Label[lbl::cardsMode].text = "JUMP OFF";
    } else if (g.level.cardsDrawn == 0) {
        // Turning jump on also turns hyper off.
        supgamez0(g, 0);
        g.display.Label[lbl::hyper].text = "HYPER OFF";
        entrocdsz0(g, 0);
        jumpzz0(g, 1);
        g.display.Label[lbl::cardsMode].visible = true;
        g.display.Label[lbl::cardsMode].text = "JUMP ON";
    }
    // Jump must be chosen before the first card is drawn; the notices come all the same.
    afterModeCommand(g);
}

void toggleHyper(Game& g) {
    if (playersInOrder(g) != 0) return;
    if (g.hyperOn == 1) {
        // Hyper off clears only the game's switch; hyper on also sets the other switches and
        // redraws the level, turns and cards captions.
        g.hyperOn = 0;
        g.display.Label[lbl::hyper].text = "HYPER OFF";
    } else {
        supgamez0(g, 1);
        entrocdsz0(g, 1);
        jumpzz0(g, 0);
        g.display.Label[lbl::cardsMode].visible = true;
        entropyz0(g, 1);
        g.display.Label[lbl::level].text = levelCaption(g);
        recomputeTurnAllowance(g);
        g.display.Label[lbl::turns].text = turnsCaption(g);
        g.display.Label[lbl::cardsMode].text = cardsCaption(g);
        g.display.Label[lbl::hyper].text = "HYPER ON";
    }
    afterModeCommand(g);
}

void showGameStatus(Game& g) {
    // Over a connection the box only reads the points: counted and kept here, the synergy and the
    // current player's innergy would change on this board alone.
    if (!g.connected()) refreshPoints(g, g.currentPlayer);
    const std::int32_t synergy = synergyNow(g, g.currentPlayer);
    const LevelState& l = g.level;
    // The figures are padded with fixed runs of spaces to sit under their headings, so long
    // numbers push the rest to the right.
    const std::string text = "Level * Turns * Humans In * Saves * Synergy\n    " +
                             std::to_string(shownLevel(g)) + std::string(10, ' ') +
                             std::to_string(l.turnsTaken) + std::string(11, ' ') +
                             std::to_string(l.humansIn) + std::string(13, ' ') +
                             std::to_string(l.savesCount) + std::string(12, ' ') + std::to_string(synergy);
    g.io.dialogs.message("CURRENT GAME STATUS", text, Buttons::OK, Answer::OK, BoxIcon::Information);
}

} // namespace sw
