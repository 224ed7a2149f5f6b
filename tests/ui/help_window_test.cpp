#include "core/game.h"
#include "core/help_window.h"
#include "play/input.h"
#include "support/doubles.h"
#include "ui/data_paths.h"
#include "ui/qt_help.h"
#include "ui/qt_platform.h"
#include "ui/qt_viewer.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace sw::ui {
namespace {

std::string pageOf(const char* title) {
    return "file://" + helpFolder().toStdString() + title + ".htm";
}

// Our rule pages load in the browser, and the history goes back and forward over them. A second
// page asked for in the same event replaces the first, as a browser drops a page still loading.
TEST(QtHelpWindowTest, LoadsOurPagesAndGoesBack) {
    ASSERT_FALSE(helpFolder().isEmpty());
    QtHelpWindow help;
    EXPECT_FALSE(help.isLoaded());
    help.show();
    EXPECT_EQ(help.caption(), "Minimize Help Box To View Game");
    help.navigate(pageOf("To Begin"));
    EXPECT_TRUE(help.busy());
    QTRY_VERIFY(!help.busy());
    EXPECT_EQ(help.title(), "To Begin");

    help.navigate(pageOf("Turns"));
    help.navigate(pageOf("To Jump"));
    QTRY_VERIFY(!help.busy());
    EXPECT_EQ(help.title(), "To Jump");
    help.back();
    EXPECT_EQ(help.title(), "To Begin");
    help.forward();
    EXPECT_EQ(help.title(), "To Jump");
    // The pages' links lead from one page of ours to another.
    help.window()->page().setSource(QUrl(QStringLiteral("When%20You%20Draw.htm")));
    EXPECT_EQ(help.title(), "When You Draw");

    // The page as the window shows it, kept for a reviewer.
    QDir().mkpath(QStringLiteral(STARWEFT_SCREENSHOT_DIR));
    EXPECT_TRUE(help.window()->grab().save(QStringLiteral(STARWEFT_SCREENSHOT_DIR "/help_window.png")));

    help.navigate(pageOf("No Such Page"));
    QTRY_VERIFY(!help.busy());
    EXPECT_EQ(help.title(), "Page not found");
}

// A game on the real help window and text viewer, its other ports scripted.
class HelpGameTest : public ::testing::Test {
  protected:
    HelpGameTest() {
        game.helpFolder = helpFolder().toStdString();
        connectHelp(help, viewer, [this] { return &game; });
    }
    test::Platform fakes;
    QtHelpWindow help;
    QtTextViewer viewer;
    Game game{Ports{fakes.dialogs, fakes.random, fakes.timers, fakes.sound, help, viewer, fakes.socket,
                    fakes.relay}};
};

// The game drives the real window: the first context help leaves it minimised at the standard size
// with the page of the turn, the poll writes the page's title into the caption, and a size the user
// gives it makes the next context help place it again.
TEST_F(HelpGameTest, ContextHelpPlacesTheWindowAndThePollFollowsThePage) {

    showContextHelp(game);
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isMinimized());
    EXPECT_EQ(help.window()->size(), QSize(570, 455));
    EXPECT_TRUE(game.hep);
    EXPECT_EQ(help.window()->addressList().count(), 23);
    // The list shows the pages by title and keeps their addresses.
    EXPECT_EQ(help.window()->addressList().currentText(), QStringLiteral("Philosophy of Game"));
    EXPECT_EQ(help.addressText(), pageOf("Philosophy of Game"));
    onTimer(game, TimerId::HelpPoll);
    EXPECT_EQ(help.caption(), "Working...");
    QTRY_VERIFY(!help.busy());
    onTimer(game, TimerId::HelpPoll);
    EXPECT_EQ(help.caption(), "To Begin");
    EXPECT_FALSE(fakes.timers.isEnabled(TimerId::HelpPoll));

    // A page chosen in the address list, then the toolbar's Back and Home; each loaded page names the
    // caption, and the address list follows the page shown.
    QComboBox& list = help.window()->addressList();
    EXPECT_EQ(list.currentText(), QStringLiteral("To Begin"));
    list.setCurrentIndex(17);
    emit list.activated(17);
    QTRY_COMPARE(help.caption(), std::string("Black Holes"));
    EXPECT_EQ(list.currentText(), QStringLiteral("Black Holes"));
    help.window()->findChild<QAction*>(QStringLiteral("Back"))->trigger();
    QTRY_COMPARE(help.caption(), std::string("To Begin"));
    EXPECT_EQ(list.currentText(), QStringLiteral("To Begin"));
    list.setCurrentIndex(17);
    emit list.activated(17);
    QTRY_COMPARE(help.caption(), std::string("Black Holes"));
    help.window()->findChild<QAction*>(QStringLiteral("Home"))->trigger();
    QTRY_COMPARE(help.caption(), std::string("To Begin"));
    EXPECT_EQ(list.currentText(), QStringLiteral("To Begin"));
    EXPECT_FALSE(help.window()->findChild<QAction*>(QStringLiteral("Search"))->isEnabled());

    help.window()->showNormal();
    help.window()->resize(700, 500);
    QTRY_COMPARE(game.hep, false);
    showContextHelp(game);
    EXPECT_TRUE(help.window()->isMinimized());
    EXPECT_EQ(help.window()->size(), QSize(570, 455));
    EXPECT_TRUE(game.hep);
}

// STRATEGY shows the text in the viewer; its buttons and its closing reach the game.
TEST_F(HelpGameTest, ViewerButtonsAndClosingReachTheGame) {
    game.jumpOn = 1;
    game.cardsOn = 0;
    game.hyperOn = 0;
    menuCommand(game, "mnustrategy");
    ViewerWindow* w = viewer.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Jump On Strategy"));
    const QString first = w->text().toPlainText();
    EXPECT_TRUE(first.startsWith(QStringLiteral("JUMP ON.")));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command2_0")), Qt::LeftButton); // NEXT
    EXPECT_NE(w->text().toPlainText(), first);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command2_2")), Qt::LeftButton); // BEGIN
    EXPECT_EQ(w->text().toPlainText(), first);
    EXPECT_TRUE(w->grab().save(QStringLiteral(STARWEFT_SCREENSHOT_DIR "/text_viewer.png")));
    w->close();
    EXPECT_EQ(game.qc, "");
    EXPECT_FALSE(game.viewerFile.isOpen());
}

} // namespace
} // namespace sw::ui
