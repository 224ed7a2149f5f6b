/*
 * Checks the board window's rules against the game state, through the BoardWindowTest fixture:
 * scaling and letterboxing on resize, the visibility reset after a resize, the welcome box, hover
 * and release texts, switches and check marks, shortcuts, the exit and close questions, the save
 * notice, the remembered size, the guru's editor and the angel die. Most tests edit the Game
 * through window.game(), call g.changed() so the window redraws, and then read back scene items or
 * window grabs. Expected boxes are queued on platform.dialogs before the action that raises them,
 * in the order they appear. The fixture's TearDown reports any mismatch. WindowExitTest builds its
 * own Session because it has to run the event loop and leave it.
 */
#include "core/queries.h"
#include "core/state_vars.h"
#include "core/whole_file.h"
#include "play/input.h"
#include "scoring/levels.h"
#include "scoring/start_file.h"
#include "support/boxes.h"
#include "ui/data_paths.h"
#include "ui/session.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <string>

namespace sw::ui {
namespace {

using test::ExpectedBox;
using test::okBox;
using test::yesNoBox;

// Where the controls of the window stand on the screen, and a label's font size.
struct Placed {
    // Viewport rectangles keyed by a readable name, which also labels each failure message.
    std::map<std::string, QRectF> rects;
    // Label4's font in pixels at the view's scale. It stays 0 until placed fills it.
    int font = 0;
};

class WindowRulesTest : public BoardWindowTest {
  protected:
    // Processes pending events first, so that a resize made just before has reached the view. It
    // then maps seven design rectangles through the current viewport transform.
    Placed placed() {
        QCoreApplication::processEvents();
        const BoardView& view = window.view();
        Placed p;
        auto put = [&](const std::string& name, const QRectF& design) {
            p.rects[name] = view.viewportTransform().mapRect(design);
        };
        put("die", layout::die());
        put("icon 2", layout::icon(2));
        put("space 20", layout::spaceRect(20));
        put("face card 1", layout::faceCard(1));
        put("deck card", layout::deckCard());
        put("CUT DECK", layout::button("shuffle"));
        put("Label4", layout::label(4)->rect);
        // Measured with view.transform(), the view's own matrix, which leaves out the scroll
        // offset that viewportTransform adds.
        p.font = window.scene().labelItem(4)->fontPixels(view.transform());
        return p;
    }
    QPoint onView(QPointF scene) { return window.view().mapFromScene(scene); }
    // A point of the board picture with no space on it.
    QPointF emptyBoard() { return layout::board().topLeft() + QPointF(900, 4000); }
    // The pointer crosses the bare board.
    void crossBoard() {
        // Three moves over bare board. The first is the movement the welcome test waits for.
        for (const QPointF step : {QPointF(0, 0), QPointF(300, 300), QPointF(600, 0)})
            QTest::mouseMove(window.view().viewport(), onView(emptyBoard() + step));
    }
};

// The board keeps its proportions in a window of any shape: every control and the fonts scale by
// one factor, set by the tighter side, and the board is centred in the room left over. Resizing
// back restores the first picture exactly.
TEST_F(WindowRulesTest, AWindowOfOtherProportionsLetterboxesTheBoardAndResizingBackRestoresIt) {
    // Taken at the fixture's size. Each pass of the loop compares against it, and the closing
    // steps check that going back to this size reproduces it exactly.
    const Placed before = placed();
    const QSize full = window.size();
    // Half and double the width at the same height. When the width is halved, the width limits the
    // scale and the board is centred down. When it is doubled, the height limits it and the board
    // is centred across.
    for (const QSize size :
         {QSize(full.width() / 2, full.height()), QSize(full.width() * 2, full.height())}) {
        window.resize(size);
        const Placed now = placed();
        const QSize room = window.view().viewport()->size();
        const QRectF board = window.view().viewportTransform().mapRect(
            QRectF(0, 0, layout::designWidth, layout::designHeight));
        // The scale the view applies, read from the board's drawn width.
        const double k = board.width() / layout::designWidth;
        EXPECT_NEAR(board.height() / layout::designHeight, k, 1e-9) << "the board is stretched";
        // The scale must equal the smaller of the two fits, so the whole board stays inside the
        // viewport.
        EXPECT_NEAR(k, std::min(room.width() / layout::designWidth, room.height() / layout::designHeight),
                    1e-9);
        EXPECT_NEAR(board.left(), (room.width() - board.width()) / 2, 1.0) << "not centred across";
        EXPECT_NEAR(board.top(), (room.height() - board.height()) / 2, 1.0) << "not centred down";
        // The die's drawn width over its design width gives the starting scale, so ratio is the
        // change since then. Every placed rectangle must change by this same ratio, within 0.01
        // px.
        const double ratio = k / (before.rects.at("die").width() / layout::die().width());
        for (const auto& [name, r] : before.rects) {
            const QRectF& h = now.rects.at(name);
            EXPECT_NEAR(h.width(), r.width() * ratio, 0.01) << name;
            EXPECT_NEAR(h.height(), r.height() * ratio, 0.01) << name;
        }
        // Font sizes are whole pixels, so the comparison allows one pixel.
        EXPECT_NEAR(now.font, before.font * ratio, 1.0) << "fonts follow the scale";
    }
    window.resize(full);
    const Placed back = placed();
    // Exact equality: the transform after resizing back must be the one the test started with.
    for (const auto& [name, r] : before.rects) EXPECT_EQ(back.rects.at(name), r) << name;
    EXPECT_EQ(back.font, before.font);
}

// The window draws every control where the engine's resize rule places it, and a label's font in
// the size the rule gives.
TEST_F(WindowRulesTest, EveryControlStandsWhereTheResizeRulePlacesIt) {
    const QSize full = window.size();
    for (const QSize size :
         {full, QSize(full.width() / 2, full.height()), QSize(full.width() * 2, full.height())}) {
        window.resize(size);
        QCoreApplication::processEvents();
        const BoardView& view = window.view();
        const QSize room = view.viewport()->size();
        // The layout rule gets the viewport's size rather than the window's, because the board
        // fills the view's room. Positions may differ by a pixel of centring round-off, sizes only
        // by 0.01.
        for (const auto& p : sw::layout::namedPlaces()) {
            const QRectF drawn = view.viewportTransform().mapRect(layout::toQt(p.rect));
            const QRectF rule = layout::toQt(sw::layout::placed(p.rect, room.width(), room.height()));
            EXPECT_NEAR(drawn.left(), rule.left(), 1.0) << p.name;
            EXPECT_NEAR(drawn.top(), rule.top(), 1.0) << p.name;
            EXPECT_NEAR(drawn.width(), rule.width(), 0.01) << p.name;
            EXPECT_NEAR(drawn.height(), rule.height(), 0.01) << p.name;
        }
        // The font must match the rule's pixel size for Label4's points at the scale the room
        // gives.
        EXPECT_EQ(window.scene().labelItem(4)->fontPixels(view.transform()),
                  sw::layout::fontPixels(sw::layout::label(4)->points,
                                         sw::layout::scaleFor(room.width(), room.height())));
    }
}

// Each resize ends in the visibility reset: only occupied spaces stay, the dead universe's notice
// goes, the connection labels follow the board's part in a networked game.
TEST_F(WindowRulesTest, EveryResizeResetsWhatTheWindowShows) {
    Game& g = window.game();
    // Space 26 is put in view holding only the vacated picture, so the reset has a space to hide.
    setInView(g, 26, true);
    setFigure(g, 26, Picture::vacated());
    setImaginarySpacetime(g, true);
    g.changed();
    // A connected socket with the game as guest, so the connection labels must survive the reset.
    platform.socket.setState(SocketState::Connected);
    g.net.role = NetRole::Guest;
    // Checked before the resize, so the later check proves the resize hid it.
    EXPECT_TRUE(window.scene().labelItem(24)->isVisible());
    screenshot(QStringLiteral("board-dead-universe.png"));
    // Any change of size will do. Forty pixels narrower is enough to raise a resize.
    window.resize(window.width() - 40, window.height());
    // The resize reaches the window as an event of its own, later on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.scene().labelItem(24)->isVisible(); }, 5000));
    EXPECT_FALSE(window.scene().spaceItem(26)->shown());
    EXPECT_FALSE(window.scene().labelItem(24)->isVisible());
    EXPECT_FALSE(window.scene().deadUniverseItem()->shown());
    // Both connection labels stay visible after the reset while the socket is connected and the
    // game is a guest.
    EXPECT_TRUE(g.display.lblConnected.visible);
    EXPECT_TRUE(g.display.lblhosting.visible);
}

TEST_F(WindowRulesTest, TheWelcomeBoxShowsOnceAtTheFirstMovementOverTheBoard) {
    Game& g = window.game();
    // Undoes the fixture, which clears welcomePending so other tests can move the pointer freely.
    g.welcomePending = true;
    // The welcome, then the card area's refresh, which tells the game's difficulty.
    auto expectWelcome = [this] {
        platform.dialogs.expect(
            ExpectedBox{"RULES", {}, Buttons::OK, Answer::OK, BoxIcon::Information, Answer::OK});
        platform.dialogs.expect(
            ExpectedBox{"DIFFICULTY LEVEL: CARDSOFF AND JUMPON", {}, {}, {}, {}, Answer::OK});
        platform.dialogs.expect(ExpectedBox{"INFALLIBILITY DECREE", {}, {}, {}, {}, Answer::OK});
    };
    // The welcome and the two boxes that follow it.
    expectWelcome();
    crossBoard();
    // A second crossing raises nothing because welcomePending is now false, so the transcript
    // stays at 3.
    crossBoard();
    EXPECT_FALSE(g.welcomePending);
    EXPECT_EQ(platform.dialogs.transcript().size(), 3u);

    expectWelcome();
    // The menu entry shows the same three boxes again, whatever welcomePending says, so the count
    // reaches 6.
    window.menuAction("mnuintro")->trigger();
    EXPECT_EQ(platform.dialogs.transcript().size(), 6u);
}

TEST_F(WindowRulesTest, WhileADrawIsRequiredTheHoverShowsMustAndDraw) {
    Game& g = window.game();
    // In the DeckCut phase, hovering over bare board writes MUST into Label15 and DRAW into
    // Label14.
    g.turnPhase = TurnPhase::DeckCut;
    crossBoard();
    EXPECT_EQ(window.scene().labelItem(14)->text(), QStringLiteral("DRAW"));
    EXPECT_EQ(window.scene().labelItem(15)->text(), QStringLiteral("MUST"));
}

TEST_F(WindowRulesTest, ReleasingTheMouseOverTheBackgroundNamesTheRaisedCardsIcon) {
    Game& g = window.game();
    // With servedPlayer 2, the release over bare ground names KING in Label26.
    g.servedPlayer = 2;
    drawTurnMarks(g);
    g.changed();
    const QPoint bare = onView(layout::statusArea().bottomLeft() + QPointF(5000, -40));
    QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {}, bare);
    EXPECT_EQ(window.scene().labelItem(26)->text(), QStringLiteral("KING"));
    // The served player changes, but the click lands on the die, so Label26 must keep its old
    // name.
    g.servedPlayer = 1;
    drawTurnMarks(g);
    QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {}, onView(layout::die().center()));
    EXPECT_EQ(window.scene().labelItem(26)->text(), QStringLiteral("KING")) << "the die is no background";
}

