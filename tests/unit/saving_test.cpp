/*
 * Tests saving and opening games. mnusave writes a game file and a card file named after it; the
 * card file also carries the players. mnuopen asks before leaving, reads both files back, and
 * rebuilds the counts, turn, die and prompts. A file that is short, damaged or breaks the rules is
 * refused, and the game goes on unchanged. SavingTest sets up a game under way in a temporary
 * folder. File dialogs are answered by queuing names before the menu command, and an empty name
 * cancels. everything() snapshots every named state value for comparisons. The readers and writers
 * are also driven directly, and a new game is checked to write a freezer copy.
 */
#include "cards_fixture.h"

#include "cards/hands.h"
#include "core/new_game.h"
#include "core/state_vars.h"
#include "events/guru.h"
#include "persistence/card_file.h"
#include "persistence/game_file.h"
#include "persistence/saved_game.h"
#include "support/boxes.h"
#include "support/temp_folder.h"

#include <fstream>
#include <functional>
#include <map>

namespace sw {
namespace {

using test::decree;
using test::okBox;
using test::readAll;
using test::TempFolder;
using test::writeAll;
using test::yesNoBox;
using Bytes = std::vector<std::uint8_t>;

// Asked before opening a game or starting a new one. Even a No empties the running answer lists,
// as the tests below show.
const char* const leaveQuestion = "DO YOU WANT TO SAVE CURRENT GAME\n    BEFORE OPENING NEW GAME";

class SavingTest : public test::CardTest {
  protected:
    // The card file path is derived from this name by cardFilePath.
    SavingTest() { gameFile = folder.path() / "game.dat"; }

    // A game under way: three players in the order, cards in hands and on the discard stack, the
    // level, points, waits, powers and the guru's lists away from their starting values.
    void setUpGame() {
        // Players 0, 2 and 3 sit at spaces 11, 30 and 0. The turn goes to player 2, and turnSlot
        // is set to player 2's slot so the order and the turn agree.
        seat(0, 11);
        seat(2, 30);
        seat(3, 0);
        giveTurn(2);
        game.turnSlot = game.players[2].orderPos;
        give(0, {3, -3}, 1);
        give(2, {5}, 0);
        give(HOLDER_DISCARDS, {7}, 1);
        LevelState& l = game.level;
        l.turnsTaken = 17;
        l.iconsIn = 1;
        l.levelStep = 3;
        l.savesCount = 3;
        l.humansIn = 1;
        l.extraCardUnits = 2;
        // A negative bank and values past 16 bits (300000, 70000) test the wide fields of the
        // file.
        l.omsBank = {10, -20, 300000, 0};
        l.journeyPoints = 70000;
        l.hyperPassFlag = {0, 1, 0, 0};
        l.cardsDrawn = 4;
        game.n22 = 1;
        game.z22 = 3;
        game.n11 = 5;
        game.anthropicPlayer = 2;
        game.anthropicMark = 1;
        game.turnsCount[1] = 0;
        game.skipLocked[3] = 0;
        game.reverseLocked[0] = 0;
        game.journeyState = {1, 0, 1, 1};
        // Opening does not keep these: the opened game has 2, 3, 4, 5.
        game.reentryState = {9, 9, 9, 9};
        game.dieNumber = 4;
        // Saved in the deck-cut phase; the game opens in CardStepOpen with the die kept as the
        // roll.
        game.turnPhase = TurnPhase::DeckCut;
        game.event.correctAnswers[0] = {3, 7};
        game.event.correctAnswers[2] = {12};
        game.event.askedQuestions = {3, 7, 12};
        // One caption is a number and one is free text; both come back as Label22 on opening.
        setPointsCaption(game, 0, "0");
        setPointsCaption(game, 2, "SOME TEXT");
        refreshAllCards(game);
    }

