/*
 * Tests the binary high-score table and the text score files. A TypedValue is written and read as
 * a two-byte type code followed by its payload, and start.dat holds ten score values followed by
 * ten name values in that form. StartFileTest points the game's user data folder at a temporary
 * folder, so loadHighScores, storeHighScores, endProgram, newGame and the exit paths can be
 * checked against the file's bytes. ScoreFileTest sets up a finished game for finalScoreLines and
 * for the save and list menu commands. Each dialog is expected, in order, before the call that
 * shows it.
 */
#include "cards/card_display.h"
#include "core/new_game.h"
#include "core/queries.h"
#include "core/typed_value.h"
#include "core/whole_file.h"
#include "core/window_rules.h"
#include "play/input.h"
#include "scoring/score_file.h"
#include "scoring/start_file.h"
#include "support/boxes.h"
#include "support/fixture.h"
#include "support/temp_folder.h"

#include <fstream>
#include <functional>

namespace sw {
namespace {

using test::ExpectedBox;
using test::GameTest;
using test::okBox;
using test::readAll;
using test::TempFolder;
using test::writeAll;
using test::yesNoBox;
using Bytes = std::vector<std::uint8_t>;

// Returns the file's bytes as a string, CR LF pairs included, so text files can be compared
// exactly.
std::string readText(const std::filesystem::path& p) {
    const Bytes b = readAll(p);
    return std::string(b.begin(), b.end());
}

// The payload follows the two-byte code. It takes two bytes for int16 and boolean, four for int32
// and float32, and eight for float64. A text has a two-byte length followed by its characters, and
// the empty value is the code alone.
TEST(TypedValueTest, EachTypeInItsOwnForm) {
    const std::pair<TypedValue, Bytes> cases[] = {
        {TypedValue{}, {0x00, 0x00}},
        {TypedValue::int16(-2), {0x02, 0x00, 0xFE, 0xFF}},
        {TypedValue::int32(70000), {0x03, 0x00, 0x70, 0x11, 0x01, 0x00}},
        {TypedValue::float32(1.5f), {0x04, 0x00, 0x00, 0x00, 0xC0, 0x3F}},
        {TypedValue::float64(-2.0), {0x05, 0x00, 0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
        {TypedValue::text("Ann"), {0x08, 0x00, 0x03, 0x00, 'A', 'n', 'n'}},
        {TypedValue::text(""), {0x08, 0x00, 0x00, 0x00}},
        {TypedValue::boolean(true), {0x0B, 0x00, 0xFF, 0xFF}},
        {TypedValue::boolean(false), {0x0B, 0x00, 0x00, 0x00}},
    };
    for (const auto& [value, bytes] : cases) {
        Bytes out;
        // writeTypedValue returns false when it refuses a value, as it does for the overlong text
        // in the next test.
        ASSERT_TRUE(writeTypedValue(out, value));
        EXPECT_EQ(out, bytes) << static_cast<int>(value.type());
        std::size_t pos = 0;
        // Reading advances pos past exactly the bytes the value used.
        EXPECT_EQ(readTypedValue(bytes, pos), value);
        EXPECT_EQ(pos, bytes.size());
        // Every shorter piece is refused and the reading place stays where it was.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            std::size_t at = 0;
            EXPECT_FALSE(readTypedValue(std::span(bytes).first(n), at)) << n;
            EXPECT_EQ(at, 0u);
        }
    }
}

// Each piece is refused: codes 7 and 1, a boolean payload other than the two shown above, and a
// text claiming 5 characters with only one present.
TEST(TypedValueTest, ForeignCodesAndOverlongTextsAreRefused) {
    for (const Bytes& bad : {Bytes{0x07, 0x00, 0, 0}, Bytes{0x01, 0x00}, Bytes{0x0B, 0x00, 0x01, 0x00},
                             Bytes{0x08, 0x00, 0x05, 0x00, 'a'}}) {
        std::size_t pos = 0;
        EXPECT_FALSE(readTypedValue(bad, pos));
    }
    Bytes out;
    // 65536 characters do not fit the two-byte length. The write fails and leaves the output empty
    // instead of holding part of a value.
    EXPECT_FALSE(writeTypedValue(out, TypedValue::text(std::string(65536, 'x'))));
    EXPECT_TRUE(out.empty());
    // whole picks the narrowest form. 32767 is the largest int16, while -32769 is one below the
    // smallest int16 and so becomes int32.
    EXPECT_EQ(TypedValue::whole(32767).type(), TypeCode::Int16);
    EXPECT_EQ(TypedValue::whole(-32769).type(), TypeCode::Int32);
}

// Each test gets its own temporary folder as the user data folder, so start.dat lives there and
// starts out absent.
class StartFileTest : public GameTest {
  protected:
    StartFileTest() { game.userDataFolder = folder.path().string(); }
    std::filesystem::path file() const { return folder.path() / "start.dat"; }
    TempFolder folder;
};

// Ten empty values: a free half of the table.
Bytes tenEmpty() {
    // An empty value is just its two-byte code, so the result is twenty zero bytes.
    Bytes b;
    for (int i = 0; i < 10; ++i) b.insert(b.end(), {0x00, 0x00});
    return b;
}

// Slots keep their own types. The cleared slots are stored as an int16 0, not as empty values.
// Unused slots are written as empty values, all scores first and then all names.
TEST_F(StartFileTest, TheTableRoundTripsByteForByte) {
    auto& t = game.highScores;
    t.scoreSlots[0] = TypedValue::int32(1416);
    t.nameSlots[0] = TypedValue::text("Ann");
    t.scoreSlots[1] = TypedValue::int16(0); // a cleared slot
    t.nameSlots[1] = TypedValue::int16(0);
    t.scoreSlots[2] = TypedValue::int32(-70000);
    t.nameSlots[2] = TypedValue::text("Bo");
    storeHighScores(game);

    // Three used score slots and then seven empty ones (fourteen zero bytes), followed by the
    // names laid out the same way.
    const Bytes expected = {
        0x03, 0x00, 0x88, 0x05, 0x00, 0x00, // 1416
        0x02, 0x00, 0x00, 0x00,             // 0
        0x03, 0x00, 0x90, 0xEE, 0xFE, 0xFF, // -70000
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x08, 0x00, 0x03, 0x00, 'A',  'n',  'n', // "Ann"
        0x02, 0x00, 0x00, 0x00,                  // 0
        0x08, 0x00, 0x02, 0x00, 'B',  'o',       // "Bo"
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    };
    EXPECT_EQ(readAll(file()), expected);

    // A file that already holds the slots is left as it is.
    const auto written = std::filesystem::last_write_time(file()) - std::chrono::hours(1);
    std::filesystem::last_write_time(file(), written);
    // t refers to game.highScores, so after this reset the checks below see only what was read
    // from the file.
    game.highScores = HighScoreTable{};
    loadHighScores(game);
    EXPECT_EQ(std::filesystem::last_write_time(file()), written);
    EXPECT_EQ(t.scoreSlots[0], TypedValue::int32(1416));
    EXPECT_EQ(t.nameSlots[1], TypedValue::int16(0));
    EXPECT_EQ(t.nameSlots[2], TypedValue::text("Bo"));
    // The name slot holding the number 0 is not listed, which leaves two entries.
    ASSERT_EQ(t.namtable.size(), 2u); // listed at once, highest first
    EXPECT_EQ(t.namtable[0], TypedValue::text("Ann"));
    EXPECT_EQ(readAll(file()), expected); // written straight back unchanged
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "start.dat.tmp"));
}

// A missing file loads as an empty table, with an empty sorted score list, and is created as
// twenty empty values.
TEST_F(StartFileTest, AMissingFileIsAnEmptyTableAndIsCreated) {
    loadHighScores(game);
    Bytes empty = tenEmpty();
    const Bytes names = tenEmpty();
    empty.insert(empty.end(), names.begin(), names.end());
    EXPECT_EQ(readAll(file()), empty);
    EXPECT_TRUE(game.highScores.scrtable.empty());
}

// Each damaged file is kept aside, and a box names where it went. The first goes to
// start.dat.damaged, and later ones get 2, 3 and so on appended, so earlier copies are never
// overwritten.
TEST_F(StartFileTest, ADamagedFileIsSetAsideAndTheUserToldOnce) {
    Bytes good = tenEmpty();
    good.insert(good.end(), {0x08, 0x00, 0x01, 0x00, 'Z'});
    for (int i = 0; i < 9; ++i) good.insert(good.end(), {0x00, 0x00});
    // Returns a copy with the bytes appended, leaving good itself intact.
    const auto with = [](Bytes b, std::initializer_list<std::uint8_t> extra) {
        b.insert(b.end(), extra);
        return b;
    };
    Bytes textScore = good;
    textScore[0] = 0x08; // a text where a score belongs: 00 00 then reads as its length
    Bytes numberName = tenEmpty();
    numberName.insert(numberName.end(), {0x02, 0x00, 0x05, 0x00}); // a name slot holding 5
    for (int i = 0; i < 9; ++i) numberName.insert(numberName.end(), {0x00, 0x00});
    const Bytes damaged[] = {
        Bytes(good.begin(), good.begin() + 5), // short
        Bytes{},                               // empty
        with(good, {0x00}),                    // something after the twenty values
        textScore,
        numberName,
        with(tenEmpty(), {0x09, 0x00}), // a code no slot uses
    };
    // Counts the files handled so far, to derive the expected aside name.
    int n = 0;
    for (const Bytes& bytes : damaged) {
        writeAll(file(), bytes);
        const std::string asideName =
            n == 0 ? "start.dat.damaged" : "start.dat.damaged" + std::to_string(n + 1);
        const auto aside = folder.path() / asideName;
        platform.dialogs.expect(okBox("HIGH SCORES",
                                      "THE HIGH SCORE FILE WAS DAMAGED. IT IS KEPT AS\n" + aside.string() +
                                          "\nTHE GAME GOES ON WITH AN EMPTY TABLE.",
                                      BoxIcon::Exclamation));
        // A stale name shows that the table is emptied even when the load fails.
        game.highScores.nameSlots[0] = TypedValue::text("stale");
        loadHighScores(game);
        EXPECT_EQ(readAll(aside), bytes) << n;
        EXPECT_TRUE(game.highScores.nameSlots[0].isEmpty()) << n;
        ++n;
    }
    // The fresh file written in its place loads without a word.
    loadHighScores(game);
    // The first value of the fresh file is the empty value.
    std::size_t pos = 0;
    EXPECT_EQ(readTypedValue(readAll(file()), pos), TypedValue{});
}

// A plain file named blocker cannot hold a subfolder, so the save fails. The box names the full
// path it tried.
TEST_F(StartFileTest, AFileThatCannotBeWrittenIsReported) {
    writeAll(folder.path() / "blocker", {1});
    const auto inside = folder.path() / "blocker" / "inside";
    game.userDataFolder = inside.string();
    platform.dialogs.expect(
        okBox("HIGH SCORES",
              "THE HIGH SCORES COULD NOT BE SAVED IN\n" + (inside / "start.dat").string() +
                  "\nTHE FOLDER OR THE FILE WAS NOT FOUND.\nANY FILE SAVED THERE BEFORE IS KEPT AS IT WAS.",
              BoxIcon::Exclamation));
    storeHighScores(game);
}

// Ending the program asks whether to list the score. Yes asks for a name with Player offered,
// shows the table and writes start.dat, which a fresh load reads back. No shows no further dialog
// here.
TEST_F(StartFileTest, ProgramEndOffersToListTheScoreThenWrites) {
    // karmicSynergy is the score that gets listed, as the 777 shown in the table confirms.
    game.level.karmicSynergy = 777;
    platform.dialogs.expect(yesNoBox("LIST SCORE", "DO YOU WANT TO LIST YOUR SCORE!", Answer::Yes));
    platform.dialogs.expectInput({"ENTER YOUR NAME", "PLAYER NAME", "Player", "Cy"});
    platform.dialogs.expect(okBox("HIGH SCORES", "Cy 777\n"));
    endProgram(game);
    game.highScores = HighScoreTable{};
    loadHighScores(game);
    EXPECT_EQ(game.highScores.scoreSlots[0], TypedValue::int32(777));

    platform.dialogs.expect(yesNoBox("LIST SCORE", "DO YOU WANT TO LIST YOUR SCORE!", Answer::No));
    endProgram(game);
}

// A score listed during the game is in start.dat after every way out of the window: EXIT answered
// Yes, which ends the program at once, closing the window, and NEW GAME.
TEST_F(StartFileTest, EveryWayOutKeepsTheScoresListedInTheGame) {
    // Each way out is run after listing the same score, and start.dat is then reloaded to prove
    // the score reached the file.
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut{
        {"EXIT",
         [this] {
             platform.dialogs.expect(
                 ExpectedBox{"EXIT STRATEGY", {}, Buttons::YesNo, Answer::No, BoxIcon::None, Answer::Yes});
             menuCommand(game, "mnuexit");
             EXPECT_TRUE(game.exitChosen);
         }},
        {"closing the window", [this] { EXPECT_TRUE(closeWindow(game)); }},
        {"NEW GAME",
         [this] {
             // newGame takes a draw from the random source, so one is queued before the call.
             platform.random.push(dealDraw);
             newGame(game);
         }},
    };
    for (const auto& [way, leave] : waysOut) {
        // Removing the file and reloading gives each way out the same empty starting table.
        std::filesystem::remove(file());
        loadHighScores(game);
        game.level.karmicSynergy = 807;
        // mnuadd asks for a name with no text offered, unlike the end-of-program prompt, and then
        // shows the table.
        platform.dialogs.expectInput({"ENTER YOUR NAME", "PLAYER NAME", {}, "Alice"});
        platform.dialogs.expect(okBox("HIGH SCORES", "Alice 807\n"));
        menuCommand(game, "mnuadd");
        leave();
        // Clearing the table before reloading proves the score is on disk and not just in memory.
        game.highScores = HighScoreTable{};
        loadHighScores(game);
        EXPECT_EQ(game.highScores.nameSlots[0], TypedValue::text("Alice")) << way;
        EXPECT_EQ(game.highScores.scoreSlots[0], TypedValue::int32(807)) << way;
    }
}

// newGame resets level counters such as turnsTaken but keeps the high scores and stores them. The
// first six bytes of start.dat are the int32 score 5.
TEST_F(StartFileTest, ANewGameKeepsTheTableAndWritesIt) {
    game.highScores.nameSlots[0] = TypedValue::text("Di");
    game.highScores.scoreSlots[0] = TypedValue::int32(5);
    game.level.turnsTaken = 9;
    platform.random.push(dealDraw);
    newGame(game);
    EXPECT_EQ(game.level.turnsTaken, 0);
    EXPECT_EQ(game.highScores.nameSlots[0], TypedValue::text("Di"));
    const Bytes b = readAll(file());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 6), (Bytes{0x03, 0x00, 0x05, 0x00, 0x00, 0x00}));
}