// The button shows the switch; the menu entry flips it behind the button's back.
TEST_F(WindowRulesTest, TheMusicButtonFlipsTheSwitchAndTheWindowKnowsItsSoundFolder) {
    const ButtonItem* button = window.scene().buttonItem("Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->enabled());
    // The button starts as MUSIC OFF with musicOn false. After a click, musicOn is true and the
    // text reads MUSIC ON.
    EXPECT_EQ(button->text(), QStringLiteral("MUSIC OFF"));
    QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {},
                      onView(layout::button("Command1").center()));
    EXPECT_TRUE(window.game().musicOn);
    EXPECT_EQ(button->text(), QStringLiteral("MUSIC ON"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("THIS BUTTON TURNS MUSIC OFF! "));
    // The menu entry clears musicOn but leaves the button's text as it was.
    window.menuAction("mnumusic")->trigger();
    EXPECT_FALSE(window.game().musicOn);
    EXPECT_EQ(button->text(), QStringLiteral("MUSIC ON"));
    EXPECT_FALSE(window.game().soundFolder.empty());
    // The game must hold the same sound folder path the window uses.
    EXPECT_EQ(window.game().soundFolder, soundFolder().toStdString());
}

TEST_F(WindowRulesTest, TheFirstActivationIsMarked) {
    QApplication::setActiveWindow(&window);
    // Activation is processed later, so the test waits up to a second for the flag.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.game().activated; }, 1000));
}

// Every named value of the game, as text.
std::map<std::string, std::string> everything(const Game& g) {
    std::map<std::string, std::string> values;
    for (const auto& [name, var] : stateVars()) values[name] = var.get(g);
    return values;
}

TEST_F(WindowRulesTest, ExitAnsweredNoLeavesTheGameUntouched) {
    Game& g = window.game();
    // Player 1 holds the turn on space 20 in the DeckCut phase, giving a mid-turn state that a No
    // must leave as it is.
    g.players[1].orderPos = 1;
    g.turnSlot = 1;
    g.players[1].position = 20;
    setInView(g, 20, true);
    setFigure(g, 20, Picture::icon(1, 3));
    g.turnOwner = 1;
    drawTurnMarks(g);
    g.turnPhase = TurnPhase::DeckCut;
    g.changed();
    const auto before = everything(g);
    const QImage shotBefore = window.grab().toImage();
    platform.dialogs.expect(
        ExpectedBox{"EXIT STRATEGY", {}, Buttons::YesNo, Answer::No, BoxIcon::None, Answer::No});
    window.menuAction("mnuexit")->trigger();
    EXPECT_EQ(everything(g), before);
    EXPECT_TRUE(window.isVisible());
    // The pixels must match as well, so the question box leaves nothing drawn behind it.
    EXPECT_EQ(window.grab().toImage(), shotBefore);
}

// EXIT answered Yes ends the program at once, without the closing questions, but a score listed
// during the game is kept: start.dat holds it afterwards.
TEST(WindowExitTest, ExitAnsweredYesEndsTheProgramAndKeepsTheHighScores) {
    test::Platform platform;
    Session session(platform.ports());
    session.start();
    session.startWindow().startAction()->trigger();
    BoardWindow* board = session.boardWindow();
    ASSERT_NE(board, nullptr);
    // An empty table, so Alice's 807 lands in the first slot.
    board->game().highScores = HighScoreTable{};
    board->game().level.karmicSynergy = 807;
    // mnuadd asks for a name, then shows the table with Alice's score.
    platform.dialogs.expectInput({"ENTER YOUR NAME", "PLAYER NAME", {}, "Alice"});
    platform.dialogs.expect(okBox("HIGH SCORES", "Alice 807\n"));
    board->menuAction("mnuadd")->trigger();
    const auto startFile = std::filesystem::path(board->game().userDataFolder) / "start.dat";
    // Removed, so that finding the file afterwards proves the exit wrote it.
    std::filesystem::remove(startFile);
    // Set true, so that finding it false afterwards shows the closing steps ran.
    platform.sound.playing = true;
    platform.dialogs.expect(
        ExpectedBox{"EXIT STRATEGY", {}, Buttons::YesNo, Answer::No, BoxIcon::None, Answer::Yes});
    bool quit = false;
    // Queued with a zero delay, so the trigger runs inside the event loop started below.
    QTimer::singleShot(0, board, [board] { board->menuAction("mnuexit")->trigger(); });
    // A safety exit with code 1 after two seconds. A hung exit then fails the test instead of
    // blocking it.
    QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
    quit = QCoreApplication::exec() == 0;
    EXPECT_TRUE(quit) << "the event loop was not left";
    session.endProgram();
    board->close();
    EXPECT_TRUE(platform.sound.playing) << "the closing steps ran";
    // No fixture exists here, so dialog failures are reported by hand.
    for (const auto& f : platform.dialogs.failures()) ADD_FAILURE() << f;
    // Reads at most 4096 bytes. A missing file yields an empty result.
    const auto bytes = readFileWhole(startFile, 4096);
    ASSERT_TRUE(bytes) << "start.dat was not written";
    const auto table = decodeStartFile(*bytes);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->nameSlots[0], TypedValue::text("Alice"));
    EXPECT_EQ(table->scoreSlots[0], TypedValue::int32(807));
}