    void save(const std::filesystem::path& path) {
        // The file name is queued before the command asks for it. ASSERT_TRUE in a void helper
        // ends only the helper, so the calling test goes on.
        platform.dialogs.expectFile(path.string());
        ASSERT_TRUE(menuCommand(game, "mnusave"));
    }
    void open(const std::filesystem::path& path) {
        platform.dialogs.expectFile(path.string());
        ASSERT_TRUE(menuCommand(game, "mnuopen"));
    }
    // Every named value of the game as text: what "the game is unchanged" compares.
    std::map<std::string, std::string> everything() const {
        std::map<std::string, std::string> all;
        // Each state variable's getter renders its value as text, so two maps are equal only if
        // every value is.
        for (const auto& [name, var] : stateVars()) all[name] = var.get(game);
        return all;
    }

    TempFolder folder;
    std::filesystem::path gameFile;
};

TEST_F(SavingTest, ASavedGameOpensAsItWasSavedWithOneMoreSaveCounted) {
    setUpGame();
    save(gameFile);
    // The running game keeps its count; the file counts this save against the points.
    EXPECT_EQ(game.level.savesCount, 3);
    EXPECT_EQ(game.savesMade, 1);
    EXPECT_EQ(game.savedJourneyPoints, 0);
    for (const auto& count : game.display.Label21) EXPECT_EQ(count.text, "0");
    const GameState saved = game;
    const Bytes cards = readAll(cardFilePath(gameFile));
    ASSERT_EQ(cards.size(), cardFileSize);
    // The card file sits beside the game file, with "royal" appended to its name.
    ASSERT_EQ(cardFilePath(gameFile).filename(), "game.datroyal");
    // Records 11 to 50 hold the cards in table order.
    for (int c = 1; c <= deckSize; ++c) {
        // Card c lies in record 10 + c - 1: card 1 is in record 10, counted from 0. Its 12 bytes
        // are six little-endian 16-bit fields. A negative value gets 0xFF as its high byte; the
        // other fields are under 256, so their high bytes are 0.
        const auto at = static_cast<std::size_t>(10 + c - 1) * cardRecordSize;
        const Card& k = saved.card.cardTable[c];
        const Bytes expected{
            static_cast<std::uint8_t>(k.id),      0,
            static_cast<std::uint8_t>(k.value),   static_cast<std::uint8_t>(k.value < 0 ? 0xFF : 0),
            static_cast<std::uint8_t>(k.pilePos), 0,
            static_cast<std::uint8_t>(k.holder),  0,
            static_cast<std::uint8_t>(k.side),    0,
            static_cast<std::uint8_t>(k.shown),   0};
        EXPECT_EQ(Bytes(cards.begin() + static_cast<std::ptrdiff_t>(at),
                        cards.begin() + static_cast<std::ptrdiff_t>(at + 12)),
                  expected)
            << c;
    }

    // The restarted game is left with Timer1 running and a snapshot text; opening must stop both.
    restart();
    // An icon of the game left behind is on its way, and a moment of it is kept for a second
    // chance: neither goes on in the game opened.
    platform.timers.setEnabled(TimerId::Timer1, true);
    game.net.snapshotText = "20/a moment of another game";
    open(gameFile);
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer1));
    EXPECT_EQ(game.net.snapshotText, "");
    EXPECT_EQ(game.players, saved.players);
    EXPECT_EQ(game.card.cardTable, saved.card.cardTable);
    EXPECT_EQ(game.card.shownPos, saved.card.shownPos);
    EXPECT_EQ(game.card.discardPos, saved.card.discardPos);
    const LevelState& l = game.level;
    EXPECT_EQ(l.turnsTaken, 17);
    EXPECT_EQ(l.iconsIn, 1);
    EXPECT_EQ(l.levelStep, 3);
    // The level counter is set from the saved level step, 3.
    EXPECT_EQ(l.levelCounter, 3);
    EXPECT_EQ(l.savesCount, 4);
    EXPECT_EQ(game.savesMade, 1);
    EXPECT_EQ(l.humansIn, 1);
    EXPECT_EQ(l.extraCardUnits, 2);
    // With 2 extra card units and level step 3, this is 4 + 24 = 28.
    EXPECT_EQ(l.cardAllowance, 2 * 2 + 2 * (1 + 3) * 3);
    EXPECT_EQ(l.omsBank, saved.level.omsBank);
    EXPECT_EQ(l.hyperPassFlag, saved.level.hyperPassFlag);
    EXPECT_EQ(l.journeyPoints, 70000);
    EXPECT_EQ((std::array{game.n22, game.z22, game.n11, game.anthropicPlayer, game.anthropicMark}),
              (std::array{1, 3, 5, 2, 1}));
    EXPECT_EQ(game.turnsCount, saved.turnsCount);
    EXPECT_EQ(game.skipLocked, saved.skipLocked);
    EXPECT_EQ(game.reverseLocked, saved.reverseLocked);
    EXPECT_EQ(game.journeyState, saved.journeyState);
    // Rebuilt on opening rather than read back from the saved 9s.
    EXPECT_EQ(game.reentryState, (std::array{2, 3, 4, 5}));
    EXPECT_EQ(game.turnPhase, TurnPhase::CardStepOpen);
    EXPECT_EQ(game.dieNumber, 4);
    EXPECT_EQ(game.rollKept, 4);
    EXPECT_EQ(game.event.correctAnswers, saved.event.correctAnswers);
    EXPECT_EQ(game.event.askedQuestions, saved.event.askedQuestions);
    EXPECT_EQ(game.save.gameFileName, gameFile.string());
    const auto& d = game.display;
    // The window caption is the file name followed by "STARWEFT  ".
    EXPECT_EQ(d.caption.text, "game.datSTARWEFT  ");
    EXPECT_EQ(d.Label22[0].text, "0");
    EXPECT_EQ(d.Label22[2].text, "SOME TEXT");
    // The turn is marked where it was, with the die and prompt of a rolled number.
    EXPECT_EQ(turnIcon(game), 2);
    EXPECT_EQ(game.currentPlayer, 2);
    // Player 2's space, 30, is raised to mark the turn.
    EXPECT_TRUE(d.space[30].visible && d.space[30].raised);
    EXPECT_TRUE(d.space[11].visible && d.space[11].picture.showsIcon(0));
    EXPECT_EQ(d.Image2.picture, Picture::dieFace(4));
    EXPECT_EQ(label(4), "CLICK ICON TO MOVE PLAYER");
    EXPECT_FALSE(d.Label[6].visible);
    EXPECT_EQ(label(15), "KARMIC SYNERGY");
    EXPECT_EQ(label(14), std::to_string(l.karmicSynergy) + " OMS");
    EXPECT_EQ(label(23), "HYPER OFF");
    EXPECT_EQ(label(16), "ROLL5");
    EXPECT_TRUE(d.Picture3[3].visible);
    EXPECT_FALSE(d.Picture3[0].visible);
}

