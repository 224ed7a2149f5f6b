#include "events/shows.h"

#include "core/board_picture.h"
#include "core/game.h"
#include "core/help_window.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/texts.h"
#include "core/window_rules.h"
#include "events/battle.h"

#include <algorithm>
#include <cstdlib>

namespace sw {

namespace {

constexpr int stepInterval = 200;
constexpr const char* prepareText = "PREPARE TO FIGHT OR STAND A SIDE YE COWARD!";
constexpr const char* clickText = "CLICK MOVING PICTURE TO STOP!";
constexpr const char* benefitsText = "YOU HAVE A JOB, NOW YOU'RE PLAYING FOR BENEFITS!";

Placed& movingPicture(Game& g) {
    return g.display.Image22.at(static_cast<std::size_t>(std::clamp(g.event.movingPicture, 0, 3)));
}

// What the zooming control shows at size s.
Picture showPicture(const Game& g, int s) {
    const int frame = std::abs(s) % 8;
    switch (g.event.animationMode) {
    case 0: return Picture::of(PicKind::Intro, frame);
    case 3: return Picture::of(PicKind::Whirl, frame);
    default:
        if (playersInOrder(g) == 0) return Picture::of(PicKind::Show, 1);
        return Picture::of(PicKind::Show, billionDue(g) ? 0 : 2);
    }
}

// The picture is a 1/s part of the board picture, centred on it.
void zoom(Placed& c, int s) {
    c.visible = false;
    c.width = boardPictureWidth / s;
    c.height = boardPictureHeight / s;
    c.left = (s - 1) * boardPictureWidth / (2 * s);
    c.top = (s - 1) * boardPictureHeight / (2 * s);
    c.visible = true;
}

void endShow(Game& g) {
    EventState& e = g.event;
    e.animationStarted = 0;
    movingPicture(g).visible = false;
    for (int i = 0; i < playerCount; ++i) uncoverIcon(g, i);
    label(g, lbl::goal).text = g.level.karmicSynergy < 1000000000 ? text::goal : benefitsText;
    switchShow(g, false);
    if (g.level.karmicSynergy > 999999999) e.billionFlag = 1;
    if (playersInOrder(g) == 0) showContextHelp(g); // a board nobody plays on yet: how to begin
    e.animationMode = 0;
}

} // namespace

void startShow(Game& g) {
    switchShow(g, true);
}

void switchShow(Game& g, bool on) {
    g.event.showRuns = on;
    g.io.timers.setEnabled(TimerId::Timer3, on);
}

bool billionDue(const GameState& g) {
    return g.event.billionFlag == 0 && g.level.karmicSynergy > 999999999;
}

void setUpCelebration(Game& g, int holdMs, int steps, const char* tune) {
    EventState& e = g.event;
    e.animationMode = 1;
    e.holdTime = holdMs;
    e.animationSteps = steps;
    e.animationTune = tune;
}

void setUpBillionShow(Game& g) {
    setUpCelebration(g, 10000, 36, "BACH");
    g.event.movingPicture = 0;
}

void startOpeningShow(Game& g) {
    setUpCelebration(g, 10000, 16, "TCHAIKOV");
    g.event.movingPicture = 1;
    startShow(g);
}

void startBillionShowIfDue(Game& g) {
    if (!billionDue(g)) return;
    // A show of its own: as a battle's introduction it would never end as a show, never be marked
    // as seen, and come back at every turn with a battle nobody here can fight.
    setUpBillionShow(g);
    startShow(g);
}

void animationTick(Game& g) {
    EventState& e = g.event;
    Timers& timers = g.io.timers;
    // A show of no steps would divide the board by nothing; it zooms in one step instead.
    const int n = std::max(1, e.animationSteps);
    const int m = e.animationMode;
    int& s = e.animationSize;
    if (m == 0) {
        const int p = previousPlayer(g);
        if (!validPlayer(p) || isNoBattleSpace(g.players[static_cast<std::size_t>(p)].position)) {
            // No battle after all: the icons the introduction covered are seen again, as at any
            // show's end.
            for (int i = 0; i < playerCount; ++i) uncoverIcon(g, i);
            switchShow(g, false);
            return;
        }
        label(g, lbl::goal).text = prepareText;
    }
    if (e.animationStarted == 0) {
        s = n;
        e.animationPhase = 0;
        e.animationStarted = 1;
        if ((m == 1 && g.musicOn) || m == 3) playEffect(g, e.animationTune);
    }
    s = std::clamp(s, 1, n);
    Placed& picture = movingPicture(g);
    picture.picture = showPicture(g, s);
    label(g, lbl::goal).visible = true;
    if (m == 1) label(g, lbl::goal).text = clickText;
    zoom(picture, s);
    if (e.animationPhase == 0 && s > 1) {
        --s; // the picture grows
        return;
    }
    timers.setInterval(TimerId::Timer3, s == 1 ? e.holdTime : stepInterval);
    if (s < n) {
        ++s;
        if (m == 3 && e.animationPhase == 0) playEffect(g, "scream");
        e.animationPhase = 1;
    }
    if (e.animationPhase == 1 && m == 0 && g.activated) {
        // The introduction is over at full size: the fight begins.
        timers.setInterval(TimerId::Timer3, s == 1 ? e.holdTime : stepInterval);
        if (s < n) ++s;
        e.animationStarted = 0;
        picture.visible = false;
        switchShow(g, false);
        beginFight(g);
        return;
    }
    if (s == n && (m == 1 || m == 3)) endShow(g);
}

void clickShowPicture(Game& g, int k) {
    EventState& e = g.event;
    if (k != e.movingPicture || !movingPicture(g).visible) return;
    movingPicture(g).visible = false;
    e.animationPhase = 1;
    e.animationSize = e.animationSteps;
    g.io.sound.command(SoundCommand::Stop);
}

} // namespace sw
