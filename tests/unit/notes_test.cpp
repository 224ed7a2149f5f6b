/*
 * Tests how notes, strategy and help texts are read and shown. splitTextItems cuts text into
 * items. NotesTest points the game at a temporary help folder, so each test writes only the files
 * it needs. Each test then drives the spaces' notes, the strategy menu and the viewer buttons
 * through the fake platform. Every box a test expects must be queued before the call that shows
 * it, in the order it appears. game.qc holds the name of the file read last, and the fake viewer
 * records the caption and text it was given. One test reads the help folder shipped with the game
 * instead of the temporary one.
 */
#include "core/help_window.h"
#include "core/notes.h"
#include "core/text_items.h"
#include "support/boxes.h"
#include "support/temp_folder.h"
#include "turn_fixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace sw {
namespace {

using test::okBox;
using test::yesNoBox;

// Traced cases: padding round an item is trimmed, and "\r\n" ends a line like "\n". A quoted item
// keeps its commas and line ends, and a "\r\n" inside quotes comes out as "\n". Text after a
// closing quote is dropped up to the next comma. An unclosed quote runs to the end of the text.
// Blank lines give no items, and empty text gives an empty list.
TEST(TextItems, ItemsEndAtCommasAndLineEndsUnlessQuoted) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"one,two\nthree", {"one", "two", "three"}},
        {"  padded  , next\r\nlast\r\n", {"padded", "next", "last"}},
        {"\"a, b\",\"c\"\n", {"a, b", "c"}},
        {"\"first line\r\nsecond line\"\nafter", {"first line\nsecond line", "after"}},
        {"\n\n  \nalone\n\n", {"alone"}},
        {"\"kept\" dropped,next", {"kept", "next"}},
        {"\"never closed, to the end", {"never closed, to the end"}},
        {"", {}},
    };
    // Streaming the text names the failing case in the report.
    for (const auto& [text, items] : cases) EXPECT_EQ(splitTextItems(text), items) << text;
}

// A game with its own help folder holding the notes files a test writes.
class NotesTest : public test::TurnTest {
  protected:
    // The folder is given as text ending in a slash, the form the game is handed here.
    NotesTest() { game.helpFolder = folder.path().string() + "/"; }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode keeps "\r\n" as written, so the line-end cases reach the reader unchanged.
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the game reads it.
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }
    // Queues the two boxes a note shows, in their order. First comes an OK box with the space's
    // title and its built-in note from guruAnswers. Then comes the question whether to read the
    // notes file, answered with read.
    void expectNote(const std::string& title, int space, Answer read) {
        platform.dialogs.expect(okBox(title, game.event.guruAnswers[static_cast<std::size_t>(space)]));
        platform.dialogs.expect(yesNoBox(notesQuestionTitle, notesQuestion, read));
    }
    // The box shown whenever the file to read cannot be opened or has no item.
    void expectLost() { platform.dialogs.expect(okBox("FILE SEARCH", "FILE LOST IN HYPERSPACE")); }
    test::TempFolder folder;
    // A reference into the fixture's platform, which is built before this member, so it stays
    // valid for the whole test.
    test::FakeViewer& viewer = platform.viewer;
};

// Every page of the address list, every space's notes and every strategy text the game names is in
// the help folder the game ships with, and has something to show.
TEST(HelpData, EveryPageAndTextTheGameNamesIsThere) {
    // STARWEFT_HELP_DIR is the build's path to the help folder shipped with the game, not the
    // temporary one.
    const std::filesystem::path folder = STARWEFT_HELP_DIR;
    // A missing page gives an empty stream, so the find fails and names the title.
    for (const char* title : helpPageTitles) {
        std::ifstream in(folder / (std::string(title) + ".htm"));
        std::stringstream page;
        page << in.rdbuf();
        EXPECT_NE(page.str().find("<title>" + std::string(title) + "</title>"), std::string::npos) << title;
    }
    std::set<std::string> texts;
    // The set drops names shared by several spaces. Spaces with no file give an empty name and are
    // skipped.
    for (int s = 0; s <= 56; ++s)
        if (const std::string f = spaceNotesFile(s); !f.empty()) texts.insert(f);
    GameState g;
    // Bit 0 is jump, bit 1 is cards and bit 2 is hyper, so all eight mode combinations are tried.
    // A combination naming no file adds nothing.
    for (int mode = 0; mode < 8; ++mode) {
        g.jumpOn = mode & 1;
        g.cardsOn = (mode >> 1) & 1;
        g.hyperOn = (mode >> 2) & 1;
        if (const std::string f = strategyFile(g); !f.empty()) texts.insert(f);
    }
    // Notes and strategy names together. A new name in either function changes this count.
    EXPECT_EQ(texts.size(), 30u);
    for (const std::string& name : texts) {
        TextItemFile file;
        // Each text must open and give at least one item, so that it has something to show.
        ASSERT_TRUE(file.open((folder / name).string())) << name;
        EXPECT_TRUE(file.next()) << name;
    }
}

