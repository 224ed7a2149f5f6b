#include "play/input.h"

#include "net/hosting.h"
#include "net/receive.h"

#include "cards/card_input.h"
#include "core/game.h"
#include "core/help_window.h"
#include "core/labels.h"
#include "core/new_game.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/texts.h"
#include "core/turn_cycle.h"
#include "core/window_rules.h"
#include "events/battle.h"
#include "events/battle_touch.h"
#include "events/guru_menus.h"
#include "events/interventions.h"
#include "events/shows.h"
#include "movement/moving.h"
#include "movement/walk.h"
#include "persistence/saved_game.h"
#include "scoring/scoring_commands.h"

#include <array>
#include <type_traits>

namespace sw {

bool pressIcon(Game& g, int i) {
    if (!mayAct(g)) return false;
    const bool drag = pickUpIcon(g, i);
    g.changed();
    return drag;
}

void doubleClickIcon(Game& g, int i) {
    if (validPlayer(i)) g.players[static_cast<std::size_t>(i)].owner = static_cast<std::int16_t>(g.netNumber);
    g.changed();
}

void dropOnSpace(Game& g, int d, DragSource source) {
    if (isBusy(g)) {
        label(g, lbl::prompt).text = text::wait;
    } else {
        g.gameSent = false;
        if (!g.connected() || isLocalPlayer(g, g.currentPlayer)) dropSteps(g, d, source, false);
    }
    g.changed();
}

void onTimer(Game& g, TimerId t) {
    // A tick that arrives after its timer was switched off is stale.
    if (!g.io.timers.isEnabled(t)) return;
    switch (t) {
    case TimerId::Timer1: straightStep(g); break;
    case TimerId::Timer2: pathStep(g); break;
    case TimerId::Timer3: animationTick(g); break;
    case TimerId::Timer4: battleTick(g); break;
    case TimerId::HelpPoll: helpPoll(g); break;
    }
    takeHeldMessages(g);
    g.changed();
}

namespace {
template <typename F> auto changedAfter(Game& g, F f) {
    if constexpr (std::is_void_v<decltype(f())>) {
        f();
        g.changed();
    } else {
        auto r = f();
        g.changed();
        return r;
    }
}
// A user's action: over a connection, an icon that walks here arrives first.
template <typename F> auto actedAfter(Game& g, F f) {
    if (!mayAct(g)) return decltype(f())();
    return changedAfter(g, f);
}
} // namespace

bool pressDeckCard(Game& g) {
    return actedAfter(g, [&] { return deckCardPressed(g); });
}
bool pressDiscardStack(Game& g) {
    return actedAfter(g, [&] { return discardStackPressed(g); });
}
bool pressHandFace(Game& g, int p) {
    return actedAfter(g, [&] { return pressFaceCard(g, p); });
}
bool pressHandStack(Game& g, int p, int button) {
    return actedAfter(g, [&] { return pressNumberStack(g, p, button); });
}
// A double-click on the deck card or the discard stack finds nothing where it is not shown: put
// away, or put away by the arrival of a walk that a connection lets arrive before the user's
// action. Taken, it would end a card step that is not on show, and over a connection tell the
// others of a game action.
template <typename F> void doubleClickShown(Game& g, const bool& shown, F f) {
    actedAfter(g, [&] {
        if (shown) f();
    });
}
void doubleClickDeckCard(Game& g) {
    doubleClickShown(g, g.card.deckCardShown, [&] { deckCardDoubleClicked(g); });
}
void doubleClickDiscardStack(Game& g) {
    doubleClickShown(g, g.card.discardStackShown, [&] { discardStackDoubleClicked(g); });
}
void doubleClickHandFace(Game& g, int p) {
    actedAfter(g, [&] { faceCardDoubleClicked(g, p); });
}
void doubleClickHandStack(Game& g, int p) {
    actedAfter(g, [&] { numberStackDoubleClicked(g, p); });
}
void hoverHand(Game& g, int p) {
    changedAfter(g, [&] { handHovered(g, p); });
}
void dropOnDiscardStack(Game& g, DragSource source) {
    actedAfter(g, [&] { discardStackDropped(g, source); });
}
void dropOnHandFace(Game& g, int t, DragSource source) {
    actedAfter(g, [&] { faceCardDropped(g, t, source); });
}
void dropOnHandStack(Game& g, int t, DragSource source) {
    actedAfter(g, [&] { numberStackDropped(g, t, source); });
}

void mouseOverOrderImage(Game& g) {
    hoverOrderImage(g);
    refreshStatus(g, pointerRefresh(g));
    g.changed();
}

void mouseOverBoard(Game& g) {
    boardHover(g);
    g.changed();
}

void mouseOverBoardAt(Game& g, int x, int y) {
    boardHover(g);
    leadFigure(g, x, y);
    g.changed();
}

void hoverBeast(Game& g, int k) {
    touchBeast(g, k);
    g.changed();
}

void mouseOverFigure(Game& g) {
    hoverFigure(g);
    g.changed();
}

void clickShow(Game& g, int k) {
    clickShowPicture(g, k);
    g.changed();
}

void mouseUpOverWindow(Game& g) {
    releaseOverWindow(g);
    g.changed();
}

void windowResized(Game& g) {
    resizeWindow(g);
    g.changed();
}

void windowActivated(Game& g) {
    activateWindow(g);
    g.changed();
}

void addCoreMenus(MenuTable& t) {
    // A fresh window comes with a fresh game; the window watches for it through the observer.
    t["mnurestart"] = [](Game& g) { newGame(g); };
}

const MenuTable& menuCommands() {
    static const MenuTable table = [] {
        MenuTable t;
        addCoreMenus(t);
        addWindowMenus(t);
        addCardMenus(t);
        addScoringMenus(t);
        addNetMenus(t);
        addSendGameMenu(t);
        addSoundMenus(t);
        addGuruMenus(t);
        addInterventionMenus(t);
        addBattleMenus(t);
        addHelpMenus(t);
        addSavingMenus(t);
        return t;
    }();
    return table;
}

bool menuCommand(Game& g, std::string_view name) {
    const auto& t = menuCommands();
    auto it = t.find(name);
    if (it == t.end()) return false;
    letWalkArrive(g);
    it->second(g);
    g.changed();
    return true;
}

} // namespace sw
