/*
 * Unit tests for the end-of-journey ranking box, the closing animation it sets up, the ranking
 * help boxes, and the high-score table. The high-score tests fill the raw name and score slots,
 * rebuild the sorted lists, and then drive the add, list and show menu commands. These commands
 * ask for a name through a queued input dialog and, on a clash, ask a yes-or-no question whose
 * queued answer decides whether a slot is overwritten.
 */
#include "play/input.h"
#include "scoring/high_scores.h"
#include "scoring/rankings.h"
#include "support/boxes.h"
#include "support/fixture.h"

namespace sw {
namespace {

using test::GameTest;
using test::okBox;
using test::yesNoBox;

TEST_F(GameTest, RankingsByLevelGameAndIconsIn) {
    struct Case {
        int entropy, hyper, iconsIn, level;
        const char* title; // nullptr: no box
        const char* text;
    };
    const char* const congratulations =
        "    YOUR JOURNEY IS OVER!!\nBUT NEXT GAME TURN ON ENTROPY\n AND PLAY AGAINST THE UNIVERSE.";
    // The level shown is 7 minus the step. With entropy on, hyper picks the hypercosmic wording,
    // and 0 or 5 icons in give no box; with entropy off, the congratulations box comes whatever
    // the level or icons.
    const Case cases[] = {
        {1, 0, 4, 6, "RANKING", "YOUR RANKING IS COSMIC"},
        {1, 0, 1, 6, "RANKING", "YOUR RANKING IS GRAVITONIC"},
        {1, 0, 3, 4, "RANKING", "YOUR RANKING IS Z-ONIC"},
        {1, 0, 4, 1, "RANKING", "YOUR RANKING IS MOLECULAR"},
        {1, 0, 2, 1, "RANKING", "YOUR RANKING IS UNDETECTABLE"},
        {1, 1, 4, 5, "RANKING", "YOU ARE THE RIGHTHAND OF GOD"},
        {1, 1, 2, 5, "RANKING", "ANGELS PROTECTS YOU"},
        {1, 1, 4, 2, "RANKING", "YOU ARE AN AQUAINTANCE OF GOD"},
        {1, 1, 1, 1, "RANKING", "GOD IS PISSED AT YOU"},
        {1, 0, 0, 6, nullptr, nullptr},
        {1, 0, 5, 3, nullptr, nullptr},
        {1, 1, 0, 3, nullptr, nullptr},
        {0, 0, 4, 6, "CONGRATULATIONS", congratulations},
        {0, 1, 0, 1, "CONGRATULATIONS", congratulations},
    };
    for (const auto& c : cases) {
        game.resetState();
        game.entropyOn = c.entropy;
        game.hyperOn = c.hyper;
        game.level.levelStep = 7 - c.level;
        if (c.title) platform.dialogs.expect(okBox(c.title, c.text));
        showRanking(game, c.iconsIn);
        // The closing show follows every ranking, boxed or not.
        EXPECT_EQ(game.event.animationMode, 1);
        EXPECT_EQ(game.event.animationTune, "BEETHOVN");
    }
}

TEST_F(GameTest, ClosingShowSetUp) {
    game.level.karmicSynergy = 1000000000;
    setUpClosingShow(game);
    // A synergy of one billion, not yet shown, picks the long BACH show with Timer3 running.
    EXPECT_EQ(game.event.animationTune, "BACH");
    EXPECT_EQ((std::array{game.event.animationMode, game.event.holdTime, game.event.animationSteps,
                          game.event.movingPicture}),
              (std::array{1, 10000, 36, 0}));
    EXPECT_TRUE(platform.timers.isEnabled(TimerId::Timer3));

    game.event.billionFlag = 1; // the billion show is shown once
    setUpClosingShow(game);
    EXPECT_EQ(game.event.animationTune, "BEETHOVN");
    EXPECT_EQ(game.event.holdTime, 4000);

    // After the two place calls, mode 3 is kept with the whirl tune, and spaces 25 and 40 are
    // hidden.
    place(1, 25);
    place(2, 40);
    game.event.animationMode = 3;
    setUpClosingShow(game);
    EXPECT_EQ(game.event.animationTune, "whirl");
    EXPECT_EQ(game.event.animationMode, 3);
    EXPECT_FALSE(game.display.space[25].visible);
    EXPECT_FALSE(game.display.space[40].visible);
}

// The ranking help command shows its four boxes, collective and individual for cosmic and then for
// hypercosmic, in the order queued.
TEST_F(GameTest, CosmicRankingHelpShowsFourBoxes) {
    platform.dialogs.expect(
        okBox("COLLECTIVE COSMIC CAPACITY RANKING",
              "Rank your Cosmic Capacity for Taking Chances, Making Choices, and Avoiding\n"
              "consequences.\n"
              "Collective player rankings are COSMIC RANKINGS therefore all four\n"
              " players must complete journey, otherwise see individual player rankings\n"
              "in next window.\n"
              "COSMIC: Completes journey for four players before LEVEL FIVE.\n"
              "GALACTIC: Completes journey for four players before LEVEL FOUR.\n"
              "STELLAR: Completes journey for four players before LEVEL THREE.\n"
              "SOLAR: Completes journey for four players before LEVEL TWO.\n"
              "PLANETARY: Completes journey for four players before LEVEL ONE.\n"
              "MOLECULAR: Completes journey for four players before UNIVERSE DIES."));
    platform.dialogs.expect(
        okBox("INDIVIDUAL COSMIC CAPACITY RANKING",
              "The capacity of the four forces to influence macrocosmic objects measures\n"
              "the ranking of individual players.\n"
              "GRAVITONIC: Completes journey before LEVEL FIVE.\n"
              "PHOTONIC: Completes journey before LEVEL FOUR.\n"
              "Z-ONIC: Completes journey before LEVEL THREE.\n"
              "PIONIC: Completes journey before LEVEL TWO.\n"
              "GLUONIC: Completes journey before LEVEL ONE.\n"
              "UNDETECTABLE INFLUENCE: Completes journey within LEVEL ONE."));
    platform.dialogs.expect(
        okBox("COLLECTIVE HYPERCOSMIC RANKING",
              "HELLO GOD: Completes journey for four players before LEVEL FIVE.\n"
              "YOU ARE THR RIGHTHAND OF GOD: Completes journey for four players before LEVEL FOUR.\n"
              "YOU ARE THR LEFTHAND OF GOD: Completes journey for four players before LEVEL THREE.\n"
              "YOU ARE A CLOSE FRIEND OF GOD: Completes journey for four players before LEVEL TWO.\n"
              "YOU ARE AN AQUAINTANCE OF GOD: Completes journey for four players before LEVEL ONE.\n"
              "YOU ARE AN IMMORTAL: Completes journey for four players before UNIVERSE DIES."));
    platform.dialogs.expect(okBox("INDIVIDUAL HYPERCOSMIC RANKING",
                                  "GOD KNOWS YOUR NAME: Completes journey before LEVEL FIVE.\n"
                                  "ANGELS PROTECT YOU: Completes journey before LEVEL FOUR.\n"
                                  "ANGELS KNOW YOUR NAME: Completes journey before LEVEL THREE.\n"
                                  "DEMONS PROTECT YOU: Completes journey before LEVEL TWO.\n"
                                  "GOD HAS FORSAKEN YOU: Completes journey before LEVEL ONE.\n"
                                  "GOD IS PISSED AT YOU: Completes journey within LEVEL ONE."));
    EXPECT_TRUE(menuCommand(game, "mnuranking"));
}

// Adds helpers that fill the raw slots and read back the sorted lists.
class HighScoreTest : public GameTest {
  protected:
    // Writes the entries into slots 0, 1, 2 and so on in the order given, then rebuilds the sorted
    // lists from the slots.
    void fill(std::initializer_list<std::pair<const char*, int>> entries) {
        std::size_t i = 0;
        for (auto [name, score] : entries) {
            game.highScores.nameSlots[i] = TypedValue::text(name);
            game.highScores.scoreSlots[i] = TypedValue::int32(score);
            ++i;
        }
        rebuildLists(game.highScores);
    }
    // Queues the name prompt with its title and default text, answered with name.
    void enterName(const std::string& name) {
        platform.dialogs.expectInput({"ENTER YOUR NAME", "PLAYER NAME", "Player", name});
    }
    void expectList(const std::string& text) { platform.dialogs.expect(okBox("HIGH SCORES", text)); }
    // Pairs namtable with scrtable entry by entry as "name score", in list order.
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (std::size_t k = 0; k < game.highScores.namtable.size(); ++k)
            out.push_back(slotText(game.highScores.namtable[k]) + " " +
                          slotText(game.highScores.scrtable[k]));
        return out;
    }
    const char* const replace = "ONLY 10 TOP SCORES ALLOWED! DO YOU WANT TO REPLACE LOW SCORE";
    const char* const change = "NAME ALREADY EXIST! DO YOU WANT TO CHANGE ITS SCORE?";
};

TEST_F(HighScoreTest, AFullTableReplacesItsLowestScoreEvenByALowerOne) {
    fill({{"A", 500},
          {"B", 900},
          {"C", 100},
          {"D", 800},
          {"E", 700},
          {"F", 600},
          {"G", 400},
          {"H", 300},
          {"I", 200},
          {"J", 1000}});
    // With ten slots full, the lowest score, C's 100 in slot 2, is the one offered for
    // replacement, even though 50 is lower still.
    game.level.karmicSynergy = 50;
    enterName("NEW");
    platform.dialogs.expect(yesNoBox("REPLACE LOW SCORE", replace, Answer::No));
    menuCommand(game, "mnuadd");
    EXPECT_EQ(slotText(game.highScores.nameSlots[2]), "C");

    enterName("NEW");
    // Answering yes overwrites slot 2, and the list box shows all ten sorted by score, highest
    // first.
    platform.dialogs.expect(yesNoBox("REPLACE LOW SCORE", replace, Answer::Yes));
    expectList("J 1000\nB 900\nD 800\nE 700\nF 600\nA 500\nG 400\nH 300\nI 200\nNEW 50\n");
    menuCommand(game, "mnulstscr");
    EXPECT_EQ(slotText(game.highScores.nameSlots[2]), "NEW");
    EXPECT_EQ(game.highScores.scoreSlots[2], TypedValue::int32(50));
    // After mnulstscr, highScoreSlot is noSlot.
    EXPECT_EQ(game.highScores.highScoreSlot, noSlot);
}

TEST_F(HighScoreTest, AnExistingNameMayChangeItsScoreAlsoToALowerOne) {
    fill({{"A", 500}, {"B", 900}});
    game.level.karmicSynergy = 20;
    // Entering a listed name asks whether to change that entry's score.
    enterName("B");
    platform.dialogs.expect(yesNoBox("CHANGE SCORE", change, Answer::No));
    menuCommand(game, "mnuadd");
    EXPECT_EQ(listed(), (std::vector<std::string>{"B 900", "A 500"}));

    enterName("B");
    platform.dialogs.expect(yesNoBox("CHANGE SCORE", change, Answer::Yes));
    expectList("A 500\nB 20\n");
    menuCommand(game, "mnuadd");
    // The changed entry's slot, 1 for B, is recorded as highScoreSlot.
    EXPECT_EQ(game.highScores.highScoreSlot, 1);
}

TEST_F(HighScoreTest, EqualScoresKeepTheOrderTheyWereListedIn) {
    // A and C tie at 300 and stay in slot order ahead of B.
    fill({{"A", 300}, {"B", 200}, {"C", 300}});
    EXPECT_EQ(listed(), (std::vector<std::string>{"A 300", "C 300", "B 200"}));
    game.level.karmicSynergy = 300;
    enterName("D"); // goes to the first free slot, listed after the earlier 300s
    expectList("A 300\nC 300\nD 300\nB 200\n");
    menuCommand(game, "mnuadd");
    // D took slot 3, the first free one.
    EXPECT_EQ(slotText(game.highScores.nameSlots[3]), "D");
}

TEST_F(HighScoreTest, AnEmptyNameChangesNothing) {
    fill({{"A", 300}});
    // An empty answer adds no entry and shows no list box.
    enterName("");
    menuCommand(game, "mnuadd");
    EXPECT_TRUE(game.highScores.nameSlots[1].isEmpty());
    EXPECT_EQ(listed(), (std::vector<std::string>{"A 300"}));
}

TEST_F(HighScoreTest, ShowDropsEntriesWithoutNameOrScore) {
    game.highScores.scoreSlots[0] = TypedValue::int32(700);
    game.highScores.scoreSlots[1] = TypedValue::int32(400);
    game.highScores.nameSlots[1] = TypedValue::text("Bo");
    game.highScores.nameSlots[2] = TypedValue::text("Cy"); // no score: never listed
    // Slot 0 has a score but no name, and slot 2 a name but no score; both are dropped from the
    // box and from the lists.
    expectList("Bo 400\n");
    menuCommand(game, "mnushohiscore");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Bo 400"}));

    expectList("");
    // An empty table still shows the box, with empty text.
    game.highScores = HighScoreTable{};
    menuCommand(game, "mnushohiscore");
}

} // namespace
} // namespace sw