// Case one, hyper 0 with one icon in: the running count stays 3, the file holds 4 and savesMade is
// 1. Case two, hyper 1 with three icons in: nothing is counted, the file holds 3 and savesMade
// stays 0.
TEST_F(SavingTest, TheFileCountsASaveUnlessTheHypercosmicGameGoesOnForEver) {
    struct Case {
        int hyper, iconsIn, runningAfter, inFile, savesMadeAfter;
    };
    for (const Case c : {Case{0, 1, 3, 4, 1}, Case{1, 3, 3, 3, 0}}) {
        restart();
        setUpGame();
        // The turn player's hyper flag becomes the file's mode switch.
        game.players[2].hyper = static_cast<std::int16_t>(c.hyper);
        game.level.iconsIn = c.iconsIn;
        const auto file = folder.path() / ("hyper" + std::to_string(c.hyper) + ".dat");
        save(file);
        EXPECT_EQ(game.level.savesCount, c.runningAfter);
        EXPECT_EQ(game.savesMade, c.savesMadeAfter);
        GameState read;
        bool marker = false;
        ASSERT_TRUE(readGameFile(readAll(file), read, marker));
        EXPECT_EQ(read.level.savesCount, c.inFile);
        EXPECT_EQ(read.hyperOn, c.hyper);
    }
}