// Sets up a finished game for player 0, named Ann: 100 turns, 2 icons in and a score of 1416.
// servedPlayer is set before drawTurnMarks runs.
class ScoreFileTest : public GameTest {
  protected:
    ScoreFileTest() {
        game.userNames[0] = "Ann";
        game.servedPlayer = 0;
        drawTurnMarks(game);
        game.level.turnsTaken = 100;
        game.level.iconsIn = 2;
        game.level.karmicSynergy = 1416;
    }
    TempFolder folder;
};

// The five numbers in print form (a blank, or the sign, before and a blank after), each after a run
// of 4, 8, 9, 10 and 10 blanks.
std::string numbersLine(int turns, const std::string& synergy) {
    // With 100 turns and " 1416 " this builds the line checked at the start of the next test. The
    // other three numbers are fixed at 6, 2 and 0.
    return std::string(4, ' ') + " 6 " + std::string(8, ' ') + " " + std::to_string(turns) + " " +
           std::string(9, ' ') + " 2 " + std::string(10, ' ') + " 0 " + std::string(10, ' ') + synergy;
}

TEST_F(ScoreFileTest, LinesOfOneSavedScore) {
    const std::string numbers = numbersLine(100, " 1416 ");
    EXPECT_EQ(numbers, "     6          100           2            0            1416 ");
    // A row gives the game switches, the icons in, the score and the first hand's count and points
    // captions, along with the lines expected after the numbers line.
    struct Case {
        int cards, jump, hyper, iconsIn;
        std::int32_t synergy;
        const char* handCount;
        const char* handSum;
        std::vector<std::string> after; // the lines after the numbers
    };
    // For example, hyper on with 4 icons in gives the final-glory line at 100000001 but no line at
    // 100000000, so the score must exceed 100000000. With cards on, a count of 5 and points of 0
    // add the cosmic-cards line, while 3 and -4 do not.
    const Case cases[] = {
        {0, 1, 0, 2, 1416, "", "", {"    YOU BEAT THE STARWEFT", "                 WITH JUMP ON!"}},
        {1,
         0,
         0,
         2,
         1416,
         "5",
         "0",
         {"            YOU BEAT THE COSMIC CARDS", "                WITH CARDS ON!"}},
        {1, 0, 0, 2, 1416, "3", "-4", {"                WITH CARDS ON!"}},
        {0, 0, 0, 2, 1416, "0", "0", {"    YOU BEAT THE STARWEFT", "                WITH CARDS OFF!"}},
        {1, 0, 1, 2, 1416, "2", "7", {"                HYPERCOSMIC GAME!"}},
        {1, 0, 1, 3, 1416, "2", "7", {"               INFINITECOSMIC GAME!"}},
        {1, 0, 1, 3, 100000001, "2", "7", {"               MASTER OF THE COSMOS!"}},
        {1, 0, 1, 4, 100000001, "2", "7", {"           AND ACHEIVED THE FINAL GLORY!"}},
        {1, 0, 1, 4, 100000000, "2", "7", {}},
    };
    for (const auto& c : cases) {
        game.cardsOn = c.cards;
        game.jumpOn = c.jump;
        game.hyperOn = c.hyper;
        game.level.iconsIn = c.iconsIn;
        game.level.karmicSynergy = c.synergy;
        // The hand count is read from the Label21 caption and the points through setPointsCaption,
        // both as text.
        game.display.Label21[0].text = c.handCount;
        setPointsCaption(game, 0, c.handSum);
        const auto lines = finalScoreLines(game);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.after)
            << c.handCount << c.handSum;
    }
    game.level.iconsIn = 2;
    game.level.karmicSynergy = 1416;
    // A positive score is printed with a blank before it and a negative one with its sign, each
    // followed by one blank.
    EXPECT_EQ(finalScoreLines(game).front(), numbers);
    game.level.karmicSynergy = -3;
    EXPECT_EQ(finalScoreLines(game).front(), numbersLine(100, "-3 "));
}

