/*
 * Moves and turns the companion battle's pictures at each tick. moveBeasts draws new places for
 * the dragon and the tiger. drawBeast turns each beast towards the other and places it; once a
 * beast is picked, it lays the slash over that beast instead. dressFigure sets the figure's frame
 * and the weapon pointer. figureFrame and weaponFrame both compare the enemy's spot with the
 * target that the pointer has set, and figureFrame also chooses which picture lies in front.
 * battleTicks drives the alternations, and battlePick tells whether both beasts still roam (2) or
 * which one was touched (0 or 1).
 */
#include "events/battle_moves.h"

#include "core/board_picture.h"
#include "core/game.h"
#include "core/sound_rules.h"

#include <cstdlib>

namespace sw {

namespace {

struct Spot {
    int top = 0;
    int left = 0;
};

// A fresh number in [0, 1), the clock's seed first.
double rnd(Game& g) {
    g.io.random.reseedFromClock();
    return g.io.random.next();
}

// The enemy of the figure's companion: the dragon for the tiger's friend, the tiger otherwise.
Spot enemy(const GameState& g) {
    const EventState& e = g.event;
    const int who = e.battlePlayer;
    // Companion 0 marks the tiger's friend. An invalid battle player counts as the dragon's
    // friend, so the tiger is its enemy.
    const bool tigerFriend = validPlayer(who) && g.players[static_cast<std::size_t>(who)].companion == 0;
    return tigerFriend ? Spot{e.dragonTop, e.dragonLeft} : Spot{e.tigerTop, e.tigerLeft};
}

Spot target(const GameState& g) {
    return {g.event.targetTop, g.event.targetLeft};
}

// Only one of the battle's pictures lies on top of the others.
void bringToFront(GameState& g, Placed& c) {
    DisplayModel& d = g.display;
    // Every battle picture's front flag is cleared first, so after the call c is the only one set.
    for (Placed* other : {&d.Image23[0], &d.Image23[1], &d.Image26, &d.Image30}) other->front = false;
    c.front = true;
}

} // namespace

// The tiger starts on the dragon's old place, and on even ticks it jumps to a random spot at least
// 1000 units from the right and bottom edges. The dragon lands at least 1000 units from every edge
// and then steps 1000 towards the middle: on a board 6000 high, a draw of 0.9 gives 0.9 × 4000 +
// 1000 = 4600, which is over 3000, so it becomes 3600. On every third tick the tiger lands on the
// dragon.
void moveBeasts(Game& g) {
    EventState& e = g.event;
    constexpr int w = boardPictureWidth, h = boardPictureHeight;
    e.tigerTop = e.dragonTop;
    e.tigerLeft = e.dragonLeft;
    if (e.battleTicks % 2 == 0) {
        e.tigerTop = static_cast<int>(rnd(g) * (h - 1000));
        e.tigerLeft = static_cast<int>(rnd(g) * (w - 1000));
    }
    e.dragonTop = static_cast<int>(rnd(g) * (h - 2000) + 1000);
    e.dragonLeft = static_cast<int>(rnd(g) * (w - 2000) + 1000);
    e.dragonTop += e.dragonTop > h / 2 ? -1000 : 1000;
    e.dragonLeft += e.dragonLeft > w / 2 ? -1000 : 1000;
    if (e.battleTicks % 3 == 0) {
        e.tigerTop = e.dragonTop;
        e.tigerLeft = e.dragonLeft;
    }
}

void drawBeast(Game& g, int k) {
    EventState& e = g.event;
    DisplayModel& d = g.display;
    Placed& beast = d.Image23.at(static_cast<std::size_t>(k));
    if (e.battlePick == 2 || e.battlePick == k) {
        int f = 0;
        // Beasts that share a row or a column keep frame 0. Otherwise the frame 0..3 depends on
        // whether the dragon has the larger top and the larger left; for example, larger top but
        // smaller left gives 1.
        if (e.dragonTop != e.tigerTop && e.dragonLeft != e.tigerLeft) {
            const bool below = e.dragonTop > e.tigerTop, right = e.dragonLeft > e.tigerLeft;
            f = below ? (right ? 3 : 1) : (right ? 2 : 0);
        }
        beast.picture = Picture::of(PicKind::Beast, k, f);
    }
    if (e.battlePick == 2) {
        beast.top = k == 0 ? e.dragonTop : e.tigerTop;
        beast.left = k == 0 ? e.dragonLeft : e.tigerLeft;
        beast.visible = true;
    } else if (e.battlePick == k) {
        // The slain beast lies where it was touched, under the slash.
        beast.visible = true;
        bringToFront(g, beast);
        Placed& slash = d.Image30;
        slash.picture = Picture::of(PicKind::Weapon, weaponFrame(g));
        // On even ticks the slash lies on the slain beast, which is in front. On odd ticks it lies
        // on the figure and is brought in front of it.
        const Placed& on = e.battleTicks % 2 == 0 ? beast : d.Image26;
        slash.top = on.top;
        slash.left = on.left;
        slash.visible = true;
        if (e.battleTicks % 2 != 0) bringToFront(g, slash);
    } else {
        beast.visible = true;
    }
    // An even draw from 1..6 chooses the roar, and an odd one the growl.
    const int r = randomInt(g.io.random, 1, 6);
    playMusicIfIdle(g, r % 2 == 0 ? "roar" : "growl");
}

void dressFigure(Game& g) {
    EventState& e = g.event;
    DisplayModel& d = g.display;
    // An invalid battle player falls back to player 0's figure.
    const int who = validPlayer(e.battlePlayer) ? e.battlePlayer : 0;
    d.Image26.picture = Picture::of(PicKind::Figure, who, figureFrame(g));
    if (e.battlePick == 2) {
        // The frame is kept in weaponCursor so that the touch code's pointer shows the same weapon
        // frame.
        e.weaponCursor = weaponFrame(g);
        d.Picture1.pointer = d.Image26.pointer = Picture::of(PicKind::Weapon, e.weaponCursor);
    } else {
        d.Picture1.pointer = d.Image26.pointer = Picture{};
    }
}

// Besides the frame, this sets the front picture: the slash when the enemy's top is larger than
// the target's, the figure when it is smaller, and neither when they are equal. Frames 2 and 5 are
// for an enemy within 500 units sideways. For example, an enemy 800 units to the right with a
// larger top gives 3.
int figureFrame(GameState& g) {
    const Spot en = enemy(g), t = target(g);
    if (en.top > t.top) bringToFront(g, g.display.Image30);
    if (en.top < t.top) bringToFront(g, g.display.Image26);
    if (en.top == t.top || en.left == t.left) return 0;
    const bool right = en.left > t.left;
    const bool near = std::abs(t.left - en.left) < 500;
    if (en.top > t.top) return near ? 2 : (right ? 3 : 1);
    return near ? 5 : (right ? 4 : 0);
}

// Unlike figureFrame, nearness is judged by height here. Within 500 units up or down gives 4 or 5
// by side; otherwise the frame is 2 or 3 for an enemy with a larger top, and 1 or 0 for a smaller
// one.
int weaponFrame(const GameState& g) {
    const Spot en = enemy(g), t = target(g);
    if (en.top == t.top || en.left == t.left) return 0;
    const bool right = en.left > t.left;
    if (std::abs(t.top - en.top) < 500) return right ? 4 : 5;
    if (en.top > t.top) return right ? 2 : 3;
    return right ? 1 : 0;
}

} // namespace sw
