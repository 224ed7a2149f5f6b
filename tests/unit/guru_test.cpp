/*
 * Tests for the game guru: which spaces ask a question, how a right answer scores and counts,
 * excuses for a question already asked, the once-a-game rhyme of a space, the panel that edits
 * questions and answers, restoring the built-in texts, and saving and opening them as files.
 * GuruTest puts PRINCE alone in the order of play. Every box and input the code shows is scripted
 * in order on platform.dialogs, so a missing, extra or reordered box fails the test. The random
 * draws that pick questions and excuses are pushed beforehand. GuruFileTest adds a temporary
 * folder of its own for each test.
 */
#include "cards/card_display.h"
#include "core/queries.h"
#include "core/turn_cycle.h"
#include "events/battle.h"
#include "events/guru.h"
#include "events/guru_files.h"
#include "events/guru_menus.h"
#include "play/input.h"
#include "scoring/points.h"
#include "support/boxes.h"
#include "support/fixture.h"

#include <atomic>
#include <filesystem>
#include <fstream>

namespace sw {
namespace {

using test::okBox;
using test::yesNoBox;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* questionTitle = "A QUESTION FROM GAME GURU";
constexpr const char* rhymeTitle = "INTUIFORMATION FROM GAME GURU";
constexpr const char* previewTitle = "PRESS OKAY TO PREVIEW QUESTIONS";
constexpr const char* cancelled = "YOU CANCELED OR RESPONSE WAS INCORRECT";
constexpr const char* numberTitle = " ENTER QUESTION NUMBER OR CANCEL TO PREVIEW";

// The draw that makes the guru pick question q.
double pick(int q) {
    // Returns the middle of the q-th of 42 equal slices. For example, q = 24 gives 23.5 / 42 ≈
    // 0.56, and the guru's draw then picks question 24.
    return (q - 0.5) / 42.0;
}

// PRINCE alone in the order of play, its face-up card marked, standing on a space of the test's.
class GuruTest : public test::GameTest {
  protected:
    // Sets PRINCE up as the first and only player in the order of play, with his journey and turn
    // counters at 1 and the turn slot served to him. drawTurnMarks then shows it.
    GuruTest() {
        Player& p = game.players[0];
        p.orderPos = 1;
        p.journey = 1;
        p.turnsUsed = 1;
        game.journeyState[0] = 1;
        game.turnSlot = 1;
        game.servedPlayer = 0;
        drawTurnMarks(game);
    }
    void stand(int s) {
        // Every space is hidden first, so only the one PRINCE is placed on is in view.
        for (int k = 0; k < spaceCount; ++k) setInView(game, k, false);
        place(0, s);
    }
    void expectQuestion(const std::string& text, Answer a) {
        platform.dialogs.expect(yesNoBox(questionTitle, text, a));
    }
    void expectPreviewEnd() {
        // These are the two closing boxes of a preview, both answered No, so the preview ends
        // without changing anything or starting again.
        platform.dialogs.expect(yesNoBox("CHANGE QUESTION", "DO YOU WANT TO CHANGE QUESTION 1", Answer::No));
        platform.dialogs.expect(yesNoBox("CHANGE QUESTION", "DO YOU WANT TO PREVIEW AGAIN ", Answer::No));
    }
    void expectFirstQuestionPreview(Answer a) {
        // The first box of the question preview shows question 1 after its number.
        platform.dialogs.expect(
            yesNoBox("PRESS YES TO CONTINUE PREVIEW", "1 " + game.event.guruQuestions[1], a));
    }
    EventState& e = game.event;
};

TEST_F(GuruTest, BuiltInQuestionsReadOnAfterTheIconName) {
    for (int q = 1; q <= guruQuestionCount; ++q) {
        const std::string& t = e.guruQuestions[static_cast<std::size_t>(q)];
        ASSERT_FALSE(t.empty()) << q;
        EXPECT_EQ(t[0], ' ') << q;
    }
    EXPECT_EQ(e.guruQuestions[5],
              " DOES THE GENERAL THEORY OF RELATIVITY\nFORWARD THAT MATTER AND ENERGY CURVE "
              "SPACE-TIME? \n");
    EXPECT_EQ(e.guruQuestions[42], " DO 'W' PARTICLES TRANSMIT THE STRONG FORCE?");
}

// Group A asks while the discard stack is away, group B while the deck card is; elsewhere nothing.
TEST_F(GuruTest, AsksOnlyOnTheQuestionSpaces) {
    struct Case {
        int space;
        bool deckShown, stackShown, asked;
    };
    // Spaces 5 and 13 ask with neither card shown. Space 41 asks with the deck card shown and 37
    // with the discard stack shown. The other spaces never ask.
    for (const Case c :
         {Case{5, false, false, true}, Case{41, true, false, true}, Case{5, false, true, false},
          Case{13, false, false, true}, Case{37, false, true, true}, Case{13, true, false, false},
          Case{2, false, false, false}, Case{34, false, false, false}, Case{4, false, false, false}}) {
        SCOPED_TRACE(c.space);
        stand(c.space);
        setDeckCardVisible(game, c.deckShown);
        setDiscardStackVisible(game, c.stackShown);
        platform.random.push(pick(24));
        if (c.asked) expectQuestion("PRINCE DO QUARKS EXHIBIT FOUR POWERFUL CHARGES?", Answer::No);
        askGuruQuestion(game);
        EXPECT_EQ(e.questionNumber, 24);
        // Only a case that asked records its No to question 24 as a correct answer.
        EXPECT_EQ(e.correctAnswers[0].size(), c.asked ? 1u : 0u);
        // The answer lists are cleared so the next case starts from none.
        e.correctAnswers[0].clear();
        e.askedQuestions.clear();
    }
}

TEST_F(GuruTest, NoDrawFromTheBigBangOrAfterDejaVuAndOnlyTheDrawWhenSwitchedOff) {
    stand(0);
    askGuruQuestion(game);
    stand(5);
    game.dejaVu = DejaVu::by(0);
    askGuruQuestion(game);
    EXPECT_EQ(e.questionNumber, 0);
    game.dejaVu = DejaVu::none();
    // With the switch on, this command turns it off.
    menuCommand(game, "mnuques");
    EXPECT_EQ(e.questionSwitch, 0);
    // Switched off he still picks his number (the question-number box offers it), and asks nothing.
    platform.random.push(pick(17));
    askGuruQuestion(game);
    EXPECT_EQ(e.questionNumber, 17);
}

// A right answer counts for the player and scores its next points twice; a wrong one only banks.
TEST_F(GuruTest, RightAndWrongAnswers) {
    struct Case {
        int question;
        Answer answer;
        bool right;
    };
    for (const Case c : {Case{22, Answer::Yes, true}, Case{1, Answer::No, false},
                         Case{23, Answer::Yes, false}, Case{42, Answer::No, true}}) {
        SCOPED_TRACE(c.question);
        stand(6);
        Player& p = game.players[0];
        p.karmicInnergy = 7;
        game.level.omsBank[0] = 0;
        // One earlier right answer, so a right answer here makes two.
        e.correctAnswers[0] = {3};
        e.askedQuestions.clear();
        game.display.Label[8].text.clear();
        platform.random.push(pick(c.question));
        expectQuestion("PRINCE" + e.guruQuestions[static_cast<std::size_t>(c.question)], c.answer);
        askGuruQuestion(game);
        const std::int32_t base = basePoints(game);
        if (c.right) {
            EXPECT_EQ(e.correctAnswers[0], (std::vector<int>{3, c.question}));
            EXPECT_EQ(e.askedQuestions, std::vector<int>{c.question});
            EXPECT_EQ(game.display.Label[8].text, "PRINCE HAS 2 CORRECT ANSWERS");
            // Traced for a right answer on space 6: two correct answers give base × 6 × 2, plus
            // base once more.
            EXPECT_EQ(p.karmicInnergy, base * 6 * 2 + base);
        } else {
            EXPECT_EQ(e.correctAnswers[0], std::vector<int>{3});
            EXPECT_TRUE(e.askedQuestions.empty());
            EXPECT_EQ(game.display.Label[8].text, "");
            EXPECT_EQ(p.karmicInnergy, 7);
        }
        EXPECT_EQ(game.level.omsBank[0], p.karmicInnergy);
        EXPECT_EQ(game.level.guruMultiplier, 1);
    }
}

TEST_F(GuruTest, TenthRightAnswerMultipliesByTenAndStartsTheCountAgain) {
    stand(20);
    // Nine earlier answers, none of them 9, so a right answer to question 9 is the tenth.
    e.correctAnswers[0] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    platform.random.push(pick(9));
    expectQuestion(" PRINCE" + e.guruQuestions[9], Answer::Yes);
    askGuruQuestion(game);
    const std::int32_t base = basePoints(game);
    // The tenth answer empties the list, so counting starts again from zero.
    EXPECT_TRUE(e.correctAnswers[0].empty());
    EXPECT_EQ(e.askedQuestions, std::vector<int>{9});
    EXPECT_EQ(game.display.Label[8].text, "PRINCE HAS 10 CORRECT ANSWERS");
    // On space 20 with ten answers, the expected innergy is base × 20 × 10 + base.
    EXPECT_EQ(game.players[0].karmicInnergy, base * 20 * 10 + base);
    EXPECT_EQ(game.level.guruMultiplier, 1);
    // A tenth answer also starts the animation with its hold time, step count and tune.
    EXPECT_EQ(e.animationMode, 1);
    EXPECT_EQ(e.holdTime, 4000);
    EXPECT_EQ(e.animationSteps, 36);
    EXPECT_EQ(e.animationTune, "BEETHOVN");
    EXPECT_TRUE(platform.timers.isEnabled(TimerId::Timer3)); // the celebration is under way
}

TEST_F(GuruTest, AQuestionAlreadyAnsweredComesAfterAnExcuse) {
    stand(23);
    // Question 11 counts as asked already, so drawing 11 again first brings an excuse.
    e.askedQuestions = {11};
    platform.random.push(pick(11));
    platform.random.push(0.15); // the second excuse
    platform.dialogs.expect(okBox(
        "EXCUSES", "SORRY THERE'S NO QUESTION THIS TIME!\nTHE GAME GURU SAYS HIS DOG ATE THE QUESTION\n",
        BoxIcon::Exclamation));
    expectQuestion(" PRINCE CAN MATTER APPEAR AS WAVE\n              OR PARTICLE?\n", Answer::Yes);
    askGuruQuestion(game);
    // Once the excuse is shown, question 11 is asked again and recorded a second time.
    EXPECT_EQ(e.askedQuestions, (std::vector<int>{11, 11}));
}

TEST_F(GuruTest, SwitchGoesOffEvenAfterTheJourneyRaisedIt) {
    stand(5);
    game.players[0].journey = 3;
    platform.random.push(pick(30));
    expectQuestion("PRINCE DO PHOTONS AND GLUONS TRANSMIT THE SAME FORCE? ", Answer::Yes);
    askGuruQuestion(game);
    EXPECT_EQ(e.questionSwitch, 3);
    menuCommand(game, "mnuques");
    EXPECT_EQ(e.questionSwitch, 0);
    menuCommand(game, "mnuques");
    EXPECT_EQ(e.questionSwitch, 1);
}

// Over a connection the guru asks once for a roll however often he is called, and only where the
// current player is played.
TEST_F(GuruTest, OverAConnectionOnceAndOnlyWhereTheCurrentPlayerIsPlayed) {
    stand(5);
    platform.socket.setState(SocketState::Connected);
    game.netNumber = 1;
    // The owner matches this computer's number, so PRINCE is played here and is asked.
    game.players[0].owner = 1;
    platform.random.push(pick(2));
    expectQuestion("PRINCE" + e.guruQuestions[2], Answer::Yes);
    askGuruQuestion(game);
    // A second call for the same roll uses a draw but shows no box.
    platform.random.push(pick(2));
    askGuruQuestion(game);
    EXPECT_EQ(e.rollQuestioned, 0);
    // PRINCE's owner now differs from this computer's number. No box is expected, and the answer
    // list keeps only question 2.
    game.players[0].owner = 2;
    platform.random.push(pick(2));
    askGuruQuestion(game);
    EXPECT_EQ(e.correctAnswers[0], std::vector<int>{2});
}

// After a move the turn passes and the guru quizzes the player whose turn it now is; a replayed
// turn change waits while a show or a battle runs.
TEST_F(GuruTest, TurnChangeOffersTheQuestion) {
    e.battleOn = 0; // the battle's own tests end it in the guru's question
    stand(9);
    place(1, 26);
    game.players[1].orderPos = 2;
    game.players[1].journey = 1;
    game.journeyState[1] = 1;
    // With advanceTurn set, afterAction passes the turn to PRINCESS and the guru asks her.
    game.advanceTurn = 1;
    platform.random.push(pick(40));
    expectQuestion("PRINCESS DO QUARKS COMPOSE ELECTRONS?", Answer::No);
    afterAction(game);
    EXPECT_EQ(game.turnPlayer, 1);
    EXPECT_EQ(e.correctAnswers[1], std::vector<int>{40});

    // While the battle is switched on, the replayed turn change asks nothing: no box is scripted
    // for it.
    switchBattle(game, true);
    afterRemoteAction(game);
    switchBattle(game, false);
    platform.random.push(pick(40));
    // Question 40 was answered right a moment before, so drawing it again brings an excuse, chosen
    // by the 0.25 draw, before the question.
    platform.dialogs.expect(okBox("EXCUSES",
                                  "SORRY THERE'S NO QUESTION THIS TIME!\nTHE GAME GURU HAS LARYGITIS",
                                  BoxIcon::Exclamation));
    platform.random.push(0.25);
    expectQuestion("PRINCESS DO QUARKS COMPOSE ELECTRONS?", Answer::Yes);
    afterRemoteAction(game);
}

TEST_F(GuruTest, HoverTellsTheRightAnswers) {
    e.correctAnswers[2] = {4, 17};
    // Hovering icon 2 shows that player's count of correct answers, here two.
    hoverIcon(game, 2, true);
    EXPECT_EQ(game.display.Label[8].text, "KING HAS 2 CORRECT ANSWERS");
}

// The rhyme of a space is told once a game, and never to an avatar or in the plain game.
TEST_F(GuruTest, RhymeOncePerSpace) {
    stand(4);
    platform.dialogs.expect(
        okBox(rhymeTitle,
              "PRINCE TAKE A RIDE ON A PHOTON\nENLIGHTEN UP BUT TAKE SOME LUGGAGE\n AND LEAP AHEAD "
              "IN SPACE AND MIND",
              BoxIcon::Information));
    showGuruRhyme(game);
    // The second call shows no box, because space 4 is now marked as told.
    showGuruRhyme(game);
    EXPECT_EQ(game.level.guruHintShown[4], 1);

    stand(41);
    // On space 41 the anthropic player hears no rhyme. Once it is cleared to -1, the rhyme shows
    // and Image28 is raised and bordered with the save hint.
    game.anthropicPlayer = 0;
    showGuruRhyme(game); // the anthropic player hears nothing here
    game.anthropicPlayer = -1;
    platform.dialogs.expect(okBox(rhymeTitle,
                                  "PRINCE    DEJA VU IS WORTH THE COST\nA MEMORY SAVED IS A MEMORY NOT LOST",
                                  BoxIcon::Information));
    showGuruRhyme(game);
    EXPECT_TRUE(game.display.Image28.raised);
    EXPECT_TRUE(game.display.Image28.border);
    EXPECT_EQ(game.display.Image28.hint, "DEJAVU! YOU CAN SAVE YOUR GAME");

    stand(21);
    // On space 21 the anthropic player does hear the rhyme.
    game.anthropicPlayer = 0;
    platform.dialogs.expect(okBox(rhymeTitle,
                                  "PRINCE WHAT GOES FORWARD MUST COME BACK\n       SO SPIN THE WHEEL JACK",
                                  BoxIcon::Information));
    showGuruRhyme(game);

    stand(11);
    game.level.guruHintShown[11] = 1; // the bird in hand sang here
    showGuruRhyme(game);
    stand(34);
    // With PRINCE's journey state at 2, space 34 gives no rhyme. With cards and jump both off it
    // gives none either.
    game.journeyState[0] = 2;
    showGuruRhyme(game);
    game.journeyState[0] = 1;
    game.cardsOn = 0;
    game.jumpOn = 0;
    showGuruRhyme(game);
    stand(5);
    // With jump back on, space 5 still gives no box.
    game.jumpOn = 1;
    showGuruRhyme(game);
    EXPECT_EQ(game.level.guruHintShown[34], 0);
}

TEST_F(GuruTest, ChangingAQuestion) {
    e.questionNumber = 12;
    // The last Yes is expected as the box's default answer, and Yes chooses question editing.
    platform.dialogs.expect(yesNoBox("QUESTIONS AND ANSWERS",
                                     "PRESS YES TO CHANGE QUESTIONS OR NO TO CHANGE ANSWERS", Answer::Yes,
                                     Answer::Yes));
    // The input box is scripted as prompt, title, default and reply. The default 12 comes from the
    // current question number, and the reply " 7 " with spaces still picks question 7.
    platform.dialogs.expectInput(
        {"Questions Numbered 1 to 21 Must have a 'Yes' Answer\nQuestions Numbered 22 to 42 "
         "Must have a 'No' Answer.",
         numberTitle, "12", " 7 "});
    menuCommand(game, "mnutextbox");
    EXPECT_TRUE(game.display.Frame1.visible);
    // The panel opens with question 7 in both text boxes.
    EXPECT_EQ(game.display.Text1.text, e.guruQuestions[7]);
    EXPECT_EQ(game.display.Text2.text, e.guruQuestions[7]);

    // While the panel shows, the command only says so.
    platform.dialogs.expect(okBox(previewTitle, cancelled, BoxIcon::Exclamation));
    menuCommand(game, "mnutextbox");

    // 201 characters are refused as too long, and the panel stays open.
    changeText1(game, std::string(201, 'a'));
    platform.dialogs.expect(okBox("QUESTION", "QUESTION TOO LONG", BoxIcon::Exclamation));
    menuCommand(game, "Command2");
    EXPECT_TRUE(game.display.Frame1.visible);

    changeText1(game, std::string(199, 'a') + "b");
    platform.dialogs.expect(okBox(previewTitle, "QUESTION 7 CHANGED", BoxIcon::Exclamation));
    expectFirstQuestionPreview(Answer::No);
    expectPreviewEnd();
    menuCommand(game, "mnuchgques"); // the review command applies the edit while the panel shows
    EXPECT_EQ(e.guruQuestions[7], " " + std::string(199, 'A') + "B?");
    EXPECT_FALSE(game.display.Frame1.visible);
}

TEST_F(GuruTest, ChangingAnAnswerAndCancelling) {
    // Standing on 11 makes 11 the default number the input box offers.
    stand(11);
    platform.dialogs.expect(yesNoBox("QUESTIONS AND ANSWERS",
                                     "PRESS YES TO CHANGE QUESTIONS OR NO TO CHANGE ANSWERS", Answer::No,
                                     Answer::Yes));
    platform.dialogs.expectInput(
        {"Answers Don't Display on spaces 1,2,3,5,6,8,13,18,20,23,24,26,27,32,37,41,39\n"
         "Answers Display On All Other Spaces 0 to 43.",
         numberTitle, "11", "11"});
    menuCommand(game, "mnutextbox");
    EXPECT_EQ(e.editMode, 2);
    changeText1(game, "a black hole keeps everything");
    platform.dialogs.expect(okBox(previewTitle, "ANSWER 11 CHANGED", BoxIcon::Exclamation));
    platform.dialogs.expect(
        yesNoBox("BIG BANG: PRESS YES TO CONTINUE PREVIEW ", "0 " + e.guruAnswers[0], Answer::No));
    platform.dialogs.expect(yesNoBox("CHANGE QUESTION", "DO YOU WANT TO CHANGE ANSWER 0", Answer::No));
    platform.dialogs.expect(yesNoBox("CHANGE QUESTION", "DO YOU WANT TO PREVIEW AGAIN ", Answer::No));
    menuCommand(game, "Command2");
    // An answer is stored with a leading space but keeps its case, unlike a question.
    EXPECT_EQ(e.guruAnswers[11], " a black hole keeps everything");

    // Numbers outside the table and cancelled boxes change nothing.
    for (const std::string reply : {"44", "", "x1"}) {
        platform.dialogs.expect(yesNoBox("QUESTIONS AND ANSWERS",
                                         "PRESS YES TO CHANGE QUESTIONS OR NO TO CHANGE ANSWERS", Answer::No,
                                         Answer::Yes));
        platform.dialogs.expectInput({std::nullopt, numberTitle, "11", reply});
        platform.dialogs.expect(okBox(previewTitle, cancelled, BoxIcon::Exclamation));
        menuCommand(game, "mnutextbox");
        EXPECT_FALSE(game.display.Frame1.visible);
    }

    // CANCEL closes the panel and previews; an empty text is no change.
    game.display.Frame1.visible = true;
    // The panel is set up by hand as if question 3 were being edited, and then its text is
    // emptied.
    e.editMode = 1;
    e.editNumber = 3;
    changeText1(game, "");
    platform.dialogs.expect(okBox(previewTitle, cancelled, BoxIcon::Exclamation));
    expectFirstQuestionPreview(Answer::No);
    expectPreviewEnd();
    menuCommand(game, "Command2");
    // The empty text leaves question 3 as it was.
    EXPECT_EQ(e.guruQuestions[3], " DO THE 'W' AND 'Z' BOSONS MEDIATE THE WEAK FORCE?\n");
    platform.dialogs.expect(okBox(previewTitle, cancelled, BoxIcon::Exclamation));
    expectFirstQuestionPreview(Answer::No);
    expectPreviewEnd();
    // Command3 cancels the same way: it previews and then closes the panel.
    menuCommand(game, "Command3");
    EXPECT_FALSE(game.display.Frame1.visible);
}

// The answers' preview passes over the spaces whose notes are never shown; a space without a topic
// of its own keeps the one before it.
TEST_F(GuruTest, PreviewOfAnswersAndPreviewingAgain) {
    platform.dialogs.expect(yesNoBox("QUESTIONS AND ANSWERS",
                                     "PRESS YES TO PREVIEW QUESTIONS OR NO TO PREVIEW ANSWERS", Answer::No,
                                     Answer::Yes));
    e.guruAnswers[15] = " WHITE";
    const std::vector<std::pair<int, std::string>> shown{
        {0, "BIG BANG"},          {4, "ELECTROMAGNETIC FORCE"}, {7, "STRONG FORCE"},
        {9, "WEAK FORCE"},        {10, "HIDDEN DIMENSIONS"},    {11, "BLACK HOLE"},
        {12, "CURVED SPACETIME"}, {14, "CURVED SPACETIME"},     {15, "CURVED SPACETIME"}};
    for (const auto& [n, topic] : shown)
        platform.dialogs.expect(yesNoBox(topic + ": PRESS YES TO CONTINUE PREVIEW ",
                                         std::to_string(n) + " " + e.guruAnswers[static_cast<std::size_t>(n)],
                                         n == 15 ? Answer::No : Answer::Yes));
    platform.dialogs.expect(yesNoBox("CHANGE QUESTION", "DO YOU WANT TO CHANGE ANSWER 15", Answer::No));
    // Yes here starts the preview again from space 0.
    platform.dialogs.expect(yesNoBox("CHANGE QUESTION", "DO YOU WANT TO PREVIEW AGAIN ", Answer::Yes));
    platform.dialogs.expect(
        yesNoBox("BIG BANG: PRESS YES TO CONTINUE PREVIEW ", "0 " + e.guruAnswers[0], Answer::No));
    // Yes opens the panel on answer 0, in answer mode.
    platform.dialogs.expect(yesNoBox("CHANGE QUESTION", "DO YOU WANT TO CHANGE ANSWER 0", Answer::Yes));
    menuCommand(game, "mnuchgques");
    EXPECT_TRUE(game.display.Frame1.visible);
    EXPECT_EQ(e.editMode, 2);
    EXPECT_EQ(e.editNumber, 0);
}

TEST_F(GuruTest, RegularQuestionsComeBack) {
    e.guruQuestions[1] = " CHANGED?";
    platform.dialogs.expect(yesNoBox("QUESTIONS AND ANSWERS",
                                     "PRESS YES FOR DEFAULT Q's OR NO FOR DEFAULT A's", Answer::Yes,
                                     Answer::Yes));
    menuCommand(game, "mnuregques");
    EXPECT_EQ(e.guruQuestions[1], " DOES A PHOTON MEDIATE THE ELECTROMAGNETIC FORCE?\n");
}

// The built-in notes come back whole: every edited note, and the empty ones stay empty.
TEST_F(GuruTest, RegularAnswersComeBack) {
    const auto builtIn = e.guruAnswers;
    e.guruAnswers[0] = " CHANGED";
    e.guruAnswers[22] = " NOT EMPTY";
    platform.dialogs.expect(yesNoBox(
        "QUESTIONS AND ANSWERS", "PRESS YES FOR DEFAULT Q's OR NO FOR DEFAULT A's", Answer::No, Answer::Yes));
    menuCommand(game, "mnuregques");
    EXPECT_EQ(e.guruAnswers, builtIn);
}

TEST(GuruFiles, TextsAreLengthAndCharacters) {
    const std::vector<std::string> texts{"AB", ""};
    const auto bytes = encodeGuruTexts(texts);
    ASSERT_TRUE(bytes);
    // Each text is a two-byte length, low byte first, followed by its characters: "AB" gives 2, 0,
    // 'A', 'B', and the empty text gives 0, 0.
    EXPECT_EQ(*bytes, (Bytes{2, 0, 'A', 'B', 0, 0}));
    EXPECT_EQ(decodeGuruTexts(*bytes, 2), texts);
    const std::vector<std::string> tooLong{std::string(65536, 'x')};
    // A length of 65536 does not fit in two bytes, so encoding fails.
    EXPECT_FALSE(encodeGuruTexts(tooLong));
}

// A folder of its own for one test, removed afterwards.
class GuruFileTest : public GuruTest {
  protected:
    GuruFileTest() {
        static std::atomic<int> counter{0};
        // The folder name joins the run's random seed, a counter shared across the process and the
        // test's name, so no two tests share a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("starweft-guru-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  std::to_string(counter++) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Anything left over under the same name is removed before the folder is created fresh.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~GuruFileTest() override {
        // The error_code overload reports failure through the code instead of throwing from the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string at(const std::string& name) const { return (folder / name).string(); }
    void write(const std::string& name, const Bytes& b) const {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    void save(const std::string& name, bool questions) {
        // Saving shows the file box first and then asks whether to save questions or answers.
        platform.dialogs.expectFile(at(name));
        platform.dialogs.expect(yesNoBox("QUESTIONS AND ANSWERS",
                                         "PRESS YES TO SAVE QUESTIONS OR NO TO SAVE ANSWERS",
                                         questions ? Answer::Yes : Answer::No, Answer::Yes));
        menuCommand(game, "mnusavques");
    }
    std::filesystem::path folder;
};

TEST_F(GuruFileTest, SavedTextsOpenAgain) {
    const auto questions = e.guruQuestions;
    e.guruAnswers[50] = " THE WORM HOLE";
    const auto answers = e.guruAnswers;
    save("mine", true);
    save("mine", false);
    // Both saves use the name "mine", and the suffix tells them apart: mineques and mineans.
    ASSERT_TRUE(std::filesystem::exists(folder / "mineques"));
    ASSERT_TRUE(std::filesystem::exists(folder / "mineans"));

    e.guruQuestions[42] = " GONE?";
    e.guruAnswers[50].clear();
    platform.dialogs.expectFile(at("mineques"));
    menuCommand(game, "mnuopnques");
    EXPECT_EQ(e.guruQuestions, questions);
    EXPECT_EQ(game.display.caption.text, "minequesSTARWEFT  ");
    platform.dialogs.expectFile(at("mineans"));
    menuCommand(game, "mnuopnques");
    EXPECT_EQ(e.guruAnswers, answers);

    // A name without either suffix is refused as incorrect.
    platform.dialogs.expectFile(at("mine.txt"));
    platform.dialogs.expect(okBox("ERROR BOX", "INCORRECT FILENAME", BoxIcon::Exclamation));
    menuCommand(game, "mnuopnques");
    // An empty name from the file box stands for a cancel, and nothing is opened or saved.
    platform.dialogs.expectFile("");
    menuCommand(game, "mnuopnques");
    platform.dialogs.expectFile("");
    menuCommand(game, "mnusavques");
}

// A name that is taken is replaced only on Yes; No asks for another name. The file the user
// picked is left alone, and a save that fails says so.
TEST_F(GuruFileTest, TakenNamesAndFailedSaves) {
    write("taken", Bytes{1, 2, 3});
    platform.dialogs.expectFile(at("taken"));
    // No to replacing is followed by another file box. Its empty reply cancels, so no file is
    // written.
    platform.dialogs.expect(yesNoBox("FILE ERASE", "DO YOU WANT TO REPLACE taken!", Answer::No));
    platform.dialogs.expectFile("");
    menuCommand(game, "mnusavques");
    EXPECT_FALSE(std::filesystem::exists(folder / "takenques"));

    platform.dialogs.expectFile(at("taken"));
    platform.dialogs.expect(yesNoBox("FILE ERASE", "DO YOU WANT TO REPLACE taken!", Answer::Yes));
    platform.dialogs.expect(yesNoBox("QUESTIONS AND ANSWERS",
                                     "PRESS YES TO SAVE QUESTIONS OR NO TO SAVE ANSWERS", Answer::Yes,
                                     Answer::Yes));
    menuCommand(game, "mnusavques");
    EXPECT_TRUE(std::filesystem::exists(folder / "takenques"));
    // The texts go to takenques, and the picked file keeps its three bytes.
    EXPECT_EQ(std::filesystem::file_size(folder / "taken"), 3u);

    // The folder does not exist, so the save fails, and the box names the file it tried, setans.
    platform.dialogs.expectFile(at("no such folder/set"));
    platform.dialogs.expect(yesNoBox("QUESTIONS AND ANSWERS",
                                     "PRESS YES TO SAVE QUESTIONS OR NO TO SAVE ANSWERS", Answer::No,
                                     Answer::Yes));
    platform.dialogs.expect(
        okBox("ERROR BOX",
              "THE ANSWERS COULD NOT BE SAVED IN\nsetans"
              "\nTHE FOLDER OR THE FILE WAS NOT FOUND.\nANY FILE SAVED THERE BEFORE IS KEPT AS IT WAS.",
              BoxIcon::Exclamation));
    menuCommand(game, "mnusavques");
}

// A broken or unreadable file is refused with a box and the tables stay as they were.
TEST_F(GuruFileTest, BrokenFilesAreRefused) {
    // Questions 1 to 42 are encoded without index 0, which is the shape a questions file must
    // have.
    Bytes whole = *encodeGuruTexts(std::span(e.guruQuestions).subspan(1));
    Bytes answers = *encodeGuruTexts(std::vector<std::string>(51, " NOTE"));
    Bytes lastTooLong = whole;
    // The high byte of question 42's length: that length now runs past the end.
    lastTooLong[lastTooLong.size() - e.guruQuestions[42].size() - 1] = 0xFF;
    struct Case {
        std::string what;
        Bytes bytes;
    };
    const std::vector<Case> cases{{"empty", {}},
                                  {"one byte short", Bytes(whole.begin(), whole.end() - 1)},
                                  {"a text short", *encodeGuruTexts(std::vector<std::string>(41, " Q?"))},
                                  {"a length past the end", lastTooLong},
                                  {"more than the texts", answers},
                                  {"a stray byte after them", [&] {
                                       Bytes b = whole;
                                       b.push_back(0);
                                       return b;
                                   }()}};
    // Question 1 is changed first, so each refused file can be seen to leave the table exactly as
    // it was.
    e.guruQuestions[1] = " MINE?";
    const auto before = e.guruQuestions;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("brokenques", c.bytes);
        platform.dialogs.expectFile(at("brokenques"));
        platform.dialogs.expect(
            okBox("ERROR BOX", "brokenques\nCOULD NOT BE READ AS 42 QUESTIONS.\nTHE QUESTIONS ARE UNCHANGED.",
                  BoxIcon::Exclamation));
        menuCommand(game, "mnuopnques");
        EXPECT_EQ(e.guruQuestions, before);
    }
    // A file of 42 questions opened as answers falls short of the 51 expected.
    write("brokenans", whole);
    platform.dialogs.expectFile(at("brokenans"));
    platform.dialogs.expect(okBox("ERROR BOX",
                                  "brokenans\nCOULD NOT BE READ AS 51 ANSWERS.\nTHE ANSWERS ARE UNCHANGED.",
                                  BoxIcon::Exclamation));
    menuCommand(game, "mnuopnques");
    // A file that does not exist gets the same refusal as a broken one.
    platform.dialogs.expectFile(at("missingques"));
    platform.dialogs.expect(
        okBox("ERROR BOX", "missingques\nCOULD NOT BE READ AS 42 QUESTIONS.\nTHE QUESTIONS ARE UNCHANGED.",
              BoxIcon::Exclamation));
    menuCommand(game, "mnuopnques");
    EXPECT_EQ(e.guruQuestions, before);
}

} // namespace
} // namespace sw