// Closing the window in the middle of a game offers to save it; Cancel keeps the window open.
TEST_F(WindowRulesTest, ClosingTheWindowDuringAGameOffersToSaveIt) {
    Game& g = window.game();
    // An order position and a turn slot mark a game as in progress, which makes closing ask the
    // WARNING question.
    g.players[1].orderPos = 1;
    g.turnSlot = 1;
    platform.dialogs.expect(
        ExpectedBox{"WARNING", {}, Buttons::YesNoCancel, Answer::No, BoxIcon::None, Answer::Cancel});
    // Cancel refuses the close, so close() returns false and the window stays open.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    platform.dialogs.expect(
        ExpectedBox{"WARNING", {}, Buttons::YesNoCancel, Answer::No, BoxIcon::None, Answer::No});
    // No lets the close go ahead without saving.
    EXPECT_TRUE(window.close());
}

// The ON/OFF entries show their switch with a check mark, whoever changed it.
TEST_F(WindowRulesTest, OnOffEntriesShowTheirSwitchesWithCheckMarks) {
    Game& g = window.game();
    QAction* battle = window.menuAction(QStringLiteral("mnubattle"));
    ASSERT_TRUE(battle->isCheckable());
    // Battle starts checked. Each trigger flips both battleOn and the check mark.
    EXPECT_TRUE(battle->isChecked());
    battle->trigger();
    EXPECT_EQ(g.event.battleOn, 0);
    EXPECT_FALSE(battle->isChecked());
    battle->trigger();
    EXPECT_TRUE(battle->isChecked());
    for (const char* name : {"mnumusic", "mnuoff", "mnucdsonoff", "mnujonly", "mnusuper", "mnuques"})
        EXPECT_TRUE(window.menuAction(QString::fromLatin1(name))->isCheckable()) << name;
    EXPECT_FALSE(window.menuAction(QStringLiteral("mnumusic"))->isChecked()) << "music starts off";
    EXPECT_TRUE(window.menuAction(QStringLiteral("mnuoff"))->isChecked()) << "entropy starts on";
    // The switch is set in the game directly, not through the menu. The check mark must still
    // follow after changed().
    g.cardsOn = 1;
    g.changed();
    EXPECT_TRUE(window.menuAction(QStringLiteral("mnucdsonoff"))->isChecked());
}

