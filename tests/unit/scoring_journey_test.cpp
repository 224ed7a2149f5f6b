/*
 * Tests for the end of a journey and the opening chances of a level, run on the fixture's game
 * through endJourney, completeJourney, awardChances, dropOnSpace and showVictory. JourneyTest puts
 * travellers into the order with the turn on slot 1. Each test queues, in order, the message and
 * yes/no boxes the call should show, with the answers to give, before making the call. It then
 * checks the players, the level counters, the display flags, timers and sounds. Loops over cases
 * call restart() first so that no state carries from one case into the next.
 */
#include "core/invariants.h"
#include "core/order.h"
#include "core/queries.h"
#include "events/battle.h"
#include "play/input.h"
#include "scoring/chances.h"
#include "scoring/journey.h"
#include "support/boxes.h"
#include "support/fixture.h"

namespace sw {
namespace {

using test::GameTest;
using test::okBox;
using test::yesNoBox;

// Question texts shared by several tests, so each expected yes/no box matches the shown text
// character for character.
const char* const saveQuestion = "DO YOU WANT TO SAVE YOUR SCORE?";
const char* const nextLevelQuestion = "   CLICK YES IF YOU WANT TO REINCARNATE\n"
                                      "              AT NEXT LEVEL \n"
                                      "     CLICK NO IF YOU WANT TO RETURN\n"
                                      "              AS AN AVATAR";
const char* const endGameQuestion = "   DO YOU WANT TO END YOUR GAME\nAND GIVE YOUR PLAYERS ETERNAL REST";

// Fixture with helpers that seat travellers, queue the boxes every journey's end shows, and read
// an icon's three power squares.
class JourneyTest : public GameTest {
  protected:
    // Players 0..n-1 in the order, player 0 in slot 1 with the turn, each on a space of its own.
    void travellers(int n) {
        for (int i = 0; i < n; ++i) {
            Player& p = game.players[static_cast<std::size_t>(i)];
            // orderPos is one-based: player i sits in slot i + 1.
            p.orderPos = static_cast<std::int16_t>(i + 1);
            p.journey = 1;
            p.turnsUsed = 3;
            // Every traveller starts in journey state 1, the state most cases below end a journey
            // from.
            game.journeyState[static_cast<std::size_t>(i)] = 1;
            // Spaces 10, 11, 12… so no two icons share a space, and tests can check that a space
            // is hidden without another icon confusing the result.
            place(i, 10 + i);
        }
        game.turnSlot = 1;
        game.turnPlayer = game.currentPlayer = game.turnOwner = game.servedPlayer = 0;
        // Redraws the turn marks from the fields just set. Tests that change turnOwner or
        // servedPlayer later call it again so the display agrees with them.
        drawTurnMarks(game);
        game.userNames[0] = "Ann";
    }
    // The notice names PRINCE because player 0 holds the turn. Only the journey number in the
    // title varies.
    void expectVictory(int journey = 1) {
        platform.dialogs.expect(
            okBox("JOURNEY " + std::to_string(journey) + " COMPLETE", "THE PRINCE CONQUERED THE STARWEFT"));
    }
    // Answers No unless told otherwise, as most cases here do not save.
    void expectSaveQuestion(Answer a = Answer::No) {
        platform.dialogs.expect(yesNoBox("SAVE SCORE", saveQuestion, a, Answer::Yes));
    }
    // PRINCE, behind PRINCESS in the order, ends his journey on space 2 and takes a new life.
    void reincarnatePrince() {
        travellers(2);
        // Swaps the two seats: player 1 takes slot 1 and player 0 moves to slot 2.
        game.players[1].orderPos = 1;
        game.players[0].orderPos = 2; // the player before PRINCE in the order is PRINCESS
        // Moves the turn to slot 2, so player 0 still holds it after the swap.
        game.turnSlot = 2;
        // One icon is already counted in. ReincarnatingAtTheNextLevel checks that the count is
        // still 1 afterwards.
        game.level.iconsIn = 1;
        game.landing = 2;
        const std::string hint = "PRINCE       IF YOU ARE TRAVELING ALONE,\n"
                                 "       THE BIRD IN HAND SINGS FOR YOU\n"
                                 "    OTHERWISE THE BIRD IN HAND POOPS ON YOU,\n"
                                 "SOMETIMES YOU MIGHT WANT TO PUT IT IN THE BUSHES\n"
                                 "                WITH THE OTHER TWO.";
        // Order of the boxes for a new life: victory, save question, next level answered Yes,
        // welcome, the guru's hint, ranking.
        expectVictory();
        expectSaveQuestion();
        platform.dialogs.expect(yesNoBox("NEXT LEVEL", nextLevelQuestion, Answer::Yes));
        platform.dialogs.expect(
            okBox("MESSAGE FROM GOD", "WELCOME TO THE RELAM OF CHOICE AND KARMA", BoxIcon::Information));
        platform.dialogs.expect(okBox("INTUIFORMATION FROM GAME GURU", hint, BoxIcon::Information));
        platform.dialogs.expect(okBox("RANKING", "YOUR RANKING IS GRAVITONIC"));
        endJourney(game, 2);
    }
    // Visibility of the Picture2, Picture3 and Picture4 controls for icon i. The first test reads
    // them as white, gray and black squares.
    std::array<bool, 3> squares(int i) const {
        const auto k = static_cast<std::size_t>(i);
        return {game.display.Picture2[k].visible, game.display.Picture3[k].visible,
                game.display.Picture4[k].visible};
    }
};

TEST_F(JourneyTest, FirstThreeMinutesGrantThePowersOfTheLevel) {
    struct Case {
        int level;
        std::vector<std::array<bool, 3>> afterEachCall; // white, gray, black
    };
    // Each row lists the squares after each successive call. For example, level 5 shows gray on
    // the first call and gray plus black on the second, while level 1 shows nothing after either
    // call.
    const Case cases[] = {
        {6, {{true, false, false}, {true, true, false}, {true, true, true}}},
        {5, {{false, true, false}, {false, true, true}}},
        {4, {{false, true, false}, {false, true, true}}},
        {3, {{false, false, true}}},
        {2, {{false, false, true}}},
        {1, {{false, false, false}, {false, false, false}}},
    };
    for (const auto& c : cases) {
        restart();
        travellers(2);
        game.turnOwner = 1; // the turn icon is the one that gets the powers
        drawTurnMarks(game);
        // levelStep counts down from the level: level 6 gives step 1, level 1 gives step 6.
        game.level.levelStep = 7 - c.level;
        for (const auto& want : c.afterEachCall) {
            awardChances(game, 2);
            EXPECT_EQ(squares(1), want) << "level " << c.level;
            EXPECT_EQ(squares(0), (std::array{false, false, false}));
        }
        // A square that is shown clears its counter and a hidden one leaves it at 1. For level 5,
        // white stays hidden, so turnsCount is 1 while skipLocked and reverseLocked are 0.
        EXPECT_EQ(game.turnsCount[1], squares(1)[0] ? 0 : 1);
        EXPECT_EQ(game.skipLocked[1], squares(1)[1] ? 0 : 1);
        EXPECT_EQ(game.reverseLocked[1], squares(1)[2] ? 0 : 1);
    }
    // Without entropy no power is granted.
    restart();
    travellers(1);
    // Same call with entropy off: player 0 is left with no squares.
    game.entropyOn = 0;
    awardChances(game, 2);
    EXPECT_EQ(squares(0), (std::array{false, false, false}));
}

TEST_F(JourneyTest, FirstThreeMinutesSendTheOthersBackToTheBigBang) {
    travellers(3);
    // Player 3 is outside the order of three, passed beyond the board at position -1 with hyper
    // set.
    place(3, 20);
    game.players[3].hyper = 1;
    game.players[3].position = -1; // passed to the realm beyond, and the synergy keeps it there
    // 100,000,000 is the synergy that keeps player 3 where it is.
    game.level.karmicSynergy = 100000000;
    game.z22 = 3;
    game.n43 = 1;
    game.dieNumber = 5;
    game.anthropicPlayer = 2;
    game.display.Label[8].text = "ANTHROPIC STATE";
    // Player 0 is expected on space 3 and players 1 and 2 back on 0. Only space 3 of the 57 stays
    // visible and raised. The die, anthropic player and the z22 and n43 counters are cleared, and
    // Label 8's text is emptied.
    awardChances(game, 3);
    EXPECT_EQ(game.players[0].position, 3);
    EXPECT_EQ(game.players[1].position, 0);
    EXPECT_EQ(game.players[2].position, 0);
    EXPECT_EQ(game.players[3].position, -1);
    for (int s = 0; s < 57; ++s)
        EXPECT_EQ(game.display.space[static_cast<std::size_t>(s)].visible, s == 3) << s;
    EXPECT_TRUE(game.display.space[3].raised);
    EXPECT_EQ((std::array{game.z22, game.n43, game.dieNumber, game.anthropicPlayer}),
              (std::array{0, 0, 0, -1}));
    EXPECT_EQ(game.display.Label[4].text, "SELECT PLAYER OR TO ROLL");
    EXPECT_EQ(game.display.Label[2].text, "3 PLAYERS");
    EXPECT_EQ(game.display.Label[8].text, "");
    // The animation timer runs in the mode it has: the battle's introduction.
    EXPECT_TRUE(platform.timers.isEnabled(TimerId::Timer3));
    EXPECT_EQ(game.event.animationMode, 0);

    // In the hypercosmic game with three icons in and nobody left in the order, the board stays.
    restart();
    // No travellers are seated here, so the order is empty. Player 1 on 12 must keep its space,
    // its visibility and the z50 counter.
    place(1, 12);
    game.hyperOn = 1;
    game.level.iconsIn = 3;
    game.z50 = 2;
    awardChances(game, 2);
    EXPECT_EQ(game.z50, 2);
    EXPECT_TRUE(game.display.space[12].visible);
    EXPECT_EQ(game.players[1].position, 12);
}

TEST_F(JourneyTest, AReturningPlayerEntersAsAnAvatar) {
    travellers(1);
    // Player 2 is not in the order, has journey 2 and journey state -1, and no icon holds the
    // turn.
    game.currentPlayer = 2;
    game.players[2].journey = 2; // came back: no new-player questions
    game.journeyState[2] = -1;
    game.turnOwner = -1;
    drawTurnMarks(game);
    platform.dialogs.expect(
        okBox("MESSAGE FROM GOD", "WELCOME TO THE RELAM OF CHOICE AND KARMA", BoxIcon::Information));
    platform.random.push(0.0);
    platform.dialogs.expect(okBox("AVATAR",
                                  "        THE KING PLAYER IS NOW AN AVATAR.\n"
                                  "YOUR SCORE AND AVAILABLE TURNS WILL MIRACULOUSLY INCREASE\n"
                                  "         BUT BEWARE SOME MIRACLES ARE TEMPORARY      ",
                                  BoxIcon::Information));
    dropOnSpace(game, 0, DragSource{DragSource::Icon, 2});
    // The return leaves state 4 and one card. The allowance is 48 turns, against 24 for the first
    // entry in the next test.
    EXPECT_EQ(game.journeyState[2], 4);
    EXPECT_EQ(game.players[2].cards, 1); // climbed into choice and karma
    EXPECT_EQ(game.display.Label[2].text, "2 PLAYERS");
    EXPECT_EQ(game.level.turnAllowance, 48);
    EXPECT_EQ(game.display.Label[12].text, "TURNS 48 0");
    EXPECT_TRUE(platform.random.exhausted());
}

TEST_F(JourneyTest, AFirstEntryCountsTheAllowancesAndMarksTheNewcomer) {
    // Player 1 on its first journey, with icon 3 marked as the turn owner and space 20 raised, so
    // the test can watch the marks move.
    game.players[1].journey = 1;
    game.currentPlayer = 1;
    game.turnOwner = 3;
    drawTurnMarks(game);
    setRaised(game, 20, true);
    dropOnSpace(game, 0, DragSource{DragSource::Icon, 1});
    EXPECT_EQ(game.journeyState[1], 1);
    EXPECT_EQ(game.display.Label[12].text, "TURNS 24 0");
    // Dropping the newcomer makes it the turn icon and moves the raised mark from space 20 to
    // space 0, with no box shown.
    EXPECT_EQ(turnIcon(game), 1);
    EXPECT_FALSE(game.display.space[20].raised);
    EXPECT_TRUE(game.display.space[0].raised);
    EXPECT_TRUE(platform.dialogs.transcript().empty());
}

TEST_F(JourneyTest, AHumanEndsItsJourneyAndWaitsToReturnAsAnAvatar) {
    travellers(3);
    // Twelve turns taken and synergy 1000 give the 3000 journey points checked below.
    game.level.turnsTaken = 12;
    game.level.karmicSynergy = 1000;
    expectVictory();
    expectSaveQuestion();
    platform.dialogs.expect(yesNoBox("NEXT LEVEL", nextLevelQuestion, Answer::No));
    platform.dialogs.expect(okBox("RANKING", "YOUR RANKING IS GRAVITONIC"));
    // A battle is shown on screen with its pictures and switchBattle on. The journey's end must
    // put both away.
    game.display.Image23[0].visible = game.display.Image26.visible = true;
    switchBattle(game, true);
    endJourney(game, 2);

    // A battle's pictures and timer are put away; the closing show runs.
    EXPECT_FALSE(game.display.Image23[0].visible || game.display.Image26.visible);
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer4));
    EXPECT_TRUE(platform.timers.isEnabled(TimerId::Timer3));
    // The human's end is counted: one icon and one human through.
    EXPECT_EQ(game.level.iconsIn, 1);
    EXPECT_EQ(game.level.humansIn, 1);
    EXPECT_EQ(game.level.journeyPoints, 3000); // 1000 + 1000 x 12 / 6
    // The hand-over of the turn counts the level points again with two left in the order:
    // |84 x 3 - 12| x 6 x 2 with one human through; it also clears the message line, where the
    // journey's end was written.
    EXPECT_EQ(game.level.karmicSynergy, 3000 + 2880);
    EXPECT_EQ(game.display.Label[8].text, "");
    EXPECT_FALSE(game.display.space[10].visible);
    const Player& p = game.players[0];
    // Player 0 leaves the board and the order with a cleared turn count and moves to journey 2.
    // State -1 marks it as waiting to come back as an avatar.
    EXPECT_EQ((std::array<int, 4>{p.position, p.turnsUsed, p.journey, p.orderPos}), (std::array{0, 0, 2, 0}));
    EXPECT_EQ(game.journeyState[0], -1);
    // Players 1 and 2 move up to slots 1 and 2. The turn moves to slot 2, which is player 2.
    EXPECT_EQ(playerInSlot(game, 1), 1);
    EXPECT_EQ(playerInSlot(game, 2), 2);
    EXPECT_EQ(game.turnSlot, 2);
    EXPECT_EQ(game.event.animationTune, "BEETHOVN");
    EXPECT_EQ(platform.sound.played, std::vector<std::string>{"BACH.WAV"}) << "the level change's fanfare";
    EXPECT_TRUE(inconsistencies(game).empty());
}