// The click on a space with nothing rolled reaches the notes; a card space shows nothing.
TEST_F(NotesTest, ClickWithNothingRolledShowsTheSpaceNotes) {
    seat(0, 22, 1);
    seat(1, 5, 2);
    write("intergl1.txt", "\"Between the galaxies, nothing.\"\n");
    giveTurn(1);
    // Space 5 is a card space: no box is queued, so any box shown would fail the test.
    EXPECT_FALSE(pressSpace(game, 5, 1));
    giveTurn(0);
    game.event.guruAnswers[22].clear();
    expectNote("INTERGALACTIC SPACE", 22, Answer::Yes);
    // pressSpace returns false even though the note was shown.
    EXPECT_FALSE(pressSpace(game, 22, 1));
    EXPECT_EQ(game.qc, "intergl1.txt");
    EXPECT_TRUE(viewer.shown);
    // Notes are shown under this caption, and the item is shown without its quotes.
    EXPECT_EQ(viewer.caption, "QUOBB'S FIZZICS");
    EXPECT_EQ(viewer.text(), "Between the galaxies, nothing.");
}

// One title can name different files by space: 4 and 42 share a title, and so do 11 and 34. Spaces
// 2 and 45 have neither a title nor a file.
TEST_F(NotesTest, TitlesAndFilesOfTheSpaces) {
    const std::tuple<int, const char*, const char*> cases[] = {{0, "BIG BANG", "bigb.txt"},
                                                               {4, "ELECTROMAGNETIC FORCE", "emf1.txt"},
                                                               {42, "ELECTROMAGNETIC FORCE", "emf2.txt"},
                                                               {28, "STRONG FORCE", "strgf3.txt"},
                                                               {38, "WEAK FORCE", "weakf4.txt"},
                                                               {16, "HIDDEN DIMENSIONS", "hidmen2.txt"},
                                                               {33, "CURVED SPACETIME", "curspc4.txt"},
                                                               {40, "ANTROPHIC PRINCIPLE", "anthro2.txt"},
                                                               {11, "BLACK HOLE", "blkhole.txt"},
                                                               {34, "BLACK HOLE", "whthole.txt"},
                                                               {50, "WORM HOLE", "wmhole.txt"},
                                                               {43, "INTERGALACTIC SPACE", "intergl2.txt"},
                                                               {2, "", ""},
                                                               {45, "", ""}};
    for (const auto& [space, title, file] : cases) {
        EXPECT_EQ(spaceNoteTitle(space), title) << space;
        EXPECT_EQ(spaceNotesFile(space), file) << space;
    }
    // The built-in notes: one per physics space, none for the intergalactic spaces.
    EXPECT_TRUE(game.event.guruAnswers[4].starts_with("This force holds molecules together and lights up the "
                                                      "universe. All forces are transmitted by\n"));
    // Both electromagnetic spaces show the same built-in note.
    EXPECT_EQ(game.event.guruAnswers[42], game.event.guruAnswers[4]);
    EXPECT_TRUE(game.event.guruAnswers[50].starts_with("WORM HOLE: A tunnel connecting"));
    EXPECT_TRUE(game.event.guruAnswers[22].empty());
    EXPECT_TRUE(game.event.guruAnswers[43].empty());
}