TEST_F(SavingTest, TheAdvancePlayerControlsAreMarkedInTheModeSwitch) {
    setUpGame();
    // The hypercosmic game is played with cards.
    game.players[2].hyper = 1;
    game.players[2].cards = 1;
    game.players[2].jump = 0;
    // J shows the advance controls, checked on the next line.
    keyPress(game, 'J');
    ASSERT_TRUE(game.display.nxt.visible);
    save(gameFile);
    // The running game's switch is not touched by the mark.
    EXPECT_EQ(game.hyperOn, 1);
    const Bytes marked = readAll(gameFile);
    GameState read;
    bool marker = false;
    ASSERT_TRUE(readGameFile(marked, read, marker));
    EXPECT_TRUE(marker);
    EXPECT_EQ(read.hyperOn, 1);
    // Written again without the mark, only the mode switch differs: 1 + 10 with the controls.
    const Bytes plain = writeGameFile(read, false);
    ASSERT_EQ(plain.size(), marked.size());
    std::vector<std::size_t> differ;
    for (std::size_t k = 0; k < plain.size(); ++k)
        if (plain[k] != marked[k]) differ.push_back(k);
    ASSERT_EQ(differ.size(), 1u);
    EXPECT_EQ(plain[differ[0]], 1);
    EXPECT_EQ(marked[differ[0]], 11);
    EXPECT_EQ(marked[differ[0] + 1], 0);

    // Opening the marked file shows the advance controls again.
    restart();
    open(gameFile);
    EXPECT_TRUE(game.display.nxt.visible);
    EXPECT_TRUE(game.display.Command4.visible);
    EXPECT_TRUE(game.display.Label[9].visible);
    EXPECT_TRUE(game.advanceShown);
    EXPECT_EQ(game.hyperOn, 1);
    EXPECT_EQ(label(23), "HYPER ON");
}

TEST_F(SavingTest, ACancelledSaveWritesAndCountsNothing) {
    setUpGame();
    game.players[2].hyper = 1;
    keyPress(game, 'J');
    // An empty name cancels the save: no file is written, the switch keeps its value and nothing
    // is counted.
    platform.dialogs.expectFile("");
    menuCommand(game, "mnusave");
    EXPECT_FALSE(std::filesystem::exists(gameFile));
    EXPECT_EQ(game.hyperOn, 1);
    EXPECT_EQ(game.level.savesCount, 3);
    EXPECT_EQ(game.savesMade, 0);
    for (const auto& count : game.display.Label21) EXPECT_EQ(count.text, "0");
}

TEST_F(SavingTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    writeAll(gameFile, {1, 2, 3});
    const auto other = folder.path() / "other.dat";
    // No asks for another name; Yes replaces.
    platform.dialogs.expect(yesNoBox("FILE ERASE", "DO YOU WANT TO REPLACE game.dat!", Answer::No));
    platform.dialogs.expectFile(gameFile.string());
    platform.dialogs.expectFile(other.string());
    menuCommand(game, "mnusave");
    EXPECT_EQ(readAll(gameFile), (Bytes{1, 2, 3}));
    EXPECT_TRUE(std::filesystem::exists(other));
    // The window tells the player of every save written.
    EXPECT_EQ(game.save.savesWritten, 1);
    EXPECT_EQ(game.save.savedTo, other.string());
    platform.dialogs.expect(yesNoBox("FILE ERASE", "DO YOU WANT TO REPLACE game.dat!", Answer::Yes));
    save(gameFile);
    // Both files hold the same game, so their sizes match.
    EXPECT_EQ(readAll(gameFile).size(), readAll(other).size());
    EXPECT_EQ(game.save.savesWritten, 2);
    EXPECT_EQ(game.save.savedTo, gameFile.string());
}

TEST_F(SavingTest, AFailedSaveIsReportedAndNotCounted) {
    setUpGame();
    // A missing folder: the error box names both files, and neither the save nor the written count
    // moves.
    const auto nowhere = folder.path() / "no such folder" / "game.dat";
    platform.dialogs.expect(okBox(
        "ERROR BOX",
        "THE GAME COULD NOT BE SAVED IN\n" + nowhere.string() + "\n" + cardFilePath(nowhere).string() +
            "\nTHE FOLDER OR THE FILE WAS NOT FOUND.\nANY FILES SAVED THERE BEFORE ARE KEPT AS THEY WERE.",
        BoxIcon::Exclamation));
    save(nowhere);
    EXPECT_EQ(game.savesMade, 0);
    EXPECT_EQ(game.level.savesCount, 3);
    EXPECT_EQ(game.save.savesWritten, 0);
}