// Saving offers a file named after player 0 plus " Scores" and writes CR LF lines. For an existing
// file it asks whether to update: No brings the dialog back, and Yes appends.
TEST_F(ScoreFileTest, SavingAppendsAndAsksBeforeUpdating) {
    const auto path = folder.path() / "Ann Scores";
    platform.dialogs.expectFile(path.string());
    menuCommand(game, "scrsav");
    const std::string first = numbersLine(100, " 1416 ") + "\r\n"
                                                           "    YOU BEAT THE STARWEFT\r\n"
                                                           "                 WITH JUMP ON!\r\n";
    EXPECT_EQ(readText(path), first);
    EXPECT_EQ(platform.dialogs.transcript().front(),
              "save-file \"SAVE SCORES\" \"\" \"Ann Scores\" -> \"" + path.string() + "\"");

    // An existing file: No shows the dialog again, Yes appends.
    game.level.turnsTaken = 101;
    // Both rounds are queued before the single menu command, because No reopens the dialog within
    // that command.
    for (Answer a : {Answer::No, Answer::Yes}) {
        platform.dialogs.expectFile(path.string());
        platform.dialogs.expect(yesNoBox("FILE ERASE", "DO YOU WANT TO UPDATE Ann Scores!", a));
    }
    menuCommand(game, "scrsav");
    EXPECT_EQ(readText(path), first + numbersLine(101, " 1416 ") + "\r\n" +
                                  "    YOU BEAT THE STARWEFT\r\n"
                                  "                 WITH JUMP ON!\r\n");

    // Cancelling ends silently.
    platform.dialogs.expectFile("");
    menuCommand(game, "scrsav");
}