// No stops after the note; a space with neither title nor file offers the text read last; the
// spaces past 50 have no note at all; a missing file or a name that leaves the folder is lost.
TEST_F(NotesTest, AnswersSpacesWithoutTextsAndMissingFiles) {
    // Two items, of which only the first is shown when the file is opened.
    write("bigb.txt", "\"In the beginning\",\"then\"\n");
    // The card and first-minute spaces show nothing at all.
    for (int s : {1, 3, 5, 6, 8, 13, 18, 20, 23, 24, 26, 27, 32, 37, 39, 41}) showSpaceNotes(game, s);
    // None of those spaces showed a box.
    EXPECT_TRUE(platform.dialogs.transcript().empty());
    // Answering No reads nothing: qc stays empty and the viewer stays closed.
    expectNote("BIG BANG", 0, Answer::No);
    showSpaceNotes(game, 0);
    EXPECT_EQ(game.qc, "");
    EXPECT_FALSE(viewer.shown);

    // Space 2 names no file and qc is empty after the No, so Yes ends in the lost box.
    expectNote("", 2, Answer::Yes);
    expectLost();
    showSpaceNotes(game, 2);

    // With a file read last, a space naming no file reads that file again from its first item.
    game.qc = "bigb.txt";
    expectNote("", 30, Answer::Yes);
    showSpaceNotes(game, 30);
    EXPECT_EQ(viewer.text(), "In the beginning");

    // Past space 50 the note box is skipped and only the lost box appears.
    expectLost();
    showSpaceNotes(game, 51);

    // blkhole.txt was never written: the lost box shows, yet qc keeps the name.
    expectNote("BLACK HOLE", 11, Answer::Yes);
    expectLost();
    showSpaceNotes(game, 11);
    EXPECT_EQ(game.qc, "blkhole.txt");

    // A parent path, an absolute path and the folder itself are each refused with the lost box.
    for (const char* outside : {"../bigb.txt", "/etc/hostname", "."}) {
        game.qc = outside;
        expectNote("", 2, Answer::Yes);
        expectLost();
        showSpaceNotes(game, 2);
    }
}

TEST_F(NotesTest, StrategyFollowsTheModes) {
    struct Case {
        int jump, cards, hyper;
        const char* file;
        const char* caption;
    };
    // With hyper on, the file is the same whatever jump and cards are.
    const Case cases[] = {{0, 1, 0, "cardson.txt", "Cards On Strategy"},
                          {1, 0, 0, "jumpon.txt", "Jump On Strategy"},
                          {0, 0, 0, "cardsoff.txt", "Cards Off Strategy"},
                          {1, 0, 1, "hypergame.txt", "HyperCosmic Strategy"},
                          {0, 1, 1, "hypergame.txt", "HyperCosmic Strategy"},
                          {1, 1, 1, "hypergame.txt", "HyperCosmic Strategy"}};
    for (const Case& c : cases) {
        // One quoted item, shown with the caption and " text".
        write(c.file, std::string("\"") + c.caption + " text\"");
        game.jumpOn = c.jump;
        game.cardsOn = c.cards;
        game.hyperOn = c.hyper;
        menuCommand(game, "mnustrategy");
        EXPECT_EQ(game.qc, c.file);
        EXPECT_EQ(viewer.caption, c.caption);
        EXPECT_EQ(viewer.text(), std::string(c.caption) + " text");
    }
    // Jump and cards on without the hypercosmic game name no file: the last one is read again.
    game.jumpOn = game.cardsOn = 1;
    game.hyperOn = 0;
    write("bigb.txt", "\"Big Bang\"");
    game.qc = "bigb.txt";
    viewer.caption = "before";
    menuCommand(game, "mnustrategy");
    EXPECT_EQ(game.qc, "bigb.txt");
    EXPECT_EQ(viewer.text(), "Big Bang");
    EXPECT_EQ(viewer.caption, "before");

    // With the named file gone, qc still takes its name and the lost box shows.
    std::filesystem::remove(folder.path() / "jumpon.txt");
    game.jumpOn = 1;
    game.cardsOn = 0;
    expectLost();
    menuCommand(game, "mnustrategy");
    EXPECT_EQ(game.qc, "jumpon.txt");
}

// NEXT reads on and closes the viewer past the last item; BEGIN after CLOSE has no file name left;
// BEGIN reads the first item again; closing the window forgets the file.
TEST_F(NotesTest, ViewerButtons) {
    // Trace: strategy shows "one"; NEXT shows "two"; BEGIN shows "one"; NEXT shows "two". A
    // further NEXT passes the last item, which closes the viewer and empties qc.
    write("cardsoff.txt", "\"one\",\"two\"\n");
    game.jumpOn = game.cardsOn = game.hyperOn = 0;
    menuCommand(game, "mnustrategy");
    pressViewerButton(game, ViewerButton::Next);
    EXPECT_EQ(viewer.text(), "two");
    pressViewerButton(game, ViewerButton::Begin);
    EXPECT_EQ(viewer.text(), "one");
    pressViewerButton(game, ViewerButton::Next);
    pressViewerButton(game, ViewerButton::Next);
    EXPECT_FALSE(viewer.shown);
    EXPECT_EQ(game.qc, "");

    // BEGIN with qc empty shows FILE NOT FOUND, not the lost box, and leaves the viewer's text
    // alone.
    viewer.shown = true;
    platform.dialogs.expect(okBox("FILE SEARCH", "FILE NOT FOUND"));
    pressViewerButton(game, ViewerButton::Begin);
    EXPECT_TRUE(viewer.shown);
    EXPECT_EQ(viewer.text(), "two");             // the viewer keeps its text
    pressViewerButton(game, ViewerButton::Next); // nothing open: as CLOSE
    EXPECT_FALSE(viewer.shown);

    menuCommand(game, "mnustrategy");
    pressViewerButton(game, ViewerButton::Close);
    EXPECT_FALSE(viewer.shown);
    EXPECT_EQ(game.qc, "");

    menuCommand(game, "mnustrategy");
    // Closing the window, unlike the buttons, is checked to close the open file as well as clear
    // qc.
    closeViewerWindow(game);
    EXPECT_EQ(game.qc, "");
    EXPECT_FALSE(game.viewerFile.isOpen());

    // A file with no item cannot be shown.
    write("cardsoff.txt", "\n\n");
    expectLost();
    menuCommand(game, "mnustrategy");
}