// Each open restores the lists from its own file, after the leave question has emptied the running
// ones.
TEST_F(SavingTest, AnOpenedGameHasTheAnswerListsOfItsOwnSave) {
    setUpGame();
    game.event.correctAnswers[1] = {1, 2, 3, 4, 5};
    save(folder.path() / "five.dat");
    game.event.correctAnswers[1] = {8, 9, 10};
    save(gameFile);
    platform.dialogs.expect(yesNoBox("WARNING", leaveQuestion, Answer::No));
    open(folder.path() / "five.dat");
    EXPECT_EQ(game.event.correctAnswers[1], (std::vector<int>{1, 2, 3, 4, 5}));
    // The question before leaving empties the lists; the file brings its own back.
    platform.dialogs.expect(yesNoBox("WARNING", leaveQuestion, Answer::No));
    open(gameFile);
    EXPECT_EQ(game.event.correctAnswers[1], (std::vector<int>{8, 9, 10}));
    // The list set up for player 0 was saved in both files.
    EXPECT_EQ(game.event.correctAnswers[0], (std::vector<int>{3, 7}));
}

TEST_F(SavingTest, AnsweringRightStoresTheLists) {
    giveTurn(1);
    game.event.questionNumber = 9;
    // A right answer stores the lists at once: 9 as player 1's first correct answer and first
    // asked question, followed by 0.
    rewardCorrectAnswer(game);
    EXPECT_EQ(game.save.storedCorrectAnswers[1][0], 9);
    EXPECT_EQ(game.save.storedCorrectAnswers[1][1], 0);
    EXPECT_EQ(game.save.storedAskedQuestions[0], 9);
    // A list longer than its table keeps its first items; a shorter one ends with a 0.
    game.event.askedQuestions.assign(50, 4);
    game.event.correctAnswers[1] = {6, 7};
    storeAnswerLists(game);
    EXPECT_EQ(readVar(game, "storedCorrectAnswers[1]"), "6 7 0 0 0 0 0 0 0 0");
    std::array<std::int16_t, 42> fours{};
    fours.fill(4);
    EXPECT_EQ(game.save.storedAskedQuestions, fours);
}

TEST_F(SavingTest, OpeningAGameWithNobodyInTheOrderSaysSo) {
    // A game with nobody in the order, saved and opened. It shows three boxes and counts this
    // single save (0 + 1).
    save(gameFile);
    platform.dialogs.expect(okBox("STARWEFT", "NO PLAYERS SELECTED"));
    platform.dialogs.expect(okBox("DIFFICULTY LEVEL: CARDSOFF AND JUMPON",
                                  "EASY GAME TO PLAY! PLAY TO LEARN THE NUMBER OF EACH CARD\n"
                                  "            REVIEW STRATEGY UNDER RULES MENU\n"
                                  "        SELECT ANOTHER GAME UNDER GAME STATUS MENU",
                                  BoxIcon::Information));
    platform.dialogs.expect(okBox("INFALLIBILITY DECREE", decree, BoxIcon::Exclamation));
    open(gameFile);
    EXPECT_EQ(label(11), "JUMP ON");
    EXPECT_EQ(game.level.savesCount, 1);
}

TEST_F(SavingTest, ACancelledOpenStopsAfterTheQuestionBeforeLeaving) {
    // After No then a cancelled file dialog, the lists are emptied but the three players stay in
    // the order.
    setUpGame();
    platform.dialogs.expect(yesNoBox("WARNING", leaveQuestion, Answer::No));
    platform.dialogs.expectFile("");
    menuCommand(game, "mnuopen");
    EXPECT_TRUE(game.event.askedQuestions.empty());
    EXPECT_EQ(playersInOrder(game), 3);
}

