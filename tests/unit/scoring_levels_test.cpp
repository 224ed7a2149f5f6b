/*
 * Unit tests for journey levels, turn and card allowances, the mode switches (entropy, cards,
 * jump, hyper), difficulty notices and climbing between realms. Each test drives one or more
 * scoring calls on the fixture's game and checks the game fields and display labels they leave
 * behind. Any box a call should show is queued on platform.dialogs before that call. The order set
 * up by putInOrder does two jobs: it supplies the participant count behind the allowances, and
 * once anyone is in, it locks the mode menus.
 */
#include "core/queries.h"
#include "play/input.h"
#include "scoring/allowances.h"
#include "scoring/levels.h"
#include "scoring/modes.h"
#include "support/boxes.h"
#include "support/fixture.h"

namespace sw {
namespace {

using test::decree;
using test::GameTest;
using test::okBox;

// Adds helpers shared by the level tests; game, platform and restart come from GameTest.
class LevelTest : public GameTest {
  protected:
    // In these tests label 8 carries the level message, 11 the cards or jump readout, 12 the turns
    // readout, 13 the level and 23 the hyper switch.
    std::string label(int n) const { return game.display.Label[static_cast<std::size_t>(n)].text; }
    // Gives the first count players order positions 1 to count, which the scoring code counts as
    // participants; turnSlot becomes 1 when anyone is in and 0 otherwise.
    void putInOrder(int count) {
        for (int i = 0; i < count; ++i)
            game.players[static_cast<std::size_t>(i)].orderPos = static_cast<std::int16_t>(i + 1);
        game.turnSlot = count > 0 ? 1 : 0;
    }
    // Queues the two boxes that every difficulty notice brings: the titled information box, then
    // the decree warning.
    void expectDifficulty(const std::string& title, const std::string& text) {
        platform.dialogs.expect(okBox(title, text, BoxIcon::Information));
        platform.dialogs.expect(okBox("INFALLIBILITY DECREE", decree, BoxIcon::Exclamation));
    }
};

// Fresh state has step and counter 1, shown as level 6 (7 minus 1) and die face 1, with entropy
// and jump on and cards and hyper off, on the game and on each player alike.
TEST_F(LevelTest, AGameStartsAtLevelSixInTheRealmOfInnocence) {
    EXPECT_EQ(label(13), "LEVEL 6");
    EXPECT_EQ(label(11), "JUMP ON");
    EXPECT_TRUE(game.display.Label[11].visible);
    EXPECT_EQ(label(23), "HYPER OFF");
    EXPECT_EQ(game.level.levelStep, 1);
    EXPECT_EQ(game.level.levelCounter, 1);
    EXPECT_EQ(game.display.Image2.picture, Picture::dieFace(1));
    EXPECT_EQ((std::array{game.entropyOn, game.cardsOn, game.jumpOn, game.hyperOn}),
              (std::array{1, 0, 1, 0}));
    for (const auto& p : game.players)
        EXPECT_EQ((std::array{p.entropy, p.cards, p.jump, p.hyper}),
                  (std::array<std::int16_t, 4>{1, 0, 1, 0}));
}

TEST_F(LevelTest, AllowancesCountHumansThroughAndPlayersInTheOrder) {
    struct Case {
        int humans, inOrder, step, turns, extra, cardsOn;
        int turnAllowance, cardAllowance;
        const char* cardsLabel;
    };
    // Four participants at steps 1, 4 and 6 give 96, 288 and 336 turns and 8, 32 and 48 cards. The
    // fourth case has the first case's four participants and step, so its 278 is 288 less the 10
    // turns taken. With cards on, label 11 shows cards left and drawn. With nobody in, both
    // allowances are 0.
    const Case cases[] = {
        {0, 4, 4, 0, 0, 0, 288, 32, "JUMP ON"},   {0, 4, 1, 0, 0, 0, 96, 8, "JUMP ON"},
        {0, 4, 6, 0, 0, 0, 336, 48, "JUMP ON"},   {1, 3, 4, 10, 0, 0, 278, 32, "JUMP ON"},
        {0, 2, 2, 5, 3, 1, 83, 14, "CARDS 14 0"}, {0, 0, 1, 0, 0, 0, 0, 0, "JUMP ON"},
    };
    for (const auto& c : cases) {
        // Reset and restart the levels each round so that one case's level state cannot leak into
        // the next.
        game.resetState();
        startLevels(game);
        game.level.humansIn = c.humans;
        putInOrder(c.inOrder);
        game.level.levelStep = c.step;
        game.level.turnsTaken = c.turns;
        game.level.extraCardUnits = c.extra;
        game.cardsOn = c.cardsOn;
        recomputeAllowances(game);
        EXPECT_EQ(game.level.turnAllowance, c.turnAllowance)
            << c.humans << "+" << c.inOrder << " at step " << c.step;
        EXPECT_EQ(game.level.cardAllowance, c.cardAllowance);
        // The turns readout shows the allowance followed by the turns taken.
        EXPECT_EQ(label(12), "TURNS " + std::to_string(c.turnAllowance) + " " + std::to_string(c.turns));
        EXPECT_EQ(label(11), c.cardsLabel);
    }
}

TEST_F(LevelTest, LoweringTheLevelStepsTheCounterAndShowsItOnTheDie) {
    // The counter steps up by one and wraps from 6 to 1, the step follows it, and the level shown
    // is 7 minus it; so 6 goes to 1 and shows LEVEL 6 again.
    for (auto [before, after] : {std::pair{6, 1}, {3, 4}, {5, 6}, {1, 2}}) {
        game.level.levelCounter = before;
        lowerJourneyLevel(game);
        EXPECT_EQ(game.level.levelCounter, after);
        EXPECT_EQ(game.level.levelStep, after);
        EXPECT_EQ(game.display.Image2.picture, Picture::dieFace(after));
        EXPECT_EQ(label(13), "LEVEL " + std::to_string(7 - after));
    }
    // With entropy off the label reads OFF, and the counter stays at the 2 left by the last pair.
    game.entropyOn = 0;
    lowerJourneyLevel(game);
    EXPECT_EQ(label(13), "OFF");
    EXPECT_EQ(game.level.levelCounter, 2);
}

// With 500 turns far over one player's allowance, the first check lowers level 2 to level 1 with a
// beep. The second check kills the universe with another beep, except when hyper is on and the
// check comes from a space click: that enters imaginary spacetime, which turns entropy off, shows
// label 24 and Shape1, and does not beep.
TEST_F(LevelTest, TheLevelFallsToOneThenTheUniverseDies) {
    struct Case {
        int hyper;
        LevelCheck after;
        bool imaginary;
    };
    for (const Case& c : {Case{0, LevelCheck::DieRoll, false}, Case{0, LevelCheck::SpaceClick, false},
                          Case{1, LevelCheck::CardOperation, false}, Case{1, LevelCheck::DieRoll, false},
                          Case{1, LevelCheck::SpaceClick, true}}) {
        restart();
        // Beeps are counted from zero so that each case sees only its own.
        platform.sound.beeps = 0;
        game.hyperOn = c.hyper;
        putInOrder(1);
        game.level.levelCounter = game.level.levelStep = 5; // level 2
        game.level.turnsTaken = 500;
        checkJourneyLevel(game, c.after);
        EXPECT_EQ(label(8), "JOURNEY LEVEL LOWERED");
        EXPECT_EQ(label(13), "LEVEL 1");
        EXPECT_EQ(platform.sound.beeps, 1);

        checkJourneyLevel(game, c.after);
        EXPECT_EQ(game.level.levelStep, 6);
        EXPECT_EQ(game.display.Label[24].visible, c.imaginary);
        EXPECT_EQ(game.display.Shape1.visible, c.imaginary);
        if (c.imaginary) {
            EXPECT_EQ(game.entropyOn, 0);
            EXPECT_EQ(platform.sound.beeps, 1);
            // No more checks in imaginary spacetime.
            checkJourneyLevel(game, c.after);
            // The message is cleared and the step stays at 6.
            EXPECT_EQ(label(8), "");
            EXPECT_EQ(game.level.levelStep, 6);
        } else {
            EXPECT_EQ(label(8), "THE UNIVERSE IS DEAD!");
            EXPECT_EQ(game.entropyOn, 1);
            EXPECT_EQ(platform.sound.beeps, 2);
        }
    }
}

TEST_F(LevelTest, TheCardConditionCountsOnlyWithJumpOff) {
    putInOrder(2);
    recomputeAllowances(game); // cards 4, turns 48
    // Thirty cards drawn is far over the 4 allowed, so only the card condition can be due; with
    // jump on, the check lowers nothing and clears the stale message set next.
    game.level.cardsDrawn = 30;
    game.display.Label[8].text = "JOURNEY LEVEL LOWERED";
    checkJourneyLevel(game, LevelCheck::CardOperation);
    EXPECT_EQ(game.level.levelStep, 1);
    EXPECT_EQ(label(8), "");

    // With jump off the card overrun lowers the level, taking step 1 to 2.
    game.jumpOn = 0;
    checkJourneyLevel(game, LevelCheck::CardOperation);
    EXPECT_EQ(game.level.levelStep, 2);
    EXPECT_EQ(label(8), "JOURNEY LEVEL LOWERED");

    // With entropy off nothing is ever due.
    game.entropyOn = 0;
    checkJourneyLevel(game, LevelCheck::CardOperation);
    EXPECT_EQ(game.level.levelStep, 2);
    EXPECT_EQ(label(8), "");
}

TEST_F(LevelTest, DifficultyNoticesNameTheKindOfGame) {
    struct Case {
        int cards, jump, hyper;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, "DIFFICULTY LEVEL: CARDSOFF AND JUMPOFF",
         "VERY EASY GAME TO PLAY! PLAY TO LEARN TO NAVIGATE THE BOARD\n"
         "            REVIEW STRATEGY UNDER RULES MENU\n"
         "        SELECT ANOTHER GAME UNDER GAME STATUS MENU"},
        {0, 1, 0, "DIFFICULTY LEVEL: CARDSOFF AND JUMPON",
         "EASY GAME TO PLAY! PLAY TO LEARN THE NUMBER OF EACH CARD\n"
         "            REVIEW STRATEGY UNDER RULES MENU\n"
         "        SELECT ANOTHER GAME UNDER GAME STATUS MENU"},
        {1, 0, 0, "DIFFICULTY LEVEL: COSMIC GAME",
         "CHALLENGING GAME TO PLAY! PLAY AND LEARN TO MANIPULATE THE CARDS\n"
         "               REVIEW STRATEGY UNDER RULES MENU\n"
         "        SELECT ANOTHER GAME UNDER GAME STATUS MENU"},
        {1, 0, 1, "DIFFICULTY LEVEL: HYPERCOSMIC GAME",
         "VERY CHALLENGING GAME TO PLAY! PLAY AND LEARN TO MASTER THE COSMOS\n"
         "               REVIEW STRATEGY UNDER RULES MENU\n"
         "        SELECT ANOTHER GAME UNDER GAME STATUS MENU"},
    };
    // Cards on with hyper on gives the hypercosmic notice and cards on alone the cosmic one; the
    // jump switch only picks the notice while cards are off.
    for (const auto& c : cases) {
        game.cardsOn = c.cards;
        game.jumpOn = c.jump;
        game.hyperOn = c.hyper;
        expectDifficulty(c.title, c.text);
        showDifficulty(game);
    }
}

// With nobody in order, mnusuper sets entropy, cards and hyper on and jump off on all four players
// and on the displayed switches.
TEST_F(LevelTest, HypercosmicMenuSetsEveryPlayerAtOnce) {
    expectDifficulty("DIFFICULTY LEVEL: HYPERCOSMIC GAME",
                     "VERY CHALLENGING GAME TO PLAY! PLAY AND LEARN TO MASTER THE COSMOS\n"
                     "               REVIEW STRATEGY UNDER RULES MENU\n"
                     "        SELECT ANOTHER GAME UNDER GAME STATUS MENU");
    ASSERT_TRUE(menuCommand(game, "mnusuper"));
    for (const auto& p : game.players)
        EXPECT_EQ((std::array{p.entropy, p.cards, p.jump, p.hyper}),
                  (std::array<std::int16_t, 4>{1, 1, 0, 1}));
    EXPECT_EQ((std::array{game.entropyOn, game.cardsOn, game.jumpOn, game.hyperOn}),
              (std::array{1, 1, 0, 1}));
    EXPECT_EQ(label(23), "HYPER ON");
    // Once cards are on, label 11 switches from the jump readout to the card readout of cards left
    // and drawn.
    EXPECT_EQ(label(11), "CARDS 0 0");
    EXPECT_EQ(label(13), "LEVEL 6");

    // Switching it off again clears only the switch on display.
    expectDifficulty("DIFFICULTY LEVEL: COSMIC GAME",
                     "CHALLENGING GAME TO PLAY! PLAY AND LEARN TO MANIPULATE THE CARDS\n"
                     "               REVIEW STRATEGY UNDER RULES MENU\n"
                     "        SELECT ANOTHER GAME UNDER GAME STATUS MENU");
    // The second call turns off only the game's hyper switch, while the players keep hyper 1.
    menuCommand(game, "mnusuper");
    EXPECT_EQ(game.hyperOn, 0);
    EXPECT_EQ(game.players[2].hyper, 1);
    EXPECT_EQ(label(23), "HYPER OFF");
}

TEST_F(LevelTest, CardsAndJumpMenus) {
    expectDifficulty("DIFFICULTY LEVEL: COSMIC GAME",
                     "CHALLENGING GAME TO PLAY! PLAY AND LEARN TO MANIPULATE THE CARDS\n"
                     "               REVIEW STRATEGY UNDER RULES MENU\n"
                     "        SELECT ANOTHER GAME UNDER GAME STATUS MENU");
    // The first toggle turns cards on and jump off.
    menuCommand(game, "mnucdsonoff");
    EXPECT_EQ((std::array{game.entropyOn, game.cardsOn, game.jumpOn, game.hyperOn}),
              (std::array{1, 1, 0, 0}));
    EXPECT_EQ(label(11), "CARDS 0 0");

    const std::string easy = "VERY EASY GAME TO PLAY! PLAY TO LEARN TO NAVIGATE THE BOARD\n"
                             "            REVIEW STRATEGY UNDER RULES MENU\n"
                             "        SELECT ANOTHER GAME UNDER GAME STATUS MENU";
    expectDifficulty("DIFFICULTY LEVEL: CARDSOFF AND JUMPOFF", easy);
    // The second toggle turns cards off and takes entropy off with it, on the game and on every
    // player.
    menuCommand(game, "mnucdsonoff");
    EXPECT_EQ((std::array{game.entropyOn, game.cardsOn, game.jumpOn, game.hyperOn}),
              (std::array{0, 0, 0, 0}));
    EXPECT_EQ(game.players[3].entropy, 0);
    EXPECT_EQ(label(11), "JUMP OFF");

    // Jump cannot come back once a card was drawn; the notices come all the same.
    game.level.cardsDrawn = 1;
    expectDifficulty("DIFFICULTY LEVEL: CARDSOFF AND JUMPOFF", easy);
    // With one card drawn, mnujonly leaves jump off but still shows both notices.
    menuCommand(game, "mnujonly");
    EXPECT_EQ(game.jumpOn, 0);
    EXPECT_EQ(label(11), "JUMP OFF");

    game.level.cardsDrawn = 0;
    expectDifficulty("DIFFICULTY LEVEL: CARDSOFF AND JUMPON",
                     "EASY GAME TO PLAY! PLAY TO LEARN THE NUMBER OF EACH CARD\n"
                     "            REVIEW STRATEGY UNDER RULES MENU\n"
                     "        SELECT ANOTHER GAME UNDER GAME STATUS MENU");
    // With no card drawn, mnujonly turns jump on for the game and the players.
    menuCommand(game, "mnujonly");
    EXPECT_EQ(game.jumpOn, 1);
    EXPECT_EQ(game.players[0].jump, 1);
    EXPECT_EQ(label(11), "JUMP ON");
}

// Once one player is in order, each mode menu still reports the command as handled but changes no
// player or switch and shows no box.
TEST_F(LevelTest, ModeMenusDoNothingOnceSomebodyJoined) {
    putInOrder(1);
    for (const char* name : {"mnucdsonoff", "mnujonly", "mnusuper"}) {
        const auto before = game.players;
        ASSERT_TRUE(menuCommand(game, name));
        EXPECT_EQ(game.players, before) << name;
        EXPECT_EQ((std::array{game.entropyOn, game.cardsOn, game.jumpOn, game.hyperOn}),
                  (std::array{1, 0, 1, 0}))
            << name;
    }
    EXPECT_TRUE(platform.dialogs.transcript().empty());
}

TEST_F(LevelTest, EntropyMenuSwitchesTheDisplayedSwitch) {
    putInOrder(2);
    // mnuoff flips only the game's entropy switch; the players keep entropy 1.
    menuCommand(game, "mnuoff");
    EXPECT_EQ(game.entropyOn, 0);
    EXPECT_EQ(game.players[1].entropy, 1);
    EXPECT_EQ(label(13), "ENTROPY OFF");

    game.level.turnsTaken = 7;
    game.jumpOn = 0;
    // Turning entropy back on redraws the readouts: 48 turns for two at step 1 less 7 taken gives
    // TURNS 41 7, and with jump off label 11 shows cards.
    menuCommand(game, "mnuoff");
    EXPECT_EQ(game.entropyOn, 1);
    EXPECT_EQ(label(13), "LEVEL 6");
    EXPECT_EQ(label(12), "TURNS 41 7");
    EXPECT_EQ(label(11), "CARDS 0 0");

    // Five participants or more: entropy cannot come back.
    menuCommand(game, "mnuoff");
    // Three humans plus the two in order make five participants, so the next mnuoff leaves entropy
    // off.
    game.level.humansIn = 3;
    menuCommand(game, "mnuoff");
    EXPECT_EQ(game.entropyOn, 0);
    EXPECT_EQ(label(13), "ENTROPY OFF");
}

TEST_F(LevelTest, GameStatusBoxListsTheFigures) {
    putInOrder(2);
    game.level.levelStep = 3;
    game.level.turnsTaken = 12;
    game.level.humansIn = 1;
    game.level.savesCount = 2;
    game.level.journeyPoints = 500;
    // 84 x 3 - 12 = 240 units x level 4 x (1 human + 1) = 1920, divided by 1 + 2/4: 1280, plus 500.
    platform.dialogs.expect(okBox("CURRENT GAME STATUS",
                                  "Level * Turns * Humans In * Saves * Synergy\n"
                                  "    4          12           1             2            "
                                  "1780",
                                  BoxIcon::Information));
    menuCommand(game, "mnustatus");
    // The status command also stores the synergy it shows.
    EXPECT_EQ(game.level.karmicSynergy, 1780);
}

TEST_F(LevelTest, ClimbingTheRealms) {
    struct Case {
        int cards, jump, hyper; // the current player's flags, also on display
        const char* welcome;
        BoxIcon icon;
        std::array<std::int16_t, 4> after; // entropy, cards, jump, hyper of the climber
        const char* hyperLabel;
    };
    // A jump player climbs to cards with entropy on; a card player climbs to hyper with an
    // exclamation box; a player with neither gets jump and keeps entropy 0; a hyper player gets no
    // box, and neither its flags nor label 23 change.
    const Case cases[] = {
        {0,
         1,
         0,
         "WELCOME TO THE RELAM OF CHOICE AND KARMA",
         BoxIcon::Information,
         {1, 1, 0, 0},
         "HYPER OFF"},
        {1, 0, 0, "WELCOME TO THE REALM OF ENLIGHTENMENT", BoxIcon::Exclamation, {1, 1, 0, 1}, "HYPER ON"},
        {0, 0, 0, "WELCOME TO THE REALM OF INNOCENCE", BoxIcon::Information, {0, 0, 1, 0}, "HYPER OFF"},
        {1, 0, 1, nullptr, BoxIcon::None, {0, 1, 0, 1}, "unchanged"},
    };
    for (const auto& c : cases) {
        restart();
        game.currentPlayer = 1;
        game.turnOwner = 1;
        // Makes player 1 the marked turn player, so the realm change applies to it.
        drawTurnMarks(game);
        Player& p = game.players[1];
        p.entropy = 0;
        p.cards = static_cast<std::int16_t>(c.cards);
        p.jump = static_cast<std::int16_t>(c.jump);
        p.hyper = static_cast<std::int16_t>(c.hyper);
        hocuspocus(game, 1);
        // Label 23 is overwritten after hocuspocus, so a case where advanceRealm leaves it alone
        // reads unchanged.
        game.display.Label[23].text = "unchanged";
        if (c.welcome) platform.dialogs.expect(okBox("MESSAGE FROM GOD", c.welcome, c.icon));
        advanceRealm(game, true);
        EXPECT_EQ((std::array{p.entropy, p.cards, p.jump, p.hyper}), c.after) << c.cards << c.jump << c.hyper;
        EXPECT_EQ(label(23), c.hyperLabel);
        // The switches on display are reloaded from the turn icon.
        EXPECT_EQ(game.cardsOn, p.cards);
        EXPECT_EQ(game.hyperOn, p.hyper);
    }
}

// A card player reaching hyper moves each player still on jump (1 and 2) into cards with entropy
// on.
TEST_F(LevelTest, ACardPlayerClimbingTakesTheJumpPlayersIntoCards) {
    game.currentPlayer = 0;
    game.turnOwner = 0;
    drawTurnMarks(game);
    game.players[0].cards = 1;
    game.players[0].jump = 0;
    game.players[3].jump = 0; // already out of jump: keeps its modes
    hocuspocus(game, 0);
    platform.dialogs.expect(
        okBox("MESSAGE FROM GOD", "WELCOME TO THE REALM OF ENLIGHTENMENT", BoxIcon::Exclamation));
    advanceRealm(game, true);
    for (int i : {1, 2}) {
        const Player& p = game.players[static_cast<std::size_t>(i)];
        EXPECT_EQ((std::array{p.entropy, p.cards, p.jump}), (std::array<std::int16_t, 3>{1, 1, 0}));
    }
    EXPECT_EQ(game.players[3].cards, 0);
}

// While connected, player 1's owner 3 is not this game's netNumber 2, so the climb (from the
// starting jump to cards) happens without any box.
TEST_F(LevelTest, TheLocalWelcomeIsShownOnlyWhereThePlayerIsPlayed) {
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 2;
    game.currentPlayer = 1;
    game.players[1].owner = 3;
    advanceRealm(game, true);
    EXPECT_EQ(game.players[1].cards, 1);
    EXPECT_TRUE(platform.dialogs.transcript().empty());
}

// With nobody in order, opening shows the difficulty notices and the card readout: 8 allowed less
// 3 drawn gives CARDS 5 3.
TEST_F(LevelTest, AnOpenedGameShowsItsModesBeforeAnybodyJoined) {
    game.cardsOn = 1;
    game.jumpOn = 0;
    game.level.cardAllowance = 8;
    game.level.cardsDrawn = 3;
    expectDifficulty("DIFFICULTY LEVEL: COSMIC GAME",
                     "CHALLENGING GAME TO PLAY! PLAY AND LEARN TO MANIPULATE THE CARDS\n"
                     "               REVIEW STRATEGY UNDER RULES MENU\n"
                     "        SELECT ANOTHER GAME UNDER GAME STATUS MENU");
    showModesAfterOpen(game);
    EXPECT_EQ(label(11), "CARDS 5 3");

    putInOrder(1);
    // Once someone is in order, the readout is left as it was and no box is expected.
    game.display.Label[11].text = "kept";
    showModesAfterOpen(game);
    EXPECT_EQ(label(11), "kept");
}

} // namespace
} // namespace sw
