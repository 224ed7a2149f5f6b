#include "events/battle.h"

#include "core/game.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "core/texts.h"
#include "events/battle_moves.h"
#include "events/guru.h"
#include "events/shows.h"
#include "net/snapshot.h"

#include <algorithm>
#include <array>

namespace sw {

namespace {

constexpr std::array<int, 18> noBattleSpaces{0, 1, 2, 3, 5, 6, 8, 13, 18, 20, 23, 24, 26, 27, 32, 37, 39, 41};
constexpr const char* helpText =
    "HELP YOUR COMPANION SLAY ITS ENEMY AND GET A FEW EXTRA OMS FROM THE GREAT SPIRIT!";
constexpr int battleLength = 20; // the clock count after which the beasts leave

// The fighter's figure on its space is hidden while the battle's figure stands in for it, and in
// view again once the battle is over.
void showFighter(GameState& g, int player, bool shown) {
    if (!validPlayer(player)) return;
    const int s = g.players[static_cast<std::size_t>(player)].position;
    if (validSpace(s)) setInView(g, s, shown);
}

// The battle is over: the guru has his say, and asks only the computer that fought.
void handToGuru(Game& g, bool local) {
    showGuruRhyme(g);
    if (local) askGuruQuestion(g);
}

// The fighting computer's last state on the turn, once the battle and the guru's question are over:
// the others wait for it before the next turn starts there.
void sayTurnDone(Game& g, bool local) {
    if (local) broadcastState(g);
}

void endWithoutFight(Game& g, bool local) {
    if (local) {
        g.event.battlePick = 2;
        broadcastState(g);
    }
    switchBattle(g, false);
    g.display.Picture1.pointer = Picture{};
    showGuruRhyme(g);
    askGuruQuestion(g);
    sayTurnDone(g, local);
}

void endByTime(Game& g, bool local) {
    EventState& e = g.event;
    if (local) broadcastState(g); // the others learn which beast was slain
    e.battlePick = 2;
    hideBattle(g);
    showFighter(g, e.battlePlayer, true);
    switchBattle(g, false);
    e.pickedBeast = -1;
    label(g, lbl::goal).text = text::goal;
    e.battleTicks = 0;
    handToGuru(g, local);
    sayTurnDone(g, local);
}

// The clock runs three times as fast once a beast was slain; the beasts move at a restless pace.
void advanceClock(Game& g) {
    EventState& e = g.event;
    e.battleTicks += e.battlePick == 2 ? 1 : 3;
    Timers& timers = g.io.timers;
    const int interval = timers.interval(TimerId::Timer4);
    if (interval > 299)
        timers.setInterval(TimerId::Timer4, interval + 200 - 100 * randomInt(g.io.random, 0, 4));
    else
        timers.setInterval(TimerId::Timer4, 300);
}

} // namespace

bool isNoBattleSpace(int s) {
    // Asked at every tick of a show: the spaces are looked up by number instead of searched.
    static constexpr std::array<bool, spaceCount> noBattle = [] {
        std::array<bool, spaceCount> t{};
        for (int k : noBattleSpaces) t[static_cast<std::size_t>(k)] = true;
        return t;
    }();
    return s >= 0 && s < spaceCount && noBattle[static_cast<std::size_t>(s)];
}

int localPredecessor(const Game& g) {
    const int before = previousPlayer(g);
    if (g.netNumber <= 0 || !validPlayer(before)) return before;
    const int last = playersInOrder(g);
    int slot = g.players[static_cast<std::size_t>(before)].orderPos;
    for (int k = 0; k < last; ++k) {
        const int p = playerInSlot(g, slot);
        if (validPlayer(p) && g.players[static_cast<std::size_t>(p)].owner == g.netNumber) return p;
        slot = slot > 1 ? slot - 1 : last;
    }
    return before;
}

bool battleFoughtHere(const Game& g) {
    return g.event.battleRuns && isLocalPlayer(g, previousPlayer(g));
}

void startBattle(Game& g) {
    switchShow(g, true);
    switchBattle(g, true);
    g.event.movingPicture = 0;
}

void switchBattle(Game& g, bool on) {
    g.event.battleRuns = on;
    g.io.timers.setEnabled(TimerId::Timer4, on);
}

void beginFight(Game& g) {
    // A battle that ended early after a touch left its beast and its clock behind; this one starts
    // afresh, so that its beasts can be touched and it lasts its full time.
    g.event.pickedBeast = -1;
    g.event.battleTicks = 0;
    switchBattle(g, true);
}

void battleTick(Game& g) {
    if (g.event.showRuns) return; // the introduction comes first
    EventState& e = g.event;
    DisplayModel& d = g.display;
    e.battlePlayer = localPredecessor(g);
    const int p = previousPlayer(g);
    const bool local = isLocalPlayer(g, p) || !g.connected();
    const int at = validPlayer(p) ? g.players[static_cast<std::size_t>(p)].position : 0;
    if (!validPlayer(p) || isNoBattleSpace(at) || at <= g.lastIndx) return endWithoutFight(g, local);
    if (e.battlePick == 0 || e.battlePick == 2) d.Image23[0].visible = false;
    if (e.battlePick == 1 || e.battlePick == 2) d.Image23[1].visible = false;
    d.Image26.visible = false;
    moveBeasts(g);
    drawBeast(g, 0);
    drawBeast(g, 1);
    d.Image26.top = e.targetTop;
    d.Image26.left = e.targetLeft;
    d.Image26.visible = true;
    dressFigure(g);
    label(g, lbl::goal).text = helpText;
    // The figure stands in for the icon.
    showFighter(g, e.battlePlayer, false);
    if (e.battleTicks > battleLength) return endByTime(g, local);
    advanceClock(g);
}

void hideBattle(GameState& g) {
    DisplayModel& d = g.display;
    for (Placed* c : {&d.Image23[0], &d.Image23[1], &d.Image26, &d.Image30}) c->visible = false;
}

void initialiseBattleDisplay(DisplayModel& d) {
    for (std::size_t k = 0; k < d.Image22.size(); ++k) {
        Placed& c = d.Image22[k];
        c.visible = false;
        c.picture = Picture::of(PicKind::Show, static_cast<int>(k));
        c.width = boardPictureWidth;
        c.height = boardPictureHeight;
    }
    for (std::size_t k = 0; k < d.Image23.size(); ++k) {
        Placed& c = d.Image23[k];
        c.visible = false;
        c.picture = Picture::of(PicKind::Beast, static_cast<int>(k));
        c.width = c.height = beastSize;
    }
    d.Image23[0].hint = "THIS DRAGON LOVES FRUITCAKE !";
    d.Image23[1].hint = "THIS TIGER LIKES  BANANAS!";
    d.Image26.visible = false;
    d.Image26.picture = Picture::of(PicKind::Figure, 0);
    d.Image26.width = d.Image26.height = figureSize;
    d.Image30.visible = false;
    d.Image30.picture = Picture::of(PicKind::Weapon, 0);
    d.Image30.width = d.Image30.height = slashSize;
}

void battleInconsistencies(const GameState& g, std::vector<std::string>& faults) {
    const EventState& e = g.event;
    if (e.battlePick < 0 || e.battlePick > 2) faults.push_back("battlePick " + std::to_string(e.battlePick));
    if (e.pickedBeast < -1 || e.pickedBeast > 1)
        faults.push_back("pickedBeast " + std::to_string(e.pickedBeast));
    if (e.animationMode != 0 && e.animationMode != 1 && e.animationMode != 3)
        faults.push_back("animationMode " + std::to_string(e.animationMode));
    if (e.movingPicture < 0 || e.movingPicture >= static_cast<int>(g.display.Image22.size()))
        faults.push_back("movingPicture " + std::to_string(e.movingPicture));
}

} // namespace sw