// The files of a good save, spoiled one way each: every one is refused with its box and the running
// game stays exactly as it was.
TEST_F(SavingTest, ABrokenShortOrHostileSaveIsRefusedAndTheGameStaysAsItWas) {
    setUpGame();
    save(gameFile);
    const Bytes good = readAll(gameFile);
    const Bytes goodCards = readAll(cardFilePath(gameFile));
    // A game file written from changed values, for values the rules cannot use.
    auto writtenWith = [this](const std::function<void(GameState&)>& change) {
        GameState s = game;
        change(s);
        return writeGameFile(s, false);
    };
    // As above for the card file, which also carries the players' positions, flags and order
    // slots.
    auto cardsWith = [this](const std::function<void(GameState&)>& change) {
        GameState s = game;
        change(s);
        return writeCardFile(s);
    };
    const std::string notOpened = "\nTHE GAME WAS NOT OPENED. THE RUNNING GAME IS UNCHANGED.";
    // damaged is for bytes that don't parse; apart is for values that parse but break the rules;
    // cardsDamaged is for a card file that doesn't parse.
    const std::string damaged = "THE FILE game.dat IS DAMAGED OR IS NOT A SAVED GAME." + notOpened;
    const std::string apart = "THE FILE game.dat HOLDS A GAME THAT DOES NOT HOLD TOGETHER." + notOpened;
    const std::string cardsDamaged = "THE CARD FILE game.datroyal OF game.dat IS DAMAGED." + notOpened;
    Bytes longName = goodCards;
    longName[6 * cardRecordSize + 8] = 200; // the PRINCE's name runs into the next record
    Bytes textCounter = good;
    textCounter[0] = 2; // the first caption given a number's type
    Bytes unknownType = good;
    // A type tag the reader does not know.
    unknownType[0] = 7;
    struct Case {
        const char* what;
        std::optional<Bytes> gameBytes, cardBytes; // nothing: the file is missing
        std::string box;
    };
    const Case cases[] = {
        {"no game file", std::nullopt, goodCards, "THE FILE game.dat COULD NOT BE READ." + notOpened},
        {"empty game file", Bytes{}, goodCards, damaged},
        {"game file cut short", Bytes(good.begin(), good.end() - 3), goodCards, damaged},
        {"bytes after the game",
         [&] {
             Bytes b = good;
             b.insert(b.end(), {0, 0, 0});
             return b;
         }(),
         goodCards, damaged},
        {"a caption stored as a number", textCounter, goodCards, damaged},
        {"an unknown type", unknownType, goodCards, damaged},
        {"level 9", writtenWith([](GameState& s) { s.level.levelStep = 9; }), goodCards, apart},
        {"the mode switch 25", writtenWith([](GameState& s) { s.hyperOn = 15; }), goodCards, apart},
        {"a fifth anthropic player", writtenWith([](GameState& s) { s.anthropicPlayer = 4; }), goodCards,
         apart},
        {"turn player 7", writtenWith([](GameState& s) { s.turnPlayer = 7; }), goodCards, apart},
        {"a black hole beyond the board", writtenWith([](GameState& s) { s.n34 = 300; }), goodCards, apart},
        {"a negative wait in intergalactic space", writtenWith([](GameState& s) { s.n22 = -256; }), goodCards,
         apart},
        {"a wait of more turns than a die shows", writtenWith([](GameState& s) { s.z50 = 66; }), goodCards,
         apart},
        {"no card file", good, std::nullopt,
         "THE CARD FILE game.datroyal OF game.dat COULD NOT BE READ." + notOpened},
        {"card file cut short", good, Bytes(goodCards.begin(), goodCards.begin() + 49 * 128), cardsDamaged},
        {"card file too long", good,
         [&] {
             Bytes b = goodCards;
             b.push_back(0);
             return b;
         }(),
         cardsDamaged},
        {"a name longer than its record", good, longName, cardsDamaged},
        {"a card held by nobody", good, cardsWith([](GameState& s) { s.card.cardTable[5].holder = 7; }),
         apart},
        {"two cards at one place", good, cardsWith([](GameState& s) { s.card.cardTable[5].pilePos = 1; }),
         apart},
        {"a player beyond the board", good, cardsWith([](GameState& s) { s.players[1].position = 99; }),
         apart},
        {"a mode flag of 2", good, cardsWith([](GameState& s) { s.players[0].cards = 2; }), apart},
        {"two players in one slot", good, cardsWith([](GameState& s) { s.players[3].orderPos = 1; }), apart},
        {"a gap in the order", good, cardsWith([](GameState& s) { s.players[3].orderPos = 4; }), apart},
        {"no turn slot", writtenWith([](GameState& s) { s.turnSlot = 0; }), goodCards, apart},
    };
    // The lists are already empty, so that the question before leaving changes nothing.
    game.event.askedQuestions.clear();
    for (auto& list : game.event.correctAnswers) list.clear();
    // Taken after the lists are emptied, so each refused open must leave it identical.
    const auto before = everything();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are removed first, so a case without bytes really has its file missing.
        std::filesystem::remove(gameFile);
        std::filesystem::remove(cardFilePath(gameFile));
        if (c.gameBytes) writeAll(gameFile, *c.gameBytes);
        if (c.cardBytes) writeAll(cardFilePath(gameFile), *c.cardBytes);
        // Each open first asks the leave question (No), then shows the case's error box.
        platform.dialogs.expect(yesNoBox("WARNING", leaveQuestion, Answer::No));
        platform.dialogs.expect(okBox("ERROR BOX", c.box, BoxIcon::Exclamation));
        open(gameFile);
        EXPECT_EQ(everything(), before);
        // Any unexpected or missing box from the fake dialogs fails the case.
        for (const auto& f : platform.dialogs.failures()) ADD_FAILURE() << f;
        // Each case starts with an empty transcript.
        platform.dialogs.clearTranscript();
    }
}