TEST_F(JourneyTest, NobodyReturnsAsAnAvatarOnceTheSynergyPassesOneHundredMillion) {
    struct Case {
        int stateBefore;
        std::int32_t synergy;
        int stateAfter;
        std::vector<test::ExpectedBox> extra;
    };
    const std::string avatarReturn = "      THE PRINCE PLAYER MUST RETURN TO THE REALM BEYOND.\n"
                                     "                    YOUR SCORE WILL INCREASE\n"
                                     "      BUT AN AVATAR MUST BECOME HUMAN AGAIN BEFORE THEY RETURN\n"
                                     "TO THE REALM BEYOND OR IN THIS WORLD THEY MAY ONLY RETURN AS MEMORY!";
    // Cases: a human under the threshold waits at -1. At 100,000,000 synergy it goes to 0 instead.
    // An avatar in state 2 also goes to 0 after an extra notice that comes between the victory and
    // the save question.
    const Case cases[] = {
        {1, 1000, -1, {}},
        {1, 100000000, 0, {}},
        {2, 1000, 0, {okBox("AVATAR", avatarReturn, BoxIcon::Information)}},
    };
    for (const auto& c : cases) {
        restart();
        travellers(3);
        game.journeyState[0] = c.stateBefore;
        game.level.karmicSynergy = c.synergy;
        game.level.iconsIn = 1; // not the last traveller
        expectVictory();
        for (const auto& b : c.extra) platform.dialogs.expect(b);
        expectSaveQuestion();
        platform.dialogs.expect(yesNoBox("NEXT LEVEL", nextLevelQuestion, Answer::No));
        platform.dialogs.expect(okBox("RANKING", "YOUR RANKING IS GRAVITONIC"));
        endJourney(game, 2);
        EXPECT_EQ(game.journeyState[0], c.stateAfter) << c.stateBefore << " " << c.synergy;
        // An avatar's journey does not count as another icon in.
        EXPECT_EQ(game.level.iconsIn, c.stateBefore < 2 ? 2 : 1);
    }
}