// The consequences and the loss of powers are given whole; the other boxes begin and end as the
// rules have them.
TEST_F(NotesTest, RuleBoxes) {
    // A box with this title whose text is not compared (nullopt), answered OK.
    const auto anyText = [](const char* title) {
        return test::ExpectedBox{title, std::nullopt, Buttons::OK, Answer::OK, BoxIcon::None, Answer::OK};
    };
    platform.dialogs.expect(anyText("HOW TO NAVIGATE"));
    platform.dialogs.expect(anyText("HOW TO NAVIGATE"));
    // Navigation shows two boxes with the same title, so both are queued.
    menuCommand(game, "mnunavigate");
    // The consequences menu shows this box whole, then the bounced penalties.
    platform.dialogs.expect(
        okBox("STARWEFT",
              "0 BIG BANG: Must roll number > 3 to leave!\n"
              "1 BLACK HOLE: Stuck here until you roll same number that stuck you here! \n"
              "1 WHITE HOLE: You will bounce back to where you are!\n"
              "2 EMF: Multiplies top number times bottom number of die\n"
              "3 STRONG FORCE: Must Roll 3 or 6 to move!\n"
              "4 WEAK FORCE: Must move back the difference of top number and bottom number.\n"
              "5 CURVED SPACE: Must follow path of arrows!\n"
              "6 INTERGALACTIC SPACE: Miss the number of turns shown on die!\n"
              "7 HIDDEN DIMENSION: May skip up to ten turns until you roll desired number.\nTo skip click "
              "die again!\n"
              "8 WORM HOLE: Same as intergalactic space except when you leave the worm hole,\n"
              "you may go to the left or right curved space regions\n"
              "9 ANTHROPIC PRINCIPLE: You may move forward or backward, but may not enter first 3 min.!"));
    platform.dialogs.expect(anyText("BOUNCED PENALTIES"));
    menuCommand(game, "mnuconsequeces");
    platform.dialogs.expect(anyText("SPECIAL POWERS"));
    platform.dialogs.expect(okBox("LOSS OF POWERS",
                                  "1 If you land on INTERGALACTIC SPACE or the WORMHOLE\n"
                                  "you will lose POWER 1.\n"
                                  "2 If you land on HIDDEN DIMENSIONS you will lose POWER 2.\n"
                                  "3 If you land on ANTHROPIC PRINCIPLE you will lose POWER 3."));
    menuCommand(game, "mnupowers");
    // Six boxes in order: two navigate boxes, STARWEFT, bounced penalties, special powers, loss of
    // powers.
    const auto& shown = platform.dialogs.transcript();
    ASSERT_EQ(shown.size(), 6u);
    // The transcript holds each box as the quoted title, a space, then the quoted text with line
    // ends written as backslash-n. That is why the starts carry "\\n".
    const std::pair<std::size_t, const char*> starts[] = {
        {0, "\"HOW TO NAVIGATE\" \"Above curved space to move forward, click the mousebutton that would take "
            "you across the\\n"},
        {1, "\"HOW TO NAVIGATE\" \"A card you have drawn allows you to jump to the closest space your card "
            "represents.\\n"},
        {3, "\"BOUNCED PENALTIES\" \"PENALTIES: When a player is bounced to a space by another player the "
            "bounced "
            "player\\ninherits penalties acquired by the bouncer.\\n"},
        {4, "\"SPECIAL POWERS\" \"* If you complete your journey to the first three\\n"}};
    for (const auto& [n, start] : starts) EXPECT_NE(shown[n].find(start), std::string::npos) << shown[n];
    // The second navigation box ends with "See Rules.".
    EXPECT_NE(shown[1].find("\\n See Rules.\""), std::string::npos);
}

} // namespace
} // namespace sw
