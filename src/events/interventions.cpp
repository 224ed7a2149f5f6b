#include "events/interventions.h"

#include "cards/hands.h"
#include "core/board.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/state_vars.h"
#include "movement/die.h"
#include "net/outbox.h"
#include "net/receive.h"
#include "net/snapshot.h"
#include "persistence/turn_display.h"
#include "scoring/chances.h"
#include "scoring/points.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace sw {

namespace {

constexpr const char* angelTitle = "A FIEND IN NEED IS A FIEND INDEED";

Answer askDejaVu(Game& g, const std::string& text) {
    return g.io.dialogs.message("DEJA VU", text, Buttons::YesNo, Answer::No, BoxIcon::None);
}

void tellAngel(Game& g, const std::string& text) {
    g.io.dialogs.message(angelTitle, text, Buttons::OK, Answer::OK, BoxIcon::None);
}

void showFace(Game& g) {
    Control& picture = g.display.Image28;
    picture.picture = Picture::dejaVu(g.event.dejaVuFace);
    picture.hint =
        g.event.dejaVuFace == 0 ? "CLICK IF YOU DESERVE A SECOND CHANCE!" : "DEJAVU! CLICK TO ROLL DIE AGAIN";
}

void flipFace(Game& g) {
    g.event.dejaVuFace = 1 - g.event.dejaVuFace;
    showFace(g);
}

// Storing the moment costs half the base points from the bank of the player who stores it.
void dejaVuCost(Game& g) {
    const int c = g.currentPlayer;
    if (!validPlayer(c)) return;
    const std::int32_t k = basePoints(g) / 2;
    auto& bank = g.level.omsBank[static_cast<std::size_t>(c)];
    bank = static_cast<std::int32_t>(static_cast<std::int64_t>(bank) - k);
    label(g, lbl::battle).text = g.iconNames[static_cast<std::size_t>(c)] +
                                 " WE HOPE DEJAVU WAS WORTH THE COST " + std::to_string(k) + " OMS LOSS";
    refreshPoints(g, c);
}

// Where the raised icon stands; 0 while nobody is in the order of play.
int raisedPosition(const Game& g) {
    if (playersInOrder(g) == 0) return 0;
    return iconSpace(g, turnIcon(g));
}

// A second chance; false when the request ends here, before the picture turns back.
bool secondChance(Game& g, bool fromMenu) {
    const int c = g.currentPlayer;
    const std::string icon = g.iconNames[static_cast<std::size_t>(c)];
    const int p = raisedPosition(g);
    const bool safe = (p > 0 && p < 4) || (p > 38 && p < 44) || g.display.Image4.visible;
    if (!safe) {
        g.io.dialogs.message("SAFE PLACE ASYLUM",
                             icon + " THIS IS FOR YOUR OWN GOOD.\n   STAY CALM AND CAREFULLY\n"
                                    "    PRESS THE BUTTON BELOW.",
                             Buttons::OK, Answer::OK, BoxIcon::Exclamation);
        return true;
    }
    if (!g.dejaVu.isNone()) {
        // A second chance asked twice in one turn stores the moment again, for free.
        g.dejaVu = DejaVu::none();
        g.io.dialogs.message("MESSAGE FROM GOD", "GOD REWARDS THE RESOURCEFUL\n      NOT THE GREEDY",
                             Buttons::OK, Answer::OK, BoxIcon::Exclamation);
        takeSnapshot(g);
        return false;
    }
    if (g.event.dejaVuFace == 1) flipFace(g);
    const bool reroll = fromMenu ? p == 42 : (p == 40 || p > 41);
    if (reroll) {
        if (askDejaVu(g, icon + " DO YOU WANT TO ROLL ONE MORE TIME?") == Answer::Yes) {
            label(g, lbl::prompt).text = "CLICK DIE TO ROLL";
            g.dejaVu = DejaVu::extraRoll();
        } else {
            g.dejaVu = DejaVu::by(c);
        }
        return false;
    }
    // Without a stored moment there is nothing to go back to, and nothing is sent.
    if (g.dieNumber > 0 && !g.net.snapshotText.empty()) {
        g.dejaVu = DejaVu::extraRoll();
        sendIfConnected(g, g.net.snapshotText);
        restoreSnapshot(g);
        g.dejaVu = DejaVu::by(c);
    }
    return true;
}

} // namespace

void dejaVuRequest(Game& g, bool fromMenu) {
    const int c = g.currentPlayer;
    if (!validPlayer(c)) return;
    const std::string icon = g.iconNames[static_cast<std::size_t>(c)];
    if (askDejaVu(g, icon + " ARE YOU COMING AND GOING?") == Answer::No) return;
    if (g.event.dejaVuFace == 0) flipFace(g);
    const Answer second = askDejaVu(
        g, "  " + icon + " IS THIS YOUR SECOND CHANCE?\nIF IT IS NOT, BE SURE TO DEJAVU BEFORE YOU MOVE");
    if (second == Answer::No) {
        // The moment is stored only before the die has given a number.
        if (g.dieNumber < 1) {
            dejaVuCost(g);
            takeSnapshot(g);
            // The other computers learn what the moment cost.
            broadcastState(g);
        }
    } else if (!secondChance(g, fromMenu)) {
        g.changed();
        return;
    }
    if (g.event.dejaVuFace == 1) flipFace(g);
    g.changed();
}