TEST_F(JourneyTest, ReincarnatingAtTheNextLevel) {
    reincarnatePrince();
    const Player& p = game.players[0];
    // After the new life player 0 has one turn used, journey 2, slot 2 behind PRINCESS and one
    // card. Its state is back to -1 and player 1 has become current.
    EXPECT_EQ((std::array<int, 4>{p.turnsUsed, p.journey, p.orderPos, p.cards}), (std::array{1, 2, 2, 1}));
    EXPECT_EQ(game.level.iconsIn, 1);
    EXPECT_EQ(game.journeyState[0], -1);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(p.position, 2); // the chances put the icon on the space reached
    EXPECT_TRUE(game.display.Picture2[0].visible);

    // The guru's hint comes once per space.
    game.currentPlayer = 0;
    game.journeyState[0] = 1;
    game.level.iconsIn = 1;
    hocuspocus(game, 0);
    platform.dialogs.expect(okBox("JOURNEY 2 COMPLETE", "THE PRINCE CONQUERED THE STARWEFT"));
    expectSaveQuestion();
    platform.dialogs.expect(yesNoBox("NEXT LEVEL", nextLevelQuestion, Answer::Yes));
    platform.dialogs.expect(
        okBox("MESSAGE FROM GOD", "WELCOME TO THE REALM OF ENLIGHTENMENT", BoxIcon::Exclamation));
    platform.dialogs.expect(okBox("RANKING", "GOD KNOWS YOUR NAME")); // now in the hypercosmic game
    endJourney(game, 2);
}