// The desktop's keys stand beside the game's own: F1 the rules, Ctrl+S, Ctrl+N, Ctrl+Q; Space and
// Enter click the die only while it waits for a click.
TEST_F(WindowRulesTest, DesktopKeysAndSpaceOrEnterOnTheDie) {
    const auto keys = [this](const char* name) {
        return window.menuAction(QString::fromLatin1(name))->shortcuts();
    };
    EXPECT_TRUE(keys("mnuweb").contains(QKeySequence(Qt::Key_F1)));
    EXPECT_TRUE(keys("mnusave").contains(QKeySequence(QStringLiteral("Ctrl+S"))));
    EXPECT_TRUE(keys("mnuexit").contains(QKeySequence(QStringLiteral("Ctrl+Q"))));
    // Ctrl+R stays first in the list, with Ctrl+N added beside it.
    EXPECT_EQ(keys("mnurestart").value(0), QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_TRUE(keys("mnurestart").contains(QKeySequence(QStringLiteral("Ctrl+N"))));
    EXPECT_EQ(keys("mnuoff"), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+O"))});
    // Every key belongs to one entry only.
    QList<QKeySequence> all;
    // Walks every action the window owns. A key that is already collected fails.
    for (QAction* a : window.findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts()) {
            EXPECT_FALSE(all.contains(k)) << k.toString().toStdString();
            all << k;
        }
    ASSERT_NE(window.menuAction(QStringLiteral("mnuabout")), nullptr);

    Game& g = window.game();
    window.view().setFocus();
    // Each roll takes one queued random value. The log shows 0.5 as a 4, and 0.9 below as a 6.
    platform.random.push(0.5);
    QTest::keyClick(window.view().viewport(), Qt::Key_Space);
    EXPECT_EQ(g.rollLog, "*PLAYER-1 ROLLED 4") << "Space clicks the waiting die";
    // Hiding Label6 marks the die as waiting for no click, so Return then adds nothing to the log.
    g.display.Label[6].visible = false;
    g.changed();
    QTest::keyClick(window.view().viewport(), Qt::Key_Return);
    EXPECT_EQ(g.rollLog, "*PLAYER-1 ROLLED 4") << "a die that waits for no click stays";
    g.display.Label[6].visible = true;
    g.changed();
    platform.random.push(0.9);
    // The keypad's Enter counts like Return.
    QTest::keyClick(window.view().viewport(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(g.rollLog, "*PLAYER-1 ROLLED 4*PLAYER-1 ROLLED 6");
}

// A save written whole is told at the foot of the board for a moment.
TEST_F(WindowRulesTest, ASaveWrittenIsToldAtTheFootOfTheBoard) {
    Game& g = window.game();
    EXPECT_FALSE(window.notice().isVisible());
    // A higher write count together with a path makes the window show the notice.
    ++g.save.savesWritten;
    g.save.savedTo = "/home/ann/games/game.dat";
    g.changed();
    EXPECT_TRUE(window.notice().isVisible());
    EXPECT_EQ(window.notice().text(), QStringLiteral("GAME SAVED IN /home/ann/games/game.dat"));
    EXPECT_TRUE(window.view().viewport()->rect().contains(window.notice().geometry()));
    screenshot(QStringLiteral("board-saved.png"));
    // Shrinking the window must move the notice along, keeping it inside the viewport.
    window.resize(480, 560);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.view().viewport()->rect().contains(window.notice().geometry())) << "left behind";
    // The notice hides itself. The test waits up to eight seconds for that.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.notice().isVisible(); }, 8000)) << "the note stays";
}

// The window opens where and as large as it was left.
TEST_F(WindowRulesTest, TheWindowOpensWhereItWasLeft) {
    window.resize(640, 700);
    // Closing stores the size through the platform's ports, which the second window then reads.
    ASSERT_TRUE(window.close());
    BoardWindow again(platform.ports());
    EXPECT_EQ(again.size(), QSize(640, 700));
}

// The guru's editor floats over the board: what is typed reaches the game, CHANGE takes it.
TEST_F(WindowRulesTest, TheGuruEditorShowsTheTextTakesTypingAndChangesTheQuestion) {
    Game& g = window.game();
    const QGraphicsItem* panel = window.scene().guruEditorItem();
    EXPECT_FALSE(panel->isVisible());
    // A question edit for number 1. Frame1 visible is what shows the floating panel.
    g.event.editMode = 1; // a question
    g.event.editNumber = 1;
    g.display.Frame1.visible = true;
    g.display.Text1.text = g.display.Text2.text = "DO QUARKS";
    g.changed();
    EXPECT_TRUE(panel->isVisible());
    QPlainTextEdit* box = window.scene().guruEditorBox();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("DO QUARKS"));
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, " spin");
    // Typing goes straight into the game's Text1.
    EXPECT_EQ(g.display.Text1.text, "DO QUARKS spin");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("DO QUARKS spin")) << "the typing stays in the box";

    // The boxes CHANGE raises, in order, each answered so the preview ends.
    platform.dialogs.expect(
        okBox("PRESS OKAY TO PREVIEW QUESTIONS", "QUESTION 1 CHANGED", BoxIcon::Exclamation));
    platform.dialogs.expect(
        yesNoBox("PRESS YES TO CONTINUE PREVIEW", "1  DO QUARKS SPIN?", Answer::No, Answer::No));
    platform.dialogs.expect(yesNoBox("CHANGE QUESTION", "DO YOU WANT TO CHANGE QUESTION 1", Answer::No));
    platform.dialogs.expect(yesNoBox("CHANGE QUESTION", "DO YOU WANT TO PREVIEW AGAIN ", Answer::No));
    ASSERT_TRUE(window.scene().guruEditorButton(0)->enabled());
    QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {},
                      onView(layout::guruEditorPart("Command2").center()));
    // The stored question gains a leading space and the typed text in capitals, as the preview
    // shows it.
    EXPECT_EQ(g.event.guruQuestions[1], " DO QUARKS SPIN?");
    EXPECT_FALSE(panel->isVisible());
}

// The fallen angel's die is drawn in its corner while the engine shows it, and nothing is left of it after.
TEST_F(WindowRulesTest, TheAngelDieIsDrawnOnlyWhileTheAngelShowsIt) {
    Game& g = window.game();
    // Mapped once. The window's size does not change during this test.
    const QRect area = onScreen(layout::angelDie());
    const QImage hidden = screenshot("angel-die-hidden.png");
    g.display.Image4.visible = true;
    g.display.Image4.picture = Picture::dieFace(3);
    g.changed();
    const QImage shown = screenshot("angel-die.png");
    // The die has to change more than a quarter of its area.
    EXPECT_GT(changedPixels(hidden, shown, area), area.width() * area.height() / 4);
    g.display.Image4.visible = false;
    g.changed();
    // Hiding must restore every pixel of the area. This grab saves over the first hidden-die file.
    EXPECT_EQ(changedPixels(hidden, screenshot("angel-die-hidden.png"), area), 0);
}

} // namespace
} // namespace sw::ui
