/*
 * Handles the pointer during the companion battle. Touching a beast settles the fight and changes
 * that beast's tooltip, and moving over the board steers the figure's target. On the computer that
 * fights, touchBeast records the picked beast, lets fightOutcome move the player's omsBank points
 * and write the battle label, and then sets pickedBeast so that later touches are ignored.
 * battlePointer ties the pointer picture to battleRuns, battlePick and the weapon frame stored by
 * the movement code.
 */
#include "events/battle_touch.h"

#include "core/board_picture.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "events/battle.h"
#include "scoring/points.h"

#include <array>
#include <string>

namespace sw {

namespace {

constexpr std::array<const char*, 10> likes{
    "   LIKES BANANAS!\n", " LOVES FRUITCAKE!\n",       " WORKS FOR DISNEY!",
    " HAS BEEN TO NARNIA", " WANT TO BE AN ASTRONAUT!", " IS FROM OUTER SPACE!",
    " EATS SMORES!",       " WORKS CROSSWORD PUZZLES",  " MET THE BUDHA",
    " TELLS FUNNY JOKES"};

const char* beastName(int k) {
    return k == 0 ? "DRAGON" : "TIGER";
}

// The weapon is the pointer while a battle runs and no beast has been touched yet.
Picture battlePointer(const Game& g) {
    const bool armed = g.event.battleRuns && g.event.battlePick == 2;
    return armed ? Picture::of(PicKind::Weapon, g.event.weaponCursor) : Picture{};
}

} // namespace

void touchBeast(Game& g, int k) {
    EventState& e = g.event;
    // A hidden beast is not there to be touched.
    if (e.pickedBeast != -1 || (k != 0 && k != 1) || !g.display.Image23[static_cast<std::size_t>(k)].visible)
        return;
    const int p = previousPlayer(g);
    // When the previous player's figure belongs to another computer, this one sets Timer4 to 500,
    // switches the battle off and changes the tip, and records no pick.
    if (g.connected() && validPlayer(p) && g.players[static_cast<std::size_t>(p)].owner != g.netNumber) {
        // The battle is fought on the computer of the player who moved.
        g.io.timers.setInterval(TimerId::Timer4, 500);
        switchBattle(g, false);
        likesTip(g, k);
        return;
    }
    // battlePick is set before fightOutcome because the outcome reads it. pickedBeast is set after
    // it, and any value other than -1 blocks further touches.
    e.battlePick = k;
    fightOutcome(g);
    e.pickedBeast = k;
    likesTip(g, k);
}

void fightOutcome(Game& g) {
    const int p = previousPlayer(g);
    if (!validPlayer(p)) return;
    const auto pi = static_cast<std::size_t>(p);
    const int k = g.event.battlePick;
    const std::int32_t b = basePoints(g);
    const std::string& icon = g.iconNames[pi];
    // The tiger's friend slays the dragon (beast 0), the dragon's friend the tiger (beast 1).
    const bool enemySlain = k == g.players[pi].companion;
    std::int32_t& bank = g.level.omsBank[pi];
    // The sum is taken in long long, so adding to the 32-bit bank cannot overflow before
    // clampPoints narrows it back.
    const long long change = enemySlain ? b : -static_cast<long long>(b);
    bank = clampPoints(static_cast<long long>(bank) + change);
    const std::string slain = beastName(k);
    label(g, lbl::battle).text =
        enemySlain ? "THE WARRIOR " + icon + " SLAYS THE " + slain + "! " + std::to_string(b) + " OMS GAINED"
                   : "OOP'S " + icon + " QUIXOTE SLAYS THE " + slain + "! " + std::to_string(b) + " OMS LOSS";
    g.io.timers.setInterval(TimerId::Timer4, 500);
    refreshPoints(g, p);
}

void likesTip(Game& g, int k) {
    // r runs over 1..10 and indexes likes at r - 1, so any of the ten entries can be picked.
    const int r = randomInt(g.io.random, 1, 10);
    g.display.Image23.at(static_cast<std::size_t>(k)).hint =
        std::string("THIS ") + beastName(k) + likes.at(static_cast<std::size_t>(r - 1));
}

void leadFigure(Game& g, int x, int y) {
    // Each coordinate is taken on its own, and one within 1000 units of the far edge keeps its old
    // value, so the target stays that far from the right and bottom edges.
    if (y < boardPictureHeight - 1000) g.event.targetTop = y;
    if (x < boardPictureWidth - 1000) g.event.targetLeft = x;
    g.display.Picture1.pointer = battlePointer(g);
}

void hoverFigure(Game& g) {
    g.display.Image26.pointer = battlePointer(g);
}

} // namespace sw