// Over a connection the board goes on for the turn icon, as every board that takes its state does:
// the turn that passes next is counted to the same player everywhere.
TEST_F(JourneyTest, OverAConnectionANewLifeLeavesTheBoardOnTheTurnIcon) {
    // Every player belongs to computer 1, the one running the test, so the connected path still
    // handles the whole journey end locally.
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 1;
    for (auto& p : game.players) p.owner = 1;
    reincarnatePrince();
    EXPECT_EQ(game.currentPlayer, turnIcon(game));
    EXPECT_EQ(game.currentPlayer, 0);
}

TEST_F(JourneyTest, TheLastTravellerMayGiveEveryoneEternalRest) {
    travellers(1);
    // Player 1 is off the order but on space 7, so the test can check that eternal rest clears
    // every player's position, not just the traveller's.
    game.players[1].position = 7;
    expectVictory();
    expectSaveQuestion();
    platform.dialogs.expect(yesNoBox("NEXT LEVEL", nextLevelQuestion, Answer::No));
    // After No to the next level, the last traveller is asked to end the game, here answered Yes.
    platform.dialogs.expect(yesNoBox("NEXT LEVEL", endGameQuestion, Answer::Yes));
    endJourney(game, 2);
    for (const auto& p : game.players) EXPECT_EQ(p.position, 0);
    EXPECT_EQ(game.event.animationTune, ""); // no ranking and no show
}