TEST_F(ScoreFileTest, AScoreThatCannotBeWrittenIsReported) {
    // A path in a missing folder makes the write fail, and the box names that path.
    const auto path = folder.path() / "no such folder" / "Ann Scores";
    platform.dialogs.expectFile(path.string());
    platform.dialogs.expect(
        okBox("SAVE SCORES",
              "YOUR SCORE COULD NOT BE SAVED IN\n" + path.string() +
                  "\nTHE FOLDER OR THE FILE WAS NOT FOUND.\nANY FILE SAVED THERE BEFORE IS KEPT AS IT WAS.",
              BoxIcon::Exclamation));
    saveFinalScore(game);
}

// Listing shows the chosen file under a fixed header, in a box titled with the file name. The CR
// LF endings become single line breaks, and the final one is dropped. Cancelling the dialog shows
// nothing.
TEST_F(ScoreFileTest, ListingShowsTheFileUnderItsHeader) {
    const auto path = folder.path() / "Bo Scores";
    writeAll(path, {'o', 'n', 'e', '\r', '\n', 't', 'w', 'o', '\r', '\n'});
    platform.dialogs.expectFile(path.string());
    platform.dialogs.expect(okBox("Bo Scores", "Level * Turns * Icons In * Saves * Points\none\ntwo"));
    menuCommand(game, "scropen");

    platform.dialogs.expectFile("");
    menuCommand(game, "scropen");
}

} // namespace
} // namespace sw
