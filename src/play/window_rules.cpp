/*
 * Handles the window's own events: the welcome message, hover over the board, release, resize,
 * activation, exit and close. It also registers the window's menu commands and flags. A resize
 * first shows every laid-out control and hides all spaces except a pending move target;
 * resetVisibility then hides again the controls a fresh view keeps hidden and places the icons on
 * their spaces. welcomePending and cardAreaPending defer work to the next board hover, and
 * exitChosen tells the window to end the program.
 */
#include "core/window_rules.h"

#include "cards/card_display.h"
#include "cards/hands.h"
#include "core/board.h"
#include "core/game.h"
#include "core/help_window.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/state_vars.h"
#include "core/turn_cycle.h"
#include "events/battle.h"
#include "events/shows.h"
#include "movement/walk.h"
#include "net/hosting.h"
#include "persistence/saved_game.h"
#include "play/input.h"
#include "scoring/levels.h"
#include "scoring/start_file.h"

#include <string>

namespace sw {

namespace {

// Everything of the window a resize lays out again comes back into view.
void showAll(GameState& g) {
    DisplayModel& d = g.display;
    auto show = [](auto& controls) {
        for (Control& c : controls) c.visible = true;
    };
    show(d.Image1);
    show(d.Image5);
    show(d.Image12);
    show(d.Label);
    show(d.Label21);
    show(d.Label22);
    show(d.Label30);
    show(d.deck);
    setEveryPowerShown(g, true);
    // The deck card and the discard stack are left to their own rule: the reset that follows a
    // resize puts them away.
    for (Control* c : {&d.Image2, &d.Image3, &d.Image4, &d.Image9, &d.Image17, &d.Picture1, &d.shuffle,
                       &d.Command4, &d.Command1, &d.nxt, &d.Shape1, &d.lblConnected, &d.lblhosting})
        c->visible = true;
}

} // namespace

// welcomePending is cleared after the message, so boardHover shows it only once.
void showWelcome(Game& g) {
    g.io.dialogs.message("RULES",
                         "       CLICK RULES ON THE MENU BAR\n"
                         " TO SEE OBJECT OF GAME AND HOW TO PLAY.\n"
                         "CLICK GAME STATUS TO SELECT SPECIAL FEATURES.\n"
                         "     FOR A BETTER GAME EXPERIENCE\n"
                         "   REVIEW ALL SELECTIONS ON MENU BAR.\n"
                         "  LET POINTER HOVER OVER BOARD ELEMENT\n"
                         "      FOR ADDITIONAL INFOMATION.",
                         Buttons::OK, Answer::OK, BoxIcon::Information);
    refreshCardArea(g);
    g.welcomePending = false;
}

// The deferred welcome, the card-area refresh and the must-draw prompt after a deck cut run on
// every hover, whoever holds the turn.
void boardHover(Game& g) {
    if (g.welcomePending) showWelcome(g);
    if (g.cardAreaPending) {
        refreshCardArea(g);
        g.cardAreaPending = false;
    }
    if (g.turnPhase == TurnPhase::DeckCut) {
        showCardPrompt(g, CardPrompt::Draw);
        label(g, lbl::synergyCaption).text = "MUST";
    }
    const int i = faceUpPlayer(g);
    const int inOrder = playersInOrder(g);
    // While players are in order, the rest runs only when the face-up player holds the turn mark.
    // For example, after a Big Bang entry sets turnOwner to -1, hovers change nothing more, not
    // even vacated pictures, until the turn next passes.
    if (!(validPlayer(i) && i == g.turnOwner) && inOrder != 0) return;
    if (inOrder > 0 && validPlayer(i)) {
        const int t = turnIcon(g);
        const int hyper = validPlayer(t) ? g.players[static_cast<std::size_t>(t)].hyper : 0;
        // The standing text takes avatar status from the face-up player but the hyper flag from
        // the turn icon.
        label(g, lbl::standing).text = standingText(g, i, hyper);
        label(g, lbl::iconName).text = g.iconNames[static_cast<std::size_t>(i)];
    } else if (inOrder == 0) {
        label(g, lbl::iconName).text.clear();
    }
    // No vacated picture stays behind, unless a show is walking its pictures across the board.
    if (!g.event.showRuns)
        for (int s = 0; s < spaceCount; ++s)
            if (figureOn(g, s).kind == PicKind::Vacated) setInView(g, s, false);
}

void releaseOverWindow(Game& g) {
    const int i = faceUpPlayer(g);
    if (validPlayer(i)) label(g, lbl::iconName).text = g.iconNames[static_cast<std::size_t>(i)];
    if (playersInOrder(g) > 0) showContextHelp(g);
}

// target is -1 when no target is shown, so every space is hidden. Otherwise only the landing space
// stays in view, and only if it holds a figure.
void resizeWindow(Game& g) {
    // A move's target stays in view: the drop must still find it after the window changed size.
    const int target = g.targetShown ? g.landing : -1;
    showAll(g);
    for (int s = 0; s < spaceCount; ++s) setInView(g, s, s == target && figureOn(g, s).kind != PicKind::None);
    // resetVisibility must run after showAll, so that its hides override the blanket show.
    resetVisibility(g);
}

// Icons beyond the Big Bang are placed on their own spaces. The Big Bang itself is shown only when
// players are in order, the turn icon waits there, and the picture is not the vacated one.
void resetVisibility(Game& g) {
    DisplayModel& d = g.display;
    showConnection(g);
    hideBattle(g);
    label(g, lbl::goal).visible = true;
    placeIcons(g);
    for (Control& c : d.Image22) c.visible = false;
    setDeckCardVisible(g, false);
    setDiscardStackVisible(g, false);
    d.deck[1].visible = true;
    d.deck[0].visible = true;
    showPowerSquares(g);
    const int t = turnIcon(g);
    if (playersInOrder(g) > 0 && validPlayer(t) && g.players[static_cast<std::size_t>(t)].position == 0 &&
        figureOn(g, 0).kind != PicKind::Vacated)
        setInView(g, 0, true);
    d.Image9.visible = false;
    d.Image3.visible = false;
    for (Control& c : d.Image1) c.visible = true;
    for (Control* c :
         {&d.Image4, &label(g, lbl::iconsOnBoard), &label(g, lbl::anthropicNumber), &d.Command4, &d.nxt})
        c->visible = false;
    // The reset puts the dead universe's notice away, and the game leaves imaginary spacetime with it.
    setImaginarySpacetime(g, false);
}

// Players at position 0 or below are skipped, which leaves the shared Big Bang picture as it is.
void placeIcons(GameState& g) {
    for (std::size_t i = 0; i < g.players.size(); ++i) {
        const int s = g.players[i].position;
        if (s <= 0 || !validSpace(s)) continue;
        setIconFigure(g, s, static_cast<int>(i), pictureVariant(s));
        setInView(g, s, true);
    }
}

// The Big Bang stays hidden when its picture shows an icon whose player has left position 0, so a
// departed icon is not shown waiting there.
void uncoverSpace(GameState& g, int s) {
    if (!validSpace(s)) return;
    if (s == 0)
        for (std::size_t i = 0; i < g.players.size(); ++i)
            if (figureOn(g, 0).showsIcon(static_cast<int>(i)) && g.players[i].position != 0) return;
    setInView(g, s, true);
}

// The icon is drawn first only when it is off the board and its space does not already show it.
// For a player at position 0 only the uncover step applies.
void uncoverIcon(GameState& g, int i) {
    if (!validPlayer(i)) return;
    const int s = g.players[at(i)].position;
    if (s > 0 && validSpace(s) && iconOffBoard(g, i) && !figureOn(g, s).showsIcon(i))
        setIconFigure(g, s, i, pictureVariant(s));
    uncoverSpace(g, s);
}

// A square is shown only for a value of 0. White follows the turn count, gray the skip lock and
// black the reverse lock.
void showPowerSquares(GameState& g) {
    for (int p = 0; p < playerCount; ++p) {
        setPowerShown(g, p, PowerSquare::White, g.turnsCount[at(p)] == 0);
        setPowerShown(g, p, PowerSquare::Gray, g.skipLocked[at(p)] == 0);
        setPowerShown(g, p, PowerSquare::Black, g.reverseLocked[at(p)] == 0);
    }
}

// The activated flag makes this run once; the opening show starts only when nobody is in order.
void activateWindow(Game& g) {
    if (g.activated) return;
    if (playersInOrder(g) == 0) startOpeningShow(g);
    g.activated = true;
}

ExitOutcome askExit(Game& g) {
    const Answer a = g.io.dialogs.message("EXIT STRATEGY",
                                          "   REMEMBER TO LIST YOUR SCORE,\n"
                                          "     TURN OUT ALL THE LIGHTS,\n"
                                          "  SAVE YOUR GAME, CLOSE THE DOOR\n"
                                          "    AND WEAR CLEAN UNDER WEAR!\n"
                                          "NOW, ARE YOU REALLY READY TO QUIT?",
                                          Buttons::YesNo, Answer::No, BoxIcon::None);
    return a == Answer::Yes ? ExitOutcome::Quit : ExitOutcome::Stay;
}

// Returns false only on Cancel, which keeps the window open. The save question appears only when a
// player is in order or icons are in the level. Yes or No both go on to store the scores and close
// the sound.
bool closeWindow(Game& g) {
    // Leaving the window leaves the game as NEW GAME does: a running game may be saved first.
    if (playersInOrder(g) + g.level.iconsIn > 0) {
        const Answer a = g.io.dialogs.message("WARNING",
                                              "DO YOU WANT TO SAVE CURRENT GAME\n"
                                              "      BEFORE YOU QUIT",
                                              Buttons::YesNoCancel, Answer::No, BoxIcon::None);
        if (a == Answer::Cancel) return false;
        if (a == Answer::Yes) saveBeforeLeaving(g);
    }
    storeHighScores(g);
    g.io.sound.command(SoundCommand::Close);
    return true;
}

void programEnd(Game& g) {
    endProgram(g);
    g.io.sound.command(SoundCommand::Close);
    stopWalks(g);
    switchShow(g, false);
    switchBattle(g, false);
}

void addWindowMenus(MenuTable& t) {
    t["mnuintro"] = [](Game& g) { showWelcome(g); };
    // The window ends the program at once when exitChosen is set; the scores listed in this run
    // are kept first.
    t["mnuexit"] = [](Game& g) {
        // Any answer but Yes leaves the game running unchanged.
        if (askExit(g) != ExitOutcome::Quit) return;
        storeHighScores(g);
        g.exitChosen = true;
    };
}

// Each flag is registered by name with an accessor that returns a reference, so readVar and
// writeVar can reach it through the shared table.
void addWindowVars(VarTable& t) {
    addFlag(t, "welcomePending", [](Game& g) -> bool& { return g.welcomePending; });
    addFlag(t, "cardAreaPending", [](Game& g) -> bool& { return g.cardAreaPending; });
    addFlag(t, "activated", [](Game& g) -> bool& { return g.activated; });
    addFlag(t, "exitChosen", [](Game& g) -> bool& { return g.exitChosen; });
}

} // namespace sw