TEST_F(JourneyTest, AWalkIntoTheFirstThreeMinutesWithAnEmptyHandEndsTheJourney) {
    travellers(2);
    // Player 0 starts on 40 and space 10, its seat from travellers, is put out of view.
    place(0, 40);
    setInView(game, 10, false);
    // The value lies in the top sixth of [0, 1), midway between 5/6 and 1.
    platform.random.push((6 - 0.5) / 6);
    clickDie(game);
    ASSERT_TRUE(pressSpace(game, 40, 1));
    dropOnSpace(game, 3, DragSource{DragSource::Space, 40});
    // The boxes are queued after the drop because the journey ends during the Timer1 ticks below,
    // not inside dropOnSpace.
    expectVictory();
    expectSaveQuestion();
    platform.dialogs.expect(yesNoBox("NEXT LEVEL", nextLevelQuestion, Answer::No));
    platform.dialogs.expect(yesNoBox("NEXT LEVEL", endGameQuestion, Answer::Yes));
    // Ticks until Timer1 stops, bounded at 20 so a timer that never stops fails the test instead
    // of hanging it.
    for (int tick = 0; tick < 20 && platform.timers.isEnabled(TimerId::Timer1); ++tick)
        onTimer(game, TimerId::Timer1);
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer1));
    EXPECT_EQ(game.level.iconsIn, 1);
    for (const auto& p : game.players) EXPECT_EQ(p.position, 0);
}