void hoverDejaVu(Game& g) {
    Control& picture = g.display.Image28;
    if (!picture.raised && !picture.border) return;
    picture.raised = false;
    picture.border = false;
    g.changed();
}

void showDejaVuPicture(Game& g) {
    g.display.Image28.picture = Picture::dejaVu(0);
}

void restoreSnapshot(Game& g) {
    if (!restoreStoredMoment(g)) return;
    // The moment may be another player's, taken in his turn: the board shows that turn again.
    markTurnSlotPlayer(g);
    const int p = raisedPosition(g);
    if (p == 39 || p == 41) g.event.angelState = 1;
    fallenAngelGift(g);
}

void fallenAngelGift(Game& g) {
    EventState& e = g.event;
    const int r = turnIcon(g);
    if (e.angelState == 0 || !validPlayer(r)) return;
    const int p = iconSpace(g, r);
    Control& die = g.display.Image4;
    if (e.angelState == 1 && p > 38 && !die.visible) {
        die.visible = true;
        die.picture = Picture::dieFace(g.dieNumber >= 1 && g.dieNumber <= 6 ? g.dieNumber : 1);
        tellAngel(g, "                 PSST!\nCLICK DIE IN BOTTOM LEFT CORNER UNTIL\n"
                     "     YOU GET YOUR DESIRED NUMBER.\n      GIFT FROM A FALLEN ANGEL");
    } else if (e.angelState == 2) {
        LevelState& l = g.level;
        const std::int64_t d = static_cast<std::int64_t>(g.landing) + 43 - g.indx;
        const std::int64_t steps = 7 - l.levelStep; // levelStep is 1..6
        const std::int64_t x =
            steps > 0 ? std::llabs(static_cast<std::int64_t>(levelPoints(g))) * std::llabs(d) / steps : 0;
        die.visible = false;
        if (l.karmicSynergy > x) {
            l.karmicSynergy = static_cast<std::int32_t>(l.karmicSynergy - x);
            auto& innergy = g.players[static_cast<std::size_t>(r)].karmicInnergy;
            innergy = static_cast<std::int32_t>(static_cast<std::int64_t>(innergy) - basePoints(g));
            tellAngel(g, "           SHAME ON YOU!\nACCEPTING THE GIFTS OF A FALLEN ANGEL\n"
                         "     HAS TARNISHED YOUR SOUL\n  AND DECREASED THE TOTAL SYNERGY\n"
                         "      OF YOU AND YOUR FELLOWS");
        }
        e.angelState = 0;
    }
}

void stepAngelDie(Game& g) {
    if (isBusy(g)) return;
    int& n = g.dieNumber;
    if (n < 0) n = 1;
    n = n > 6 ? 1 : n + 1;
    if (n >= 1 && n <= 6) g.display.Image4.picture = Picture::dieFace(n);
    promptToMove(g);
    skipHint(g);
    g.missedDrop = false;
    g.rollKept = n;
    EventState& e = g.event;
    e.angelState = e.angelState == 0 ? 1 : (iconSpace(g, turnIcon(g)) == secondIntergalactic ? 3 : 2);
    sendRoll(g, RollSent::Number);
    g.changed();
}

void fallenAngelTrap(Game& g, int s) {
    tellAngel(g, "              HA! HA!\n              SUCKER\nYOU CAN'T ALWAYS TRUST A FALLEN ANGEL.\n"
                 "         BURN BABY BURN!");
    g.event.angelState = 0;
    g.display.Image4.visible = false;
    awardChances(g, s);
}

void clickDejaVu(Game& g) {
    dejaVuRequest(g, false);
}

void clickAngelDie(Game& g) {
    if (!mayAct(g)) return;
    // Over a connection the fallen angel's die is stepped on the computer whose turn it is, as the
    // die is rolled there: a step from another computer after its player's move would cross the
    // next player's action.
    if (g.connected() && !isLocalPlayer(g, g.currentPlayer)) return;
    stepAngelDie(g);
}

void addInterventionVars(VarTable& t) {
    addInt(t, "dejaVuFace", [](Game& g) -> int& { return g.event.dejaVuFace; });
}

void addInterventionMenus(MenuTable& t) {
    t.emplace("mnudejavu", [](Game& g) { dejaVuRequest(g, true); });
    t.emplace("mnugod", [](Game& g) {
        if (g.io.dialogs.message("HAND OF GOD", "ARE YOU WORTHY MY CHILD?", Buttons::YesNo, Answer::No,
                                 BoxIcon::None) != Answer::No) {
            // Over a connection the board is drawn anew but its cards stay as every board shows them.
            const CardState kept = g.card;
            redrawAfterState(g);
            if (g.connected()) showKeptCards(g, kept);
            g.changed();
        }
    });
}

} // namespace sw
