/*
 * Drives the board window and the session through Qt events and checks the scene against the
 * game's display model. Drops and presses must reach the rules, and the display model's pictures,
 * hints and labels must appear on the scene items. The menus must be built from the menu table,
 * and New Game must replace the board window in a local game but keep it in a connected one.
 * Dialog boxes are scripted on the platform doubles in the order the game opens them.
 */
#include "core/queries.h"
#include "play/input.h"
#include "support/doubles.h"
#include "ui/board_layout.h"
#include "ui/board_scene.h"
#include "ui/board_window.h"
#include "ui/menu_bar.h"
#include "ui/session.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>

namespace sw::ui {
namespace {

using test::ExpectedBox;
using test::ExpectedInput;

// The Big Bang stays hidden until icon 1 is pressed, which shows it as the drop target. After the
// drop, both the Big Bang space and the icon's own item show Picture::icon(1, 2), and the player
// count label reads 1.
TEST_F(BoardWindowTest, IconDraggedOntoTheBigBangJoinsAndIsDrawnThere) {
    Game& g = window.game();
    const QImage before = screenshot(QStringLiteral("board-start.png"));
    EXPECT_GT(distinctColours(before), 500) << "the board window looks blank";
    EXPECT_GT(distinctColours(before.copy(onScreen(layout::board()))), 500) << "the board is blank";
    EXPECT_FALSE(window.scene().spaceItem(0)->shown());

    ASSERT_TRUE(pressIcon(g, 1));
    EXPECT_TRUE(window.scene().spaceItem(0)->shown()) << "the Big Bang is the drop target";

    // The three boxes are expected in this order: yes to a new player, the name "Ada", then no to
    // the second NEW PLAYER box; the final Answer of each is the reply the script gives.
    platform.dialogs.expect(ExpectedBox{"NEW PLAYER", "ARE YOU A NEW PLAYER?", Buttons::YesNo, Answer::No,
                                        BoxIcon::None, Answer::Yes});
    platform.dialogs.expectInput(ExpectedInput{"ENTER YOUR NAME", "NEW PLAYER NAME", "Player", "Ada"});
    platform.dialogs.expect(
        ExpectedBox{"NEW PLAYER", {}, Buttons::YesNo, Answer::No, BoxIcon::None, Answer::No});
    dropOnSpace(g, 0, {DragSource::Icon, 1});

    const Picture onBigBang = Picture::icon(1, 2);
    EXPECT_EQ(window.scene().spaceItem(0)->picture(), onBigBang);
    EXPECT_TRUE(window.scene().spaceItem(0)->shown());
    EXPECT_EQ(window.scene().iconItem(1)->picture(), onBigBang);
    EXPECT_EQ(window.scene().labelItem(2)->text(), QStringLiteral("1 PLAYERS"));

    const QImage after = screenshot(QStringLiteral("board-icon-entered.png"));
    // More than 200 pixels must change inside the Big Bang's on-screen rectangle, while empty
    // space 20 must not change at all, so the drawing stays confined to the space it belongs to.
    EXPECT_GT(changedPixels(before, after, onScreen(layout::spaceRect(0))), 200)
        << "the icon on the Big Bang is not drawn";
    EXPECT_EQ(changedPixels(before, after, onScreen(layout::spaceRect(20))), 0) << "an empty space changed";
}

// The window draws whatever the display model says a space shows, wherever the space is.
TEST_F(BoardWindowTest, SpacesShowTheIconPicturesTheirControlsHold) {
    Game& g = window.game();
    const QImage before = screenshot(QStringLiteral("board-start.png"));
    // Four icon pictures and one vacated picture, on spaces spread over the board. Each space is
    // made visible and given its picture, and a single changed() then refreshes the scene once.
    const std::array<std::pair<int, Picture>, 5> shown{{{7, Picture::icon(0, 2)},
                                                        {13, Picture::icon(1, 2)},
                                                        {32, Picture::icon(2, 5)},
                                                        {50, Picture::icon(3, 0)},
                                                        {26, Picture::vacated()}}};
    for (const auto& [s, picture] : shown) {
        setInView(g, s, true);
        setFigure(g, s, picture);
    }
    // Raising icon 2 is checked only through the pixels inside the icon's own rectangle.
    g.display.Image1[2].raised = true;
    g.changed();
    const QImage after = screenshot(QStringLiteral("board-icons-on-spaces.png"));
    for (const auto& [s, picture] : shown) {
        EXPECT_EQ(window.scene().spaceItem(s)->picture(), picture);
        EXPECT_GT(changedPixels(before, after, onScreen(layout::spaceRect(s))), 40) << "space " << s;
    }
    EXPECT_GT(changedPixels(before, after, onScreen(layout::icon(2))), 100) << "the raised look is not drawn";
}

// A space's tooltip is its display-model hint. Changing a hint only reaches the tooltip after
// changed() is called.
TEST_F(BoardWindowTest, HintsOfTheDisplayModelAreTheTooltips) {
    Game& g = window.game();
    EXPECT_EQ(window.scene().spaceItem(11)->toolTip().toStdString(), g.display.space[11].hint);
    EXPECT_EQ(window.scene().spaceItem(50)->toolTip(),
              QStringLiteral("WORM HOLE: Miss the # of turn shown on die!"));
    EXPECT_EQ(window.scene().iconItem(0)->toolTip(), QStringLiteral("CLICK AND DRAG TO BIG BANG"));
    EXPECT_EQ(window.scene().dieItem()->toolTip(), QStringLiteral("CLICK DIE TO ROLL!"));
    g.display.space[11].hint = "BLACK HOLE";
    g.changed();
    EXPECT_EQ(window.scene().spaceItem(11)->toolTip(), QStringLiteral("BLACK HOLE"));
}

// What the mouse does: a press on an icon in the players' area picks it up, and the drag may only
// end on a space the game shows.
TEST_F(BoardWindowTest, PressOnAnIconAndDropOnTheBigBangEntersIt) {
    Game& g = window.game();
    QWidget* viewport = window.view().viewport();
    const QPoint onIcon = window.view().mapFromScene(layout::icon(3).center());
    // On a display server the press starts a drag that lasts until the button is let go.
    QTimer::singleShot(50, viewport,
                       [viewport, onIcon] { QTest::mouseRelease(viewport, Qt::LeftButton, {}, onIcon); });
    // The release was queued before the press so that it fires inside the drag loop the press may
    // start. The 80 ms wait lets that loop end before the checks.
    QTest::mousePress(viewport, Qt::LeftButton, {}, onIcon);
    QTest::qWait(80);
    EXPECT_EQ(g.currentPlayer, 3);
    ASSERT_TRUE(window.scene().spaceItem(0)->shown());

    // The scene finds the space under the pointer, as it does for a drag of the platform's.
    QMimeData mime;
    // Builds a scene drag event whose mime data carries the payload under BoardScene::dragFormat
    // at space s's centre. It returns whether the scene accepted it; the payload names a piece and
    // its index, as "Image1 3" is icon 3.
    auto send = [&](QEvent::Type type, int s, const QByteArray& payload) {
        mime.setData(BoardScene::dragFormat, payload);
        QGraphicsSceneDragDropEvent event(type);
        event.setMimeData(&mime);
        event.setScenePos(layout::spaceCentre(s));
        event.setPossibleActions(Qt::MoveAction);
        event.setProposedAction(Qt::MoveAction);
        QCoreApplication::sendEvent(&window.scene(), &event);
        return event.isAccepted();
    };
    // Sends enter and then move, as a real drag does, and reports only the move's acceptance.
    auto over = [&](int s, const QByteArray& payload) {
        send(QEvent::GraphicsSceneDragEnter, s, payload);
        return send(QEvent::GraphicsSceneDragMove, s, payload);
    };
    // Three refusals: a hidden space, icon index 9 beyond the icons, and an unknown piece name.
    EXPECT_FALSE(over(20, "Image1 3")) << "a hidden space takes no drop";
    EXPECT_FALSE(over(0, "Image1 9")) << "no such icon";
    EXPECT_FALSE(over(0, "Image99 3")) << "no such piece";

    // The boxes are scripted before the accepted hover. The player count is still 0 after the
    // hover and 1 after the drop, which shows the hover alone enters no one.
    platform.dialogs.expect(ExpectedBox{"NEW PLAYER", "ARE YOU A NEW PLAYER?", {}, {}, {}, Answer::No});
    platform.dialogs.expect(ExpectedBox{"NEW PLAYER", {}, {}, {}, {}, Answer::Yes});
    ASSERT_TRUE(over(0, "Image1 3"));
    EXPECT_EQ(playersInOrder(g), 0);
    EXPECT_TRUE(send(QEvent::GraphicsSceneDrop, 0, "Image1 3"));
    QTest::qWait(5); // the boxes of a drop open once the drag has ended
    EXPECT_EQ(window.scene().spaceItem(0)->picture(), Picture::icon(3, 2));
    EXPECT_EQ(playersInOrder(g), 1);
    EXPECT_EQ(g.players[3].companion, 0) << "the tiger";
}

// The double click gives icon 1 this computer's net number, 2, as its owner, while player 0 keeps
// owner -1. The release is queued for the same reason as for the plain press above.
TEST_F(BoardWindowTest, DoubleClickOnAnIconMakesThisComputerItsPlayer) {
    Game& g = window.game();
    g.netNumber = 2;
    QWidget* viewport = window.view().viewport();
    const QPoint onIcon = window.view().mapFromScene(layout::icon(1).center());
    QTimer::singleShot(50, viewport,
                       [viewport, onIcon] { QTest::mouseRelease(viewport, Qt::LeftButton, {}, onIcon); });
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, onIcon);
    QTest::qWait(80);
    EXPECT_EQ(g.players[1].owner, 2);
    EXPECT_EQ(g.players[0].owner, -1);
}

// Hovering over the order picture replaces the label's wait text. qWaitFor polls for up to 2000
// ms.
TEST_F(BoardWindowTest, PointerOverTheOrderPictureTurnsTheWaitIntoTryAgain) {
    Game& g = window.game();
    g.display.Label[4].text = "FOR HEAVEN'S SAKE, WAIT!";
    g.changed();
    QTest::mouseMove(window.view().viewport(), window.view().mapFromScene(layout::orderPicture().center()));
    // The hover reaches the scene through the event loop, which a busy machine may run late.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.scene().labelItem(4)->text() == "TRY AGAIN!"; }, 2000))
        << window.scene().labelItem(4)->text().toStdString();
}

// Collects the captions of the top-level actions of every visible menu row, in order. The list
// must match exactly, so any change to the top level changes this test.
TEST_F(BoardWindowTest, MenuBarHasEveryEntryAndOnlyBuiltCommandsAreEnabled) {
    QStringList top;
    for (const QMenuBar* row : window.menuRows().rows())
        if (row->isVisibleTo(&window))
            for (QAction* a : row->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&FILE", "NEW GAME/FLIP/SNOWBALL", "GAME STATUS", "&RULES",
                                "HOW TO  &NAVIGATE", "STARWEFT", "COSMIC  RANKING", "INTERNET", "EXIT"}));
    const auto& built = menuCommands();
    // Every entry in the menu table must have an action with its caption. Leaf actions are enabled
    // exactly when menuCommands() knows their name; entries with a submenu are not checked for
    // enabled.
    for (const MenuEntry& e : boardMenu()) {
        QAction* a = window.menuAction(QString::fromLatin1(e.name));
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->text(), QString::fromLatin1(e.caption)) << e.name;
        if (!a->menu()) {
            EXPECT_EQ(a->isEnabled(), built.find(std::string_view(e.name)) != built.end()) << e.name;
        }
    }
    EXPECT_TRUE(window.menuAction("mnurestart")->isEnabled());
    EXPECT_TRUE(window.menuAction("mnusave")->isEnabled());
    EXPECT_TRUE(window.menuAction("mnuopen")->isEnabled());
    // Besides being built, restart and off carry the keyboard shortcuts Ctrl+R and Ctrl+O.
    EXPECT_EQ(window.menuAction("mnurestart")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_EQ(window.menuAction("mnuoff")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    // Sub-menus hang under their parents.
    EXPECT_TRUE(window.menuAction("mnuscore")->menu()->actions().contains(window.menuAction("mnuhiscores")));
    // Checks nesting two levels deep: file holds score, which holds hiscores.
    EXPECT_TRUE(window.menuAction("mnufile")->menu()->actions().contains(window.menuAction("mnuscore")));
}

// platform is declared before session, so it is constructed first and destroyed last, outliving
// the ports the session uses.
class SessionTest : public ::testing::Test {
  protected:
    test::Platform platform;
    Session session{platform.ports()};
};

// Launching shows the start window; its start action then opens the board and hides the start
// window.
TEST_F(SessionTest, StartNewGameOpensTheBoardAndNewGameReplacesItInALocalGame) {
    session.start();
    EXPECT_TRUE(session.startWindow().isVisible());
    EXPECT_EQ(session.startWindow().windowTitle(), QStringLiteral("WELCOME! THE UNIVERSE IS AND ONE"));
    // The picture has its design size where the screen has room, and shrinks in its proportions
    // where it has not.
    EXPECT_EQ(StartWindow::pictureSize(QRect(0, 0, 1920, 1048), 25), QSize(798, 593));
    const QSize small = StartWindow::pictureSize(QRect(0, 0, 640, 448), 25);
    EXPECT_LE(small.height() + 25 + 48, 448);
    EXPECT_NEAR(static_cast<double>(small.width()) / small.height(), 798.0 / 593, 0.01);
    const QScreen* screen = session.startWindow().screen();
    EXPECT_EQ(
        session.startWindow().centralWidget()->size(),
        StartWindow::pictureSize(screen->availableGeometry(), session.startWindow().menuBar()->height()));
    const QImage welcome = session.startWindow().grab().toImage();
    QDir().mkpath(QStringLiteral(STARWEFT_SCREENSHOT_DIR));
    EXPECT_TRUE(welcome.save(QStringLiteral(STARWEFT_SCREENSHOT_DIR "/start-window.png")));
    EXPECT_GT(distinctColours(welcome), 500) << "the start window looks blank";
    session.startWindow().startAction()->trigger();
    QPointer<BoardWindow> first = session.boardWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("STARWEFT"));
    EXPECT_FALSE(session.startWindow().isVisible());

    // Putting player 2 in the order marks the old game. The new board's zero players in order
    // shows the game was replaced and not reused.
    first->game().players[2].orderPos = 1;
    first->menuAction("mnurestart")->trigger();
    QTest::qWait(10);
    // Runs pending deleteLater calls so the QPointer clears if the old window was deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the old board window is gone";
    ASSERT_TRUE(session.boardWindow());
    EXPECT_TRUE(session.boardWindow()->isVisible());
    EXPECT_EQ(playersInOrder(session.boardWindow()->game()), 0);
    EXPECT_FALSE(session.startWindow().isVisible());
}

// With the socket connected, restart must keep the very same window object.
TEST_F(SessionTest, NewGameKeepsTheWindowOfAConnectedGame) {
    session.start();
    session.startWindow().startAction()->trigger();
    QPointer<BoardWindow> board = session.boardWindow();
    ASSERT_TRUE(board);
    platform.socket.setState(SocketState::Connected);
    board->menuAction("mnurestart")->trigger();
    QTest::qWait(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(session.boardWindow(), board.data());
}

} // namespace
} // namespace sw::ui