TEST_F(JourneyTest, TheLastTravellerRefusingDoomsTheFellowsToTheWhirl) {
    travellers(1);
    // Player 2 is outside the order with no jump left and state -1, sitting on space 30.
    game.players[2].jump = 0;
    game.journeyState[2] = -1;
    place(2, 30);
    expectVictory();
    expectSaveQuestion();
    platform.dialogs.expect(yesNoBox("NEXT LEVEL", nextLevelQuestion, Answer::No));
    platform.dialogs.expect(yesNoBox("NEXT LEVEL", endGameQuestion, Answer::No));
    platform.dialogs.expect(
        okBox("MESSAGE FROM GOD",
              "YOU WERE THE LAST TRAVELER BETWEEN REBIRTH AND DEATH SO DESTINED TO REINCARNATE\n"
              "YOUR REFUSAL FORFEITS YOU THE CHANCE TO BE AN AVATAR.\n"
              "IF YOU TRAVELED IN THE REALM OF INNOCENCE YOU HAVE DOOMED\n"
              "YOURSELF AND YOUR FELLOWS TO THE BARDO OR REALM OF CHANCE",
              BoxIcon::Exclamation));
    // No ranking box: no icon is counted in any more.
    endJourney(game, 2);
    EXPECT_EQ(game.level.iconsIn, 0);
    // Player 0 drops to state 0, player 1 keeps 1 and player 2 keeps -1.
    EXPECT_EQ(game.journeyState[0], 0);
    EXPECT_EQ(game.journeyState[1], 1);
    EXPECT_EQ(game.journeyState[2], -1); // out of jump already: keeps its state
    // Players 0, 1 and 3 are reset to entropy 1 with no cards and no jump.
    for (int i : {0, 1, 3}) {
        const Player& p = game.players[static_cast<std::size_t>(i)];
        EXPECT_EQ((std::array{p.entropy, p.cards, p.jump}), (std::array<std::int16_t, 3>{1, 0, 0})) << i;
    }
    // The whirl animation takes over: mode 3, tune "whirl".
    EXPECT_EQ(game.event.animationMode, 3);
    EXPECT_EQ(game.event.animationTune, "whirl");
    EXPECT_FALSE(game.display.space[30].visible); // the whirl hides the icons' spaces
    // The order is emptied and no slot holds the turn.
    EXPECT_EQ(playersInOrder(game), 0);
    EXPECT_EQ(game.turnSlot, 0);
}

TEST_F(JourneyTest, AnotherComputersJourneyOnlyShowsTheVictory) {
    travellers(2);
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 1;
    // Player 0 belongs to computer 2 while this game is computer 1.
    game.players[0].owner = 2;
    expectVictory();
    endJourney(game, 2);
    // Apart from the victory box nothing changes: no icon counted in and player 0 still in slot 1.
    EXPECT_EQ(game.level.iconsIn, 0);
    EXPECT_EQ(game.players[0].orderPos, 1);
}

TEST_F(JourneyTest, VictoryNotices) {
    travellers(1);
    // The marked icon is the QUEEN while the journey number comes from player 0. Title and text
    // are taken from different players.
    game.servedPlayer = 3; // the notice names the marked icon, the title the current journey
    drawTurnMarks(game);
    game.players[0].journey = 3;
    platform.dialogs.expect(okBox("JOURNEY 3 COMPLETE", "THE QUEEN CONQUERED THE STARWEFT"));
    showVictory(game, Victory::Journey);
    platform.dialogs.expect(okBox("JOURNEY 3 COMPLETE", "THE QUEEN BEAT THE COSMIC CARDS"));
    showVictory(game, Victory::Cards);
    // With entropy off both victory kinds show the same text.
    game.entropyOn = 0;
    for (auto kind : {Victory::Journey, Victory::Cards}) {
        platform.dialogs.expect(
            okBox("JOURNEY 3 COMPLETE",
                  "THE QUEEN WINS BUT DID NOT BEAT THE UNIVERSE\n         TURN ON ENTROPY AND TRY AGAIN"));
        showVictory(game, kind);
    }
}