// A game saved while the turn player was not the player of the turn slot (one whose journey ended
// for good, or another player in the order): the game opens with the turn where the slot has it.
TEST_F(SavingTest, AnOpenedGameGivesTheTurnToThePlayerOfTheTurnSlot) {
    setUpGame();
    save(gameFile);
    // Player 1 is not in the order; player 0 is in the order but not in the turn slot. Either way,
    // the turn goes to player 2, who holds the slot.
    for (const int turnPlayer : {1, 0}) {
        SCOPED_TRACE(turnPlayer);
        GameState s = game;
        s.turnPlayer = turnPlayer;
        writeAll(gameFile, writeGameFile(s, false));
        platform.dialogs.expect(yesNoBox("WARNING", leaveQuestion, Answer::No));
        open(gameFile);
        EXPECT_EQ(inconsistencies(game), std::vector<std::string>{});
        EXPECT_EQ(game.turnPlayer, 2);
        EXPECT_EQ(turnIcon(game), 2);
        EXPECT_EQ(game.currentPlayer, 2);
        EXPECT_TRUE(game.display.space[30].raised);
    }
}

// Every prefix of the game file is refused. The card file is accepted once it reaches the end of
// the last card's 12 bytes (49 * 128 + 12), and refused below that.
TEST_F(SavingTest, EveryShorterGameOrCardFileIsRefused) {
    setUpGame();
    const Bytes good = writeGameFile(game, false);
    const Bytes cards = writeCardFile(game);
    GameState s;
    bool marker = false;
    ASSERT_TRUE(readGameFile(good, s, marker));
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(readGameFile(std::span(good).first(n), s, marker)) << n;
    // A card file may end just after its last card, not before.
    ASSERT_TRUE(readCardFile(cards, s));
    ASSERT_TRUE(readCardFile(std::span(cards).first(49 * 128 + 12), s));
    for (std::size_t n = 0; n < 49 * 128 + 12; ++n)
        EXPECT_FALSE(readCardFile(std::span(cards).first(n), s)) << n;
}

