/*
 * Builds a game's starting state, runs the NEW GAME command, and handles an icon being picked up
 * and entering the Big Bang space. The GameState constructor fills the display model with its
 * opening captions, hints and visibility, and loads the default questions and answers. newGame
 * stores high scores, stops shows and battles, offers a save and freezes play. Without a
 * connection it then rebuilds the board through initialiseGame; a connected computer instead
 * closes its relay connections and resets each player's turn and lock values and empties each
 * hand. pickUpIcon makes an icon the current player, and enterBigBang joins that icon to the order
 * and makes it the served player.
 */
#include "core/new_game.h"

#include "cards/card_display.h"
#include "cards/hands.h"
#include "cards/piles.h"
#include "core/board.h"
#include "core/game.h"
#include "core/help_window.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/texts.h"
#include "events/answer_notes.h"
#include "events/battle.h"
#include "events/guru.h"
#include "events/shows.h"
#include "movement/walk.h"
#include "net/outbox.h"
#include "net/relay.h"
#include "persistence/saved_game.h"
#include "scoring/allowances.h"
#include "scoring/journey.h"
#include "scoring/levels.h"
#include "scoring/start_file.h"

namespace sw {

GameState::GameState() {
    namez(*this);
    kinds = buildKindLists();
    initialiseDisplay(*this);
    initialiseCardDisplays(*this);
    loadDefaultQuestions(event);
    loadDefaultAnswers(event);
}

// Clears the figures and hides every board space, giving each space the hint derived from its own
// index. Each icon image gets picture variant 0 of its index, and the buttons and labels get their
// starting text and visibility. The order hint is refreshed last, so it matches the number of
// players in order.
void initialiseDisplay(GameState& g) {
    DisplayModel& d = g.display;
    g.figures = {};
    for (std::size_t s = 0; s < d.space.size(); ++s) {
        d.space[s] = Control{};
        d.space[s].visible = false;
        d.space[s].hint = spaceHint(static_cast<int>(s));
    }
    for (std::size_t i = 0; i < d.Image1.size(); ++i) {
        d.Image1[i].picture = Picture::icon(static_cast<int>(i), 0);
        d.Image1[i].hint = text::iconHint;
    }
    // The die shows face one until the first roll.
    d.Image2.picture = Picture::dieFace(1);
    d.Image2.hint = "CLICK DIE TO ROLL!";
    d.Picture1.hint = text::boardHint;
    d.Image3.visible = false;
    d.Image4.visible = false;
    d.Image9.visible = false;
    d.Shape1.visible = false;
    d.nxt.visible = false;
    d.nxt.text = "ADVANCE PLAYER";
    d.Command4.visible = false;
    d.Command4.text = "SELECT CARD";
    d.Command1.text = "MUSIC OFF";
    d.Command1.hint = "TURNS ON MUSIC ";
    d.deck[0].text = "DRAW";
    d.deck[0].hint = "TO CANCEL DRAW CLICK BUTTON AGAIN";
    d.deck[1].text = "DISH";
    d.deck[1].hint = "TO CANCEL DISH CLICK BUTTON AGAIN";
    d.shuffle.text = "CUT DECK";
    d.shuffle.hint = "CLICK TO SHUFFLE THEN YOU MUST DRAW!";
    d.lblConnected.text = "CONNECTED";
    d.lblConnected.visible = false;
    d.lblhosting.text = "GUEST";
    d.lblhosting.visible = false;
    d.Image28.hint = "DEJAVU";
    d.Image28.picture = Picture::dejaVu(0);
    d.caption.text = "STARWEFT";
    d.Frame1.visible = false;
    d.Frame1.text = "QUESTIONS AND ANSWERS";
    d.Frame1.hint = "ENTER QUESTION OR ANSWER AND CLICK CHANGE";
    d.Command2.text = "CHANGE";
    d.Command3.text = "CANCEL";
    initialiseBattleDisplay(d);

    // Label is indexed by the lbl constants; the lambda casts each constant to an index and
    // returns a reference, so text and visibility are set in place.
    auto label = [&d](int n) -> Control& { return d.Label[static_cast<std::size_t>(n)]; };
    label(lbl::dragToBigBang).text = "DRAG ICON TO BIG BANG";
    label(lbl::playerCount).text = "0 PLAYERS";
    label(lbl::physicsNotes).text = "FOR PHYSICS NOTES CLICK ICON  ON SPACE  ";
    label(lbl::prompt).text = "SELECT PLAYER AND TO ROLL";
    label(lbl::beforeRoll).text = "BEFORE YOU ROLL DIE";
    label(lbl::clickDie).text = "CLICK DIE";
    label(lbl::clickDie).visible = true;
    label(lbl::turnIconHint).text = "When it's a player's turn their icon is shown 3D";
    label(lbl::anthropicNumber).visible = false;
    label(lbl::iconsOnBoard).visible = false;
    label(lbl::cardsMode).text = "JUMP ON";
    label(lbl::turns).text = "TURNS";
    label(lbl::level).text = "ENTROPY OFF";
    label(lbl::hyper).text = "HYPER OFF";
    label(lbl::imaginarySpacetime).text =
        "THE UNIVERSE   IS DEAD AND    YOU ARE NOW   FROLLICKING   IN IMAGINARY     SPACETIME!";
    label(lbl::imaginarySpacetime).visible = false;
    label(lbl::castOutDemons).text = "TO CAST OUT DEMONS (DOUBLE IMAGES)  INVOKE THE HAND OF GOD!";
    label(lbl::battle).text = "SLAY YOUR ENEMY OR IT WILL TWIST AND DISTORT THE STARWEFT!";
    label(lbl::goal).text = "ACHEIVE A KARMIC SYNERGY OF ONE BILLION OMS AND GOD HAS A JOB FOR YOU.";
    for (auto& l : d.Label21) l.hint = "NUMBER OF CARDS";
    for (auto& l : d.Label22) l.hint = "CARD POINTS";
    for (auto& l : d.Label30) l.visible = false;
    // Every power square starts hidden; showPowerSquares later shows a square only where its turn
    // or lock value is 0.
    setEveryPowerShown(g, false);
    refreshOrderHint(g);
}

// resetState runs first, so the walks, shows, battle, timers, levels and deal that follow all act
// on the cleared state.
void initialiseGame(Game& g) {
    g.resetState();
    // A fresh board has no timer running: no walk of the old game goes on in the new one.
    stopWalks(g);
    switchShow(g, false);
    switchBattle(g, false);
    // A battle leaves its timer at the pace it reached; the new window starts at the design pace.
    g.io.timers.setInterval(TimerId::Timer3, 200);
    g.io.timers.setInterval(TimerId::Timer4, 500);
    startLevels(g);
    deal(g);
}

// The steps before the connection check run in both cases, so scores are stored and a save is
// offered before anything is reset. FreshWindow means the board was rebuilt here; KeptOpen means
// the state stays and only the per-player values below change.
NewGameOutcome newGame(Game& g) {
    storeHighScores(g);
    switchShow(g, false);
    switchBattle(g, false);
    offerSaveBeforeLeaving(g);
    freezeGame(g);
    if (!g.connected()) {
        initialiseGame(g);
        return NewGameOutcome::FreshWindow;
    }
    // A hosting computer closes every accepted relay connection.
    g.io.relay.closeAll(false);
    // Setting the turn count and both locks to 1 hides all three power squares of each player,
    // because showPowerSquares shows a square only for a value of 0.
    for (std::size_t i = 0; i < g.players.size(); ++i) {
        g.turnsCount[i] = 1;
        g.skipLocked[i] = 1;
        g.reverseLocked[i] = 1;
        emptyHand(g, static_cast<int>(i));
    }
    return NewGameOutcome::KeptOpen;
}

// Returns true only for a valid player that is not blocked by a busy board, has a position of 0 or
// more, and whose icon is off the board. A negative position beeps only on the computer that owns
// the player. On success the selection is sent to any connected computers, and this computer
// becomes the player's owner.
bool pickUpIcon(Game& g, int i) {
    if (!validPlayer(i)) return false;
    Player& p = g.players[static_cast<std::size_t>(i)];
    if (isBusy(g)) {
        g.display.Label[lbl::prompt].text = text::wait;
        return false;
    }
    if (p.position < 0) {
        if (p.owner == g.netNumber) g.io.sound.beep();
        return false;
    }
    if (!iconOffBoard(g, i)) {
        g.io.sound.beep();
        return false;
    }
    sendIfConnected(g, [&] {
        return composeMessage(msg::SELECT, {std::to_string(i), std::to_string(g.netNumber)});
    });
    setInView(g, 0, true);
    // The Big Bang picture becomes the vacated picture only when its figure neither shows icon i
    // nor is of kind Icon.
    if (!figureOn(g, 0).showsIcon(i) && figureOn(g, 0).kind != PicKind::Icon)
        setFigure(g, 0, Picture::vacated());
    // When the picked icon holds the turn, its name is shown and the "To Begin" help page opens.
    if (playersInOrder(g) > 0 && i == turnIcon(g)) {
        g.display.Label[lbl::iconName].text = g.iconNames[static_cast<std::size_t>(i)];
        showHelpPage(g, "To Begin");
    }
    g.currentPlayer = i;
    p.owner = static_cast<std::int16_t>(g.netNumber);
    return true;
}

// local is true for an entry made on this computer; only then is a MOVE message sent, carrying the
// move button, current player, net number, card action code and die number. An entry repeated from
// another computer is therefore not sent on again.
void enterBigBang(Game& g, int i, bool local) {
    if (!validPlayer(i)) return;
    const auto pi = static_cast<std::size_t>(i);
    Player& p = g.players[pi];
    if (local)
        sendIfConnected(g, [&] {
            return composeMessage(msg::MOVE,
                                  {"0", std::to_string(i), "Image1", std::to_string(g.moveButton),
                                   std::to_string(g.currentPlayer), std::to_string(g.netNumber),
                                   std::to_string(codeOf(g.cardAction)), std::to_string(g.dieNumber)});
        });
    // Each reentry value becomes its index plus 2, so player 0 gets 2 and player 3 gets 5. This
    // happens before the entry is checked, so even a refused entry leaves these values set.
    for (std::size_t k = 0; k < g.reentryState.size(); ++k) g.reentryState[k] = static_cast<int>(k) + 2;
    g.noSkip = 1;
    // Refused with a beep when the player already stands on space 1 or beyond, or is in the order
    // but does not hold the turn.
    if (p.position >= 1 || (p.orderPos > 0 && i != turnIcon(g))) {
        g.io.sound.beep();
        return;
    }
    setInView(g, 0, true);
    setIconFigure(g, 0, i, pictureVariant(0));
    // An orderPos of 0 means the player has not yet joined the order. The new-player dialogue runs
    // only for an entry made on this computer.
    if (p.orderPos == 0) {
        if (local) {
            newPlayerDialogue(g, i);
        } else if (validPlayer(g.currentPlayer)) {
            // The joiner's answers stay on his computer, but his journey starts on every board:
            // the innergy grows with it.
            auto& journey = g.players[static_cast<std::size_t>(g.currentPlayer)].journey;
            if (journey == 0) journey = 1;
        }
        joinOrder(g, i);
    }
    // A returning avatar gets its notice and miracle; a winning hand may end the journey at once.
    if (enterPlay(g, i)) return;
    // A journey state of 0 becomes 1. A negative state takes the reentry value set above, so
    // player 2 gets 4, which isAvatar counts as an avatar. A positive state is kept.
    if (g.journeyState[pi] == 0)
        g.journeyState[pi] = 1;
    else if (g.journeyState[pi] < 0)
        g.journeyState[pi] = g.reentryState[pi];
    showPlayerCount(g);
    recomputeAllowances(g);
    // The newcomer is served, and no icon bears the turn's mark until the turn next passes: every
    // marker lies flat but the Big Bang's, raised without a border under the newcomer.
    g.servedPlayer = i;
    g.turnOwner = -1;
    drawTurnMarks(g);
    for (int s = 0; s < spaceCount; ++s) setRaised(g, s, s == 0);
    g.display.space[0].border = false;
    refreshOrderHint(g);
}

// Asks only when the current player's journey is still 0 and icon i belongs to this computer. The
// name that is typed or kept goes into user name slot i. The companion choice and the journey are
// stored on the current player.
void newPlayerDialogue(Game& g, int i) {
    if (!validPlayer(i) || !validPlayer(g.currentPlayer)) return;
    Player& current = g.players[static_cast<std::size_t>(g.currentPlayer)];
    if (current.journey > 0 || !isLocalPlayer(g, i)) return;
    auto& name = g.userNames[static_cast<std::size_t>(i)];
    if (g.io.dialogs.message("NEW PLAYER", "ARE YOU A NEW PLAYER?", Buttons::YesNo, Answer::No,
                             BoxIcon::None) == Answer::Yes) {
        name = g.io.dialogs.input("ENTER YOUR NAME", "NEW PLAYER NAME", g.lastUserName);
        g.lastUserName = name;
    } else {
        name = g.lastUserName;
    }
    const Answer companion = g.io.dialogs.message("NEW PLAYER",
                                                  "CLICK YES IF YOU WANT THE TIGER AS YOUR COMPANION.\n"
                                                  "          AND THE DRAGON AS YOUR ENEMY.\n"
                                                  "CLICK NO IF YOU WANT THE DRAGON AS YOUR COMPANION.\n"
                                                  "          AND THE TIGER AS YOUR ENEMY.",
                                                  Buttons::YesNo, Answer::No, BoxIcon::None);
    // Yes gives companion 0 and No gives companion 1; No is also the dialog's default.
    current.companion = companion == Answer::Yes ? 0 : 1;
    // A journey of 1 makes any later call return at the check above, so the questions are asked
    // only once.
    if (current.journey == 0) current.journey = 1;
}

// Once nothing is busy, the wait prompt that pickUpIcon set on a refused pick becomes TRY AGAIN.
void hoverOrderImage(Game& g) {
    Control& prompt = g.display.Label[lbl::prompt];
    if (prompt.text == text::wait && !isBusy(g)) prompt.text = "TRY AGAIN!";
}

void refreshOrderHint(GameState& g) {
    g.display.Image17.hint = playersInOrder(g) == 0
                                 ? "CAST DIE TO DETERMINE THE ORDER OF PLAY. HIGHEST NUMBER GOES FIRST!"
                                 : "ANSWER TEN QUESTIONS CORRECTLY AND ACCELERATE YOUR SCORE!";
}

} // namespace sw
