#include "core/board_picture.h"
#include "core/invariants.h"
#include "core/queries.h"
#include "core/turn_cycle.h"
#include "core/window_rules.h"
#include "events/battle.h"
#include "events/battle_moves.h"
#include "events/battle_touch.h"
#include "events/shows.h"
#include "net/receive.h"
#include "net/snapshot.h"
#include "play/input.h"
#include "scoring/points.h"
#include "support/fixture.h"

#include <string>
#include <vector>

namespace sw {
namespace {

constexpr const char* goal = "ACHEIVE A KARMIC SYNERGY OF ONE BILLION OMS AND GOD HAS A JOB FOR YOU.";

// PRINCE (slot 1, the tiger's friend) has just moved from 25 to 30; PRINCESS (slot 2) has the turn.
class BattleTest : public test::GameTest {
  protected:
    BattleTest() {
        seat(0, 30, 1);
        seat(1, 10, 2);
        game.players[0].companion = 0;
        game.turnSlot = 2;
        game.turnPlayer = game.currentPlayer = 1;
        game.turnOwner = game.servedPlayer = 1;
        drawTurnMarks(game);
        game.lastIndx = 25;
        game.activated = true;
        // The guru is heard at the end of a battle; he stays quiet on these spaces.
        game.level.guruHintShown[10] = game.level.guruHintShown[30] = 1;
        game.event.questionSwitch = 0;
        // Switched off, the guru still picks his question number as a battle ends.
        platform.random.unscripted = 0.5;
    }
    void seat(int i, int s, int slot) {
        place(i, s);
        game.players[static_cast<std::size_t>(i)].orderPos = static_cast<std::int16_t>(slot);
        game.players[static_cast<std::size_t>(i)].journey = 1;
        game.journeyState[static_cast<std::size_t>(i)] = 1;
    }
    bool on(TimerId t) const { return platform.timers.isEnabled(t); }
    // One battle tick with the numbers it draws: the tiger's jump on even counts, the dragon's
    // jump, a roar or a growl per beast, and the next pace unless the battle ends.
    // The last tick of a battle also gives the guru his draws.
    void battleTick(int guruDraws = 0) {
        const bool last = e.battleTicks > 20;
        int draws = (e.battleTicks % 2 == 0 ? 2 : 0) + 2 + 2 + (last ? guruDraws : 1);
        while (draws-- > 0) platform.random.push(0.5);
        onTimer(game, TimerId::Timer4);
        for (const auto& f : inconsistencies(game)) ADD_FAILURE() << f;
    }
    // Ticks the battle timer until it stops; the number of ticks.
    int fightToTheEnd(int guruDraws = 0) {
        int ticks = 0;
        while (on(TimerId::Timer4) && ticks < 100) {
            battleTick(guruDraws);
            ++ticks;
        }
        return ticks;
    }
    // Ticks the animation timer until it stops; the number of ticks.
    int runShow() {
        int ticks = 0;
        while (on(TimerId::Timer3) && ticks < 200) {
            onTimer(game, TimerId::Timer3);
            ++ticks;
        }
        return ticks;
    }
    std::int32_t& bank(int p) { return game.level.omsBank[static_cast<std::size_t>(p)]; }
    std::string label(int n) { return game.display.Label[static_cast<std::size_t>(n)].text; }
    EventState& e = game.event;
    DisplayModel& d = game.display;
};

// The after-action routine starts a battle only for a forward move with battles on and no deja vu
// under way; otherwise the guru is offered at once.
TEST_F(BattleTest, AfterActionStartsTheBattle) {
    struct Case {
        int battleOn;
        DejaVu dejaVu;
        int from;
        bool battle;
    };
    for (const Case c : {Case{1, DejaVu::none(), 25, true}, Case{0, DejaVu::none(), 25, false},
                         Case{1, DejaVu::extraRoll(), 25, false}, Case{1, DejaVu::none(), 30, false},
                         Case{1, DejaVu::none(), 35, false}}) {
        SCOPED_TRACE(c.from);
        switchShow(game, false);
        switchBattle(game, false);
        e.battleOn = c.battleOn;
        game.dejaVu = c.dejaVu;
        e.movingPicture = 2;
        game.indx = c.from; // the start space of the move, kept as lastIndx
        game.advanceTurn = 0;
        afterAction(game);
        EXPECT_EQ(on(TimerId::Timer3), c.battle);
        EXPECT_EQ(on(TimerId::Timer4), c.battle);
        EXPECT_EQ(e.movingPicture, c.battle ? 0 : 2);
    }
    // The replay of a turn change never starts one.
    switchShow(game, false);
    switchBattle(game, false);
    e.battleOn = 1;
    game.dejaVu = DejaVu::none();
    game.indx = 25;
    afterRemoteAction(game);
    EXPECT_FALSE(on(TimerId::Timer3));
    EXPECT_FALSE(on(TimerId::Timer4));
    // Nor does an action here after another computer's player moved (a card step repeated from
    // it): that computer fights the battle, whose beasts could not be touched here.
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 1;
    game.players[0].owner = 2;
    game.players[1].owner = 1;
    game.indx = 25;
    afterAction(game);
    EXPECT_FALSE(on(TimerId::Timer3));
    EXPECT_FALSE(on(TimerId::Timer4));
    EXPECT_TRUE(d.space[30].visible); // the mover's icon is not hidden behind a figure
    game.players[0].owner = 1;
    game.indx = 25;
    afterAction(game);
    EXPECT_TRUE(on(TimerId::Timer4));
}

// The introduction zooms in over the board picture and hands over to the battle timer at full
// size; the battle timer waits for it.
TEST_F(BattleTest, IntroductionHandsOverAtFullSize) {
    startBattle(game);
    onTimer(game, TimerId::Timer4); // waits for the introduction: draws nothing, moves nothing
    EXPECT_FALSE(d.Image23[0].visible);
    onTimer(game, TimerId::Timer3);
    const Placed& p = d.Image22[0];
    EXPECT_TRUE(p.visible);
    EXPECT_EQ(p.picture, Picture::of(PicKind::Intro, 0)); // size 16, frame 16 mod 8
    EXPECT_EQ((std::array{p.width, p.height, p.left, p.top}),
              (std::array{boardPictureWidth / 16, boardPictureHeight / 16, 15 * boardPictureWidth / 32,
                          15 * boardPictureHeight / 32}));
    EXPECT_EQ(label(31), "PREPARE TO FIGHT OR STAND A SIDE YE COWARD!");
    e.pickedBeast = 1; // left behind by an earlier battle
    e.battleTicks = 7;
    EXPECT_EQ(runShow(), 15);
    EXPECT_EQ((std::array{p.width, p.height, p.left, p.top}),
              (std::array{boardPictureWidth, boardPictureHeight, 0, 0}));
    EXPECT_FALSE(p.visible);
    EXPECT_TRUE(on(TimerId::Timer4));
    EXPECT_EQ(platform.timers.interval(TimerId::Timer3), 200);
    EXPECT_EQ(e.pickedBeast, -1);
    EXPECT_EQ(e.battleTicks, 0);
}

// BATTLE ON/OFF stops only the battles the after-action routine starts: the animation timer that
// the First Three Minutes switch on still introduces one.
TEST_F(BattleTest, AnIntroductionBringsItsBattleWithBattlesOff) {
    e.battleOn = 0;
    startShow(game); // in mode 0, as the First Three Minutes start it
    EXPECT_EQ(runShow(), 16);
    EXPECT_TRUE(on(TimerId::Timer4));
}

// One tick: the tiger jumps on an even count, the dragon jumps and steps towards the middle, both
// face each other, the figure stands where the mouse led it and the weapon is the pointer.
TEST_F(BattleTest, TickMovesTheBeastsAndTheFigure) {
    switchBattle(game, true);
    e.battleTicks = 2;
    e.targetTop = e.targetLeft = 2000;
    for (double r : {0.1, 0.2, 0.25, 0.75, 0.5, 0.5, 0.0}) platform.random.push(r);
    onTimer(game, TimerId::Timer4);
    EXPECT_EQ((std::array{e.tigerTop, e.tigerLeft}), (std::array{670, 1240}));
    EXPECT_EQ((std::array{e.dragonTop, e.dragonLeft}), (std::array{2425 + 1000, 4900 - 1000}));
    EXPECT_EQ((std::array{d.Image23[0].top, d.Image23[0].left}), (std::array{3425, 3900}));
    EXPECT_EQ((std::array{d.Image23[1].top, d.Image23[1].left}), (std::array{670, 1240}));
    EXPECT_EQ(d.Image23[0].picture, Picture::of(PicKind::Beast, 0, 3)); // below and right of the tiger
    EXPECT_EQ(d.Image23[1].picture, Picture::of(PicKind::Beast, 1, 3));
    EXPECT_TRUE(d.Image23[0].visible && d.Image23[1].visible && d.Image26.visible);
    EXPECT_EQ((std::array{d.Image26.top, d.Image26.left}), (std::array{2000, 2000}));
    // The dragon, the tiger's enemy, lies below and right of the figure, far in both ways.
    EXPECT_EQ(d.Image26.picture, Picture::of(PicKind::Figure, 0, 3));
    EXPECT_EQ(d.Picture1.pointer, Picture::of(PicKind::Weapon, 2));
    EXPECT_TRUE(d.Image30.front);
    EXPECT_FALSE(d.space[30].visible); // the figure stands in for the icon
    EXPECT_EQ(label(31), "HELP YOUR COMPANION SLAY ITS ENEMY AND GET A FEW EXTRA OMS FROM THE GREAT SPIRIT!");
    EXPECT_EQ(e.battleTicks, 3);
    EXPECT_EQ(platform.timers.interval(TimerId::Timer4), 700);

    // On an odd count the tiger takes the dragon's last place and draws nothing.
    e.battleTicks = 1;
    for (double r : {0.5, 0.5, 0.5, 0.5, 0.5}) platform.random.push(r);
    onTimer(game, TimerId::Timer4);
    EXPECT_EQ((std::array{e.tigerTop, e.tigerLeft}), (std::array{3425, 3900}));
}

// The pace: at 299 or less it becomes 300, otherwise it moves by 200 - 100 k for k 0..4.
TEST_F(BattleTest, BattlePace) {
    switchBattle(game, true);
    e.battleTicks = 1;
    struct Case {
        int before;
        double r;
        int after;
    };
    for (const Case c : {Case{250, 0, 300}, Case{299, 0, 300}, Case{500, 0.0, 700}, Case{500, 0.5, 500},
                         Case{500, 0.99, 300}, Case{300, 0.99, 100}}) {
        platform.timers.setInterval(TimerId::Timer4, c.before);
        for (int k = 0; k < 4; ++k) platform.random.push(0.5);
        if (c.before > 299) platform.random.push(c.r); // a slow pace draws its change
        e.battleTicks = 1;
        onTimer(game, TimerId::Timer4);
        EXPECT_EQ(platform.timers.interval(TimerId::Timer4), c.after) << c.before << " " << c.r;
    }
}

// Touching the enemy wins the base points once; the clock then runs three times as fast, and the
// battle ends by time with every picture put away and the guru's turn.
TEST_F(BattleTest, BattleWon) {
    const std::int32_t b = basePoints(game);
    ASSERT_GT(b, 0);
    switchBattle(game, true);
    battleTick();
    EXPECT_EQ(e.battleTicks, 1);
    platform.random.push(0.0);
    hoverBeast(game, 0);
    EXPECT_EQ(bank(0), b);
    EXPECT_EQ((std::array{e.battlePick, e.pickedBeast}), (std::array{0, 0}));
    EXPECT_EQ(label(29), "THE WARRIOR PRINCE SLAYS THE DRAGON! " + std::to_string(b) + " OMS GAINED");
    EXPECT_EQ(d.Image23[0].hint, "THIS DRAGON   LIKES BANANAS!\n");
    EXPECT_EQ(platform.timers.interval(TimerId::Timer4), 500);
    hoverBeast(game, 1); // no further touch counts
    hoverBeast(game, 0);
    EXPECT_EQ(bank(0), b);
    EXPECT_EQ(e.battlePick, 0);

    battleTick();
    EXPECT_EQ(e.battleTicks, 4);
    // The slain dragon lies under the slash; the weapon is no longer the pointer.
    EXPECT_TRUE(d.Image30.visible);
    EXPECT_EQ(d.Picture1.pointer, Picture{});
    e.questionSwitch = 1;
    EXPECT_EQ(fightToTheEnd(1), 7); // the guru draws a question for PRINCESS

    EXPECT_FALSE(on(TimerId::Timer4));
    for (const Placed* c : {&d.Image23[0], &d.Image23[1], &d.Image26, &d.Image30}) EXPECT_FALSE(c->visible);
    EXPECT_TRUE(d.space[30].visible);
    EXPECT_EQ((std::array{e.battlePick, e.pickedBeast, e.battleTicks}), (std::array{2, -1, 0}));
    EXPECT_EQ(label(31), goal);
    EXPECT_EQ(e.questionNumber, 22);
    EXPECT_EQ(bank(0), b);
}

// The four outcomes of a touch, by the companion of the player who moved.
TEST_F(BattleTest, FightOutcomes) {
    const std::int32_t b = basePoints(game);
    struct Case {
        int companion, touched, sign;
        std::string text;
    };
    const std::string n = std::to_string(b);
    for (const Case& c : {Case{0, 0, 1, "THE WARRIOR PRINCE SLAYS THE DRAGON! " + n + " OMS GAINED"},
                          Case{0, 1, -1, "OOP'S PRINCE QUIXOTE SLAYS THE TIGER! " + n + " OMS LOSS"},
                          Case{1, 1, 1, "THE WARRIOR PRINCE SLAYS THE TIGER! " + n + " OMS GAINED"},
                          Case{1, 0, -1, "OOP'S PRINCE QUIXOTE SLAYS THE DRAGON! " + n + " OMS LOSS"}}) {
        bank(0) = 1000;
        game.players[0].companion = static_cast<std::int16_t>(c.companion);
        e.battlePick = c.touched;
        fightOutcome(game);
        EXPECT_EQ(bank(0), 1000 + c.sign * b) << c.text;
        EXPECT_EQ(label(29), c.text);
    }
}

// Touching the companion loses; an untouched battle changes nothing and lasts 21 ticks before the
// one that ends it.
TEST_F(BattleTest, BattleLostAndBattleUntouched) {
    switchBattle(game, true);
    EXPECT_EQ(fightToTheEnd(), 22);
    EXPECT_EQ(bank(0), 0);

    switchBattle(game, true);
    battleTick();
    platform.random.push(0.1);
    hoverBeast(game, 1);
    EXPECT_EQ(bank(0), -basePoints(game));
    EXPECT_EQ(d.Image23[1].hint, "THIS TIGER LOVES FRUITCAKE!\n");
}

// A move onto a card space never leads to a fight: the introduction stops at its first tick and the
// first battle tick hands over to the guru.
TEST_F(BattleTest, CardSpaceEndsWithoutAFight) {
    place(0, 13);
    game.lastIndx = 10;
    e.battlePick = 1;
    startBattle(game);
    onTimer(game, TimerId::Timer3);
    EXPECT_FALSE(on(TimerId::Timer3));
    EXPECT_FALSE(d.Image22[0].visible);
    e.questionSwitch = 1;
    platform.random.push(0.5);
    onTimer(game, TimerId::Timer4);
    EXPECT_FALSE(on(TimerId::Timer4));
    EXPECT_EQ(e.battlePick, 2);
    EXPECT_EQ(e.questionNumber, 22);
    EXPECT_FALSE(d.Image23[0].visible);
}

// On a computer that does not play the player who moved, a touch only stops the battle timer.
TEST_F(BattleTest, TouchOnAnotherComputer) {
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 2;
    game.players[0].owner = 1;
    d.Image23[0].visible = true;
    switchBattle(game, true);
    platform.random.push(0.75);
    hoverBeast(game, 0);
    EXPECT_FALSE(on(TimerId::Timer4));
    EXPECT_EQ(platform.timers.interval(TimerId::Timer4), 500);
    EXPECT_EQ((std::array{e.battlePick, e.pickedBeast, bank(0)}), (std::array{2, -1, 0}));
    EXPECT_EQ(d.Image23[0].hint, "THIS DRAGON WORKS CROSSWORD PUZZLES");
}

// The figure that fights on a computer is that of the nearest player before the turn it plays.
TEST_F(BattleTest, LocalPredecessor) {
    seat(2, 40, 3);
    game.turnSlot = 3; // KING's turn: PRINCESS has just moved
    EXPECT_EQ(localPredecessor(game), 1);
    game.netNumber = 6;
    game.players[0].owner = 6;
    EXPECT_EQ(localPredecessor(game), 0);
    game.players[0].owner = -1;
    game.players[2].owner = 6;
    EXPECT_EQ(localPredecessor(game), 2); // wraps from slot 1 to the last slot
    for (auto& p : game.players) p.owner = -1;
    EXPECT_EQ(localPredecessor(game), 1);
}

// The figure's and the weapon's frames by where the enemy lies from the figure.
TEST_F(BattleTest, FiguresAndWeaponsFaceTheEnemy) {
    struct Case {
        int top, left, figure, weapon;
    };
    e.targetTop = e.targetLeft = 3000;
    e.battlePlayer = 0; // the tiger's friend: the dragon is the enemy
    for (const Case c :
         {Case{5000, 5000, 3, 2}, Case{5000, 1000, 1, 3}, Case{5000, 3200, 2, 2}, Case{3200, 5000, 3, 4},
          Case{3200, 1000, 1, 5}, Case{1000, 5000, 4, 1}, Case{1000, 1000, 0, 0}, Case{1000, 2800, 5, 0},
          Case{2900, 1000, 0, 5}, Case{3000, 5000, 0, 0}, Case{5000, 3000, 0, 0}}) {
        e.dragonTop = c.top;
        e.dragonLeft = c.left;
        EXPECT_EQ(figureFrame(game), c.figure) << c.top << " " << c.left;
        EXPECT_EQ(weaponFrame(game), c.weapon) << c.top << " " << c.left;
    }
    game.players[0].companion = 1; // the dragon's friend fights the tiger
    e.tigerTop = 5000;
    e.tigerLeft = 1000;
    EXPECT_EQ(figureFrame(game), 1);
}

// The pointer leads the figure while it stays 1000 inside the bottom and right edges; the weapon
// is the pointer only while a battle runs untouched.
TEST_F(BattleTest, PointerLeadsTheFigure) {
    game.welcomePending = false;
    mouseOverBoardAt(game, 1200, 2500);
    EXPECT_EQ((std::array{e.targetTop, e.targetLeft}), (std::array{2500, 1200}));
    mouseOverBoardAt(game, boardPictureWidth - 1000, boardPictureHeight - 999);
    EXPECT_EQ((std::array{e.targetTop, e.targetLeft}), (std::array{2500, 1200}));
    EXPECT_EQ(d.Picture1.pointer, Picture{});
    switchBattle(game, true);
    e.weaponCursor = 4;
    mouseOverBoardAt(game, 10, 10);
    EXPECT_EQ(d.Picture1.pointer, Picture::of(PicKind::Weapon, 4));
    mouseOverFigure(game);
    EXPECT_EQ(d.Image26.pointer, Picture::of(PicKind::Weapon, 4));
    e.battlePick = 0;
    mouseOverFigure(game);
    EXPECT_EQ(d.Image26.pointer, Picture{});
}

// The opening show at the first activation: it zooms in over 15 ticks, rests, zooms out and ends
// with the goal line; the tune plays only with the music on.
TEST_F(BattleTest, OpeningShow) {
    for (auto& p : game.players) p.orderPos = 0;
    game.turnSlot = 0; // nobody in the order holds no turn
    game.activated = false;
    game.musicOn = true;
    windowActivated(game);
    EXPECT_TRUE(on(TimerId::Timer3));
    EXPECT_EQ(e.animationTune, "TCHAIKOV");
    EXPECT_EQ((std::array{e.animationMode, e.holdTime, e.animationSteps, e.movingPicture}),
              (std::array{1, 10000, 16, 1}));
    for (int k = 0; k < 15; ++k) onTimer(game, TimerId::Timer3);
    EXPECT_EQ(d.Image22[1].picture, Picture::of(PicKind::Show, 1));
    EXPECT_EQ(label(31), "CLICK MOVING PICTURE TO STOP!");
    EXPECT_EQ(platform.timers.interval(TimerId::Timer3), 200);
    onTimer(game, TimerId::Timer3); // full size: the picture rests
    EXPECT_EQ(platform.timers.interval(TimerId::Timer3), 10000);
    EXPECT_EQ(runShow(), 14);
    EXPECT_EQ(platform.sound.played, std::vector<std::string>{"TCHAIKOV.WAV"});
    EXPECT_FALSE(d.Image22[1].visible);
    EXPECT_EQ(label(31), goal);
    EXPECT_EQ(e.animationMode, 0);
    EXPECT_TRUE(d.space[0].visible); // where the players stand
    EXPECT_FALSE(platform.help.pages.empty()) << "the help for a board nobody plays on yet";

    game.activated = false;
    game.players[0].orderPos = 1; // a game already under way has no opening show
    game.turnSlot = 1;
    windowActivated(game);
    EXPECT_FALSE(on(TimerId::Timer3));
}

// At a show's end every icon is seen on its space again. The Big Bang's one picture still shows the
// PRINCE, who has left it for 30, while the KING waits there: uncovered, it drew the PRINCE back on
// the Big Bang, and the board then read him as standing there.
TEST_F(BattleTest, AShowsEndDoesNotDrawALeftIconBackOnTheBigBang) {
    seat(2, 0, 3);
    setInView(game, 0, false);
    const auto whirl = [this] {
        e.animationMode = 3;
        e.animationTune = "whirl";
        e.animationSteps = 36;
        e.movingPicture = 2;
        startShow(game);
        onTimer(game, TimerId::Timer3);
        clickShow(game, 2);
        runShow();
    };
    setFigure(game, 0, Picture::icon(0, 0));
    whirl();
    EXPECT_FALSE(d.space[0].visible);
    EXPECT_EQ(iconSpace(game, 0), 30);
    setFigure(game, 0, Picture::icon(2, 0)); // the KING's own picture is uncovered
    whirl();
    EXPECT_TRUE(d.space[0].visible);
}

// At a show's end an icon is seen where it stands, with its own figure. The PRINCE has taken his
// chances on space 1, where the figure of the KING, who stood there before and waits at the Big Bang
// now, is still in view and none of the PRINCE's: the board read the PRINCE off the board, so that
// his press found no icon of his, and he could be dragged onto the Big Bang again.
TEST_F(BattleTest, AShowsEndDrawsAnIconWhereItStandsOverAFigureLeftBehind) {
    seat(2, 0, 3);
    setInView(game, 30, false);
    game.players[0].position = 1;
    setFigure(game, 1, Picture::icon(2, 0));
    setInView(game, 1, true);
    e.animationMode = 3;
    e.animationTune = "whirl";
    e.animationSteps = 36;
    e.movingPicture = 2;
    startShow(game);
    runShow();
    EXPECT_EQ(iconSpace(game, 0), 1);
    EXPECT_FALSE(iconOffBoard(game, 0));
    EXPECT_EQ(iconSpace(game, 2), 0);
    EXPECT_EQ(d.space[1].picture, Picture::icon(0, pictureVariant(1)));
    EXPECT_TRUE(inconsistencies(game).empty());
}

// A battle's introduction that finds the mover on a space without battles ends at once, and like any
// show's end it brings back the icons it found covered: an icon bumped onto the space the mover's
// walk left (which the walk covers as it goes) was read off the board.
TEST_F(BattleTest, AnIntroductionWithNoBattleShowsTheIconsItFoundCovered) {
    setInView(game, 30, false);
    place(0, 41);
    setInView(game, 41, false);
    ASSERT_TRUE(iconOffBoard(game, 0));
    e.animationMode = 0;
    startBattle(game);
    onTimer(game, TimerId::Timer3);
    EXPECT_FALSE(e.showRuns);
    EXPECT_EQ(iconSpace(game, 0), 41);
    EXPECT_TRUE(inconsistencies(game).empty());
}

// The whirl plays its tune even with the music off, screams at full size, and a click on the
// picture ends it at the next tick. The show after a billion OMS marks it as seen.
TEST_F(BattleTest, WhirlClickedAndBillionShow) {
    e.animationMode = 3;
    e.animationTune = "whirl";
    e.animationSteps = 36;
    e.movingPicture = 2;
    startShow(game);
    for (int k = 0; k < 36; ++k) onTimer(game, TimerId::Timer3);
    EXPECT_EQ(d.Image22[2].picture, Picture::of(PicKind::Whirl, 1));
    EXPECT_EQ(platform.sound.played, (std::vector<std::string>{"whirl.WAV", "scream.WAV"}));
    clickShow(game, 2);
    EXPECT_FALSE(d.Image22[2].visible);
    EXPECT_EQ(platform.sound.log.back(), "Stop");
    EXPECT_EQ(runShow(), 1);
    EXPECT_EQ(e.animationMode, 0);

    // The turn change from another computer starts the billion show, a show of its own that is
    // seen once.
    for (auto& p : game.players) p.entropy = 0; // the synergy stands as it is
    game.level.karmicSynergy = 1000000001;
    afterRemoteAction(game);
    EXPECT_TRUE(on(TimerId::Timer3));
    EXPECT_EQ((std::array{e.animationMode, e.holdTime, e.animationSteps, e.movingPicture}),
              (std::array{1, 10000, 36, 0}));
    EXPECT_EQ(e.animationTune, "BACH");
    EXPECT_EQ(runShow(), 70);
    EXPECT_EQ(d.Image22[0].picture, Picture::of(PicKind::Show, 0));
    EXPECT_EQ(e.billionFlag, 1);
    EXPECT_EQ(label(31), "YOU HAVE A JOB, NOW YOU'RE PLAYING FOR BENEFITS!");
    afterRemoteAction(game);
    EXPECT_FALSE(on(TimerId::Timer3));
}

// The computer that fought tells the others which beast was slain as its battle ends by time, and
// that none was when it ends without a fight. Its state at the battle's end says that its turn goes
// on (the guru's question follows); its last state, after the question, says it is done, and the
// others may start the next turn.
TEST_F(BattleTest, TheOthersLearnTheSlainBeast) {
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 1;
    game.players[0].owner = game.players[1].owner = 1;
    switchBattle(game, true);
    e.battlePick = e.pickedBeast = 1;
    e.battleTicks = 21;
    battleTick();
    ASSERT_EQ(platform.socket.sent.size(), 2u);
    const auto ended = splitMessage(platform.socket.sent.front());
    EXPECT_EQ((std::array{ended.at(83), ended.at(98)}), (std::array<std::string, 2>{"1", "1"}));
    EXPECT_EQ(splitMessage(platform.socket.sent.back()).at(98), "0");
    EXPECT_EQ(e.battlePick, 2);

    platform.socket.sent.clear();
    e.battlePick = 0;
    place(0, 13);
    switchBattle(game, true);
    onTimer(game, TimerId::Timer4);
    ASSERT_FALSE(platform.socket.sent.empty());
    EXPECT_EQ(splitMessage(platform.socket.sent.back()).at(83), "2");
}

// The state from the computer that fought ends the battle here: its pictures are put away, its
// clock and timer stopped, and a slain beast's notice stays.
TEST_F(BattleTest, FullStateEndsTheBattleHere) {
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 1;
    game.players[0].owner = game.players[1].owner = 1;
    e.battlePick = 0;
    broadcastState(game);
    ASSERT_FALSE(platform.socket.sent.empty());
    test::OtherComputer computer2(2);
    test::Platform& other = computer2.platform;
    Game& there = computer2.game;
    there.event.questionSwitch = 0;
    there.display.Image23[1].visible = there.display.Image26.visible = true;
    there.event.battleTicks = 9;
    there.display.Label[29].text = "THE WARRIOR PRINCE SLAYS THE DRAGON! 5 OMS GAINED";
    switchBattle(there, true);
    receiveMessage(there, platform.socket.sent.back());
    EXPECT_FALSE(other.timers.isEnabled(TimerId::Timer4));
    EXPECT_FALSE(there.display.Image23[1].visible || there.display.Image26.visible);
    EXPECT_EQ((std::array{there.event.battleTicks, there.event.battlePick}), (std::array{0, 2}));
    EXPECT_EQ(there.display.Label[29].text, "THE WARRIOR PRINCE SLAYS THE DRAGON! 5 OMS GAINED");
    EXPECT_EQ(there.display.Label[31].text, goal);
    EXPECT_TRUE(there.display.space[30].visible); // PRINCE, who moved before PRINCESS's turn
    for (const auto& f : other.dialogs.failures()) ADD_FAILURE() << f;
}

// BATTLE ON/OFF, and a resize that puts the battle's and the shows' pictures away.
TEST_F(BattleTest, MenuAndResize) {
    menuCommand(game, "mnubattle");
    EXPECT_EQ(e.battleOn, 0);
    menuCommand(game, "mnubattle");
    EXPECT_EQ(e.battleOn, 1);
    e.battleOn = 3;
    menuCommand(game, "mnubattle");
    EXPECT_EQ(e.battleOn, 1);
    for (Placed* c : {&d.Image23[0], &d.Image23[1], &d.Image26, &d.Image30, &d.Image22[0], &d.Image22[3]})
        c->visible = true;
    windowResized(game);
    for (Placed* c : {&d.Image23[0], &d.Image23[1], &d.Image26, &d.Image30, &d.Image22[0], &d.Image22[3]})
        EXPECT_FALSE(c->visible);
}

} // namespace
} // namespace sw