TEST(GameFileTest, TheFieldsLieWhereTheyAlwaysLay) {
    GameState g;
    const Bytes fresh = writeGameFile(g, false);
    // Empty captions, every counter within 16 bits, no scratch list.
    EXPECT_EQ(fresh.size(), 370u);
    g.save.pointsCaption[0] = "A";
    g.level.turnsTaken = 70000;
    g.save.storedAskedQuestions[0] = 9;
    g.save.storedCorrectAnswers[3][9] = -2;
    // The last argument is this computer's number, written after the lists as two bytes: -1 gives
    // 0xFF 0xFF. Size grows by 1 for "A", 2 for the wider turns field, and 2 for the number.
    const Bytes b = writeGameFile(g, false, -1);
    ASSERT_EQ(b.size(), 370u + 1 + 2 + 2);
    // The first caption, then the other three empty, then the turns taken grown beyond 16 bits.
    const Bytes head{8, 0, 1, 0, 'A', 8, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0x70, 0x11, 0x01, 0x00};
    EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    // The asked questions close the lists; this computer's number follows them.
    const std::size_t asked = b.size() - 2 - 84;
    EXPECT_EQ(b[asked], 9);
    // The last correct-answer entry, -2, stored little-endian as 0xFE 0xFF.
    EXPECT_EQ(b[asked - 2], 0xFE);
    EXPECT_EQ(b[asked - 1], 0xFF);
    EXPECT_EQ(b[b.size() - 2], 0xFF);
    EXPECT_EQ(b[b.size() - 1], 0xFF);
    GameState read;
    bool marker = true;
    ASSERT_TRUE(readGameFile(b, read, marker));
    // The file was written without the mark, so reading clears the flag that started true.
    EXPECT_FALSE(marker);
    EXPECT_EQ(read.level.turnsTaken, 70000);
    EXPECT_EQ(read.save.pointsCaption, g.save.pointsCaption);
    EXPECT_EQ(read.save.storedCorrectAnswers, g.save.storedCorrectAnswers);
}

TEST_F(SavingTest, NewGameOffersASaveAndKeepsTheGameInTheFreezer) {
    game.userDataFolder = (folder.path() / "data").string();
    setUpGame();
    storeAnswerLists(game);
    // Not stored, so neither file may hold it.
    game.event.correctAnswers[0].push_back(20); // not stored yet
    const auto leaving = folder.path() / "leaving.dat";
    platform.dialogs.expect(yesNoBox("WARNING", leaveQuestion, Answer::Yes));
    platform.dialogs.expectFile(leaving.string());
    // The new game's draw, queued for the fake random source.
    platform.random.push(dealDraw);
    ASSERT_TRUE(menuCommand(game, "mnurestart"));
    EXPECT_EQ(playersInOrder(game), 0);

    const Bytes left = readAll(leaving);
    const auto freezer = folder.path() / "data" / "freezer.dat";
    const Bytes frozen = readAll(freezer);
    // The game left carries this computer's number after the lists; the freezer does not, and
    // counts no save.
    ASSERT_EQ(left.size(), frozen.size() + 2);
    // The game left carries this computer's number, -1, as its last two bytes.
    EXPECT_EQ(left[left.size() - 2], 0xFF);
    EXPECT_EQ(left[left.size() - 1], 0xFF);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "freezerroyal"));
    EXPECT_TRUE(std::filesystem::exists(cardFilePath(leaving)));
    for (const Bytes* b : {&left, &frozen}) {
        GameState s;
        bool marker = false;
        ASSERT_TRUE(readGameFile(*b, s, marker));
        // The lists as they were last stored: the question before leaving emptied the running ones.
        EXPECT_EQ(s.save.storedCorrectAnswers[0][0], 3);
        EXPECT_EQ(s.save.storedCorrectAnswers[0][2], 0);
        EXPECT_EQ(s.savedJourneyPoints, 70000);
    }
    GameState s;
    bool marker = false;
    ASSERT_TRUE(readGameFile(frozen, s, marker));
    // The freezer counts no save (3); the file left counts one (4).
    EXPECT_EQ(s.level.savesCount, 3);
    ASSERT_TRUE(readGameFile(left, s, marker));
    EXPECT_EQ(s.level.savesCount, 4);
}

// With nobody in the game no question or file dialog is queued, yet the freezer is still written.
TEST_F(SavingTest, NewGameWithNobodyInTheGameAsksNothing) {
    game.userDataFolder = (folder.path() / "data").string();
    platform.random.push(dealDraw);
    ASSERT_TRUE(menuCommand(game, "mnurestart"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "freezer.dat"));
}

} // namespace
} // namespace sw