TEST_F(JourneyTest, AHypercosmicJourneyWithoutAWinningHandMakesABodhisattva) {
    travellers(2);
    // Every player is hyper with one card.
    for (auto& p : game.players) p.hyper = p.cards = 1;
    hocuspocus(game, 0);
    game.level.karmicSynergy = 1000;
    // State 3 with synergy 1000: the bodhisattva notice and the save question, and the traveller
    // goes on.
    game.journeyState[0] = 3;
    platform.dialogs.expect(okBox("BODHISATTVA",
                                  "  THE PRINCE PLAYER IS NOW A BODHISATTVA.\n"
                                  "               IF YOU ARE CAREFUL \n"
                                  "       YOU MAY BECOME A MASTER OF THE COSMOS      ",
                                  BoxIcon::Information));
    expectSaveQuestion();
    endJourney(game, 1);
    // 3000 points, a pass flag set for player 0, state back to 1, and player 0 still on the board
    // in slot 1.
    EXPECT_EQ(game.level.journeyPoints, 3000);
    EXPECT_EQ(game.level.hyperPassFlag[0], 1);
    EXPECT_EQ(game.journeyState[0], 1);
    EXPECT_EQ(game.players[0].position, 1);
    EXPECT_EQ(game.players[0].orderPos, 1); // the journey goes on

    // Past a million the master of the cosmos is sent on to the realm beyond.
    game.level.karmicSynergy = 2000000;
    // Past a million the journey points are not recalculated: the 7 set here must survive the
    // call.
    game.level.journeyPoints = 7;
    platform.dialogs.expect(okBox("MESSAGE FROM GOD",
                                  "YOU ARE A BODHISATTVA AND MASTER OF THE COSMOS!\n"
                                  " NOW IT IS TIME TO JOIN YOUR FELLOW SEEKERS\n"
                                  "       IN THE REALM BEYOND THE COSMOS\n"
                                  " TO RECEIVE MORE POINTS AND THE FINAL GLORY\n"
                                  "YOU MUST GET A FINAL ZERO SUM WITH FIVE CARDS",
                                  BoxIcon::Information));
    endJourney(game, 1);
    EXPECT_EQ(game.level.journeyPoints, 7);
}

TEST_F(JourneyTest, PastAMillionInTheHypercosmicGameTheFinalScoreIsSaved) {
    struct Case {
        int inOrder;
        const char* text;
    };
    // Two cases: the traveller still in slot 1, or taken out of the order before the call.
    const Case cases[] = {
        {1, "     WELCOME FELLOW SEEKER AND MASTER OF THE COSMOS!\n"
            "      YOU HAVE REACHED THE REALM BEYOND THE COSMOS\n"
            " IN THE NEXT LIFE DO NOT LEAVE OUR FAITHFUL SERVANTS BEHIND\n"
            "     AND THEREBY GAIN MORE FAVOR AND POINTS IN HEAVEN\n"
            "                 SAVE YOUR FINAL SCORE"},
        {0, "    WELCOME FELLOW SEEKER AND BODHISATTVA!\n"
            "YOU HAVE REACHED THE REALM BEYOND THE COSMOS\n"
            "           SAVE YOUR FINAL SCORE"},
    };
    for (const auto& c : cases) {
        restart();
        travellers(1);
        if (c.inOrder == 0) {
            game.players[0].orderPos = 0;
            game.turnSlot = 0;
        }
        game.hyperOn = 1;
        game.level.karmicSynergy = 1000000;
        expectVictory();
        platform.dialogs.expect(okBox("FINAL SCORE", c.text));
        // Cancelling the file dialog is expected to leave the score computed but not written.
        platform.dialogs.expectFile(""); // the save dialog, cancelled
        completeJourney(game);
        // 1,000,000 synergy gives 3,000,000 journey points whether or not the traveller is in the
        // order.
        EXPECT_EQ(game.level.journeyPoints, 3000000);
    }
}

} // namespace
} // namespace sw
