#include "ui/data_paths.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_random.h"
#include "ui/qt_socket.h"
#include "ui/qt_timers.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace sw::ui {
namespace {

// Runs `act` on the next modal dialog once it is up.
template <typename Dialog, typename F> void whenShown(F act) {
    QTimer::singleShot(0, [act] {
        const bool up = QTest::qWaitFor(
            [] { return qobject_cast<Dialog*>(QApplication::activeModalWidget()) != nullptr; }, 2000);
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget()); up && d)
            act(*d);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close(); // some other box: close it rather than hang the test
    });
}

TEST(QtDialogsTest, MessageBoxShowsTitleTextButtonsPreselectionAndIcon) {
    QtDialogs dialogs;
    QString title, text;
    QMessageBox::StandardButton preselected = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        buttons = box.standardButtons();
        preselected = box.standardButton(box.defaultButton());
        icon = box.icon();
        box.button(QMessageBox::Yes)->click();
    });
    const Answer a = dialogs.message("EXIT STRATEGY", "   LINE ONE,\nLINE TWO", Buttons::YesNo, Answer::No,
                                     BoxIcon::Information);
    EXPECT_EQ(a, Answer::Yes);
    EXPECT_EQ(title, QStringLiteral("EXIT STRATEGY"));
    EXPECT_EQ(text, QStringLiteral("   LINE ONE,\nLINE TWO"));
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(preselected, QMessageBox::No);
    EXPECT_EQ(icon, QMessageBox::Information);
}

TEST(QtDialogsTest, InputBoxGivesTheTextOrEmptyOnCancel) {
    QtDialogs dialogs;
    QString label;
    whenShown<QInputDialog>([&](QInputDialog& d) {
        label = d.labelText();
        d.setTextValue(QStringLiteral("Ada"));
        d.accept();
    });
    EXPECT_EQ(dialogs.input("ENTER YOUR NAME", "NEW PLAYER NAME", "Player"), "Ada");
    EXPECT_EQ(label, QStringLiteral("ENTER YOUR NAME"));
    whenShown<QInputDialog>([](QInputDialog& d) { d.reject(); });
    EXPECT_EQ(dialogs.input("ENTER YOUR NAME", "NEW PLAYER NAME", "Player"), "");
}

TEST(QtRandomTest, DrawsStayInTheUnitIntervalAndDoNotRepeatAfterAQuickReseed) {
    QtRandom random;
    std::set<double> seen;
    for (int k = 0; k < 200; ++k) {
        random.reseedFromClock();
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
    }
    EXPECT_GT(seen.size(), 190u);
}

TEST(QtTimersTest, RunningTimerCallsItsTickHandlerUntilSwitchedOff) {
    QtTimers timers;
    EXPECT_EQ(timers.interval(TimerId::Timer1), 300);
    EXPECT_EQ(timers.interval(TimerId::Timer4), 500);
    int ticks = 0;
    timers.setTickHandler(TimerId::Timer3, [&ticks] { ++ticks; });
    timers.setInterval(TimerId::Timer3, 5);
    timers.setEnabled(TimerId::Timer3, true);
    EXPECT_TRUE(timers.isEnabled(TimerId::Timer3));
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 2000));
    timers.setEnabled(TimerId::Timer3, false);
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

class QtGameSocketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        socket.setReceiver([this](const std::string& m) { received.push_back(m); });
        socket.connectTo("127.0.0.1", server.serverPort());
        ASSERT_TRUE(QTest::qWaitFor([this] { return server.hasPendingConnections(); }, 3000));
        peer = server.nextPendingConnection();
        ASSERT_TRUE(QTest::qWaitFor([this] { return socket.state() == SocketState::Connected; }, 3000));
    }
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    QtGameSocket socket;
    std::vector<std::string> received;
};

TEST_F(QtGameSocketTest, MessagesArriveWholeHoweverTheBytesAreSplit) {
    peer->write("ROLL/0/5\nMOVE/4");
    peer->flush();
    ASSERT_TRUE(QTest::qWaitFor([this] { return received.size() == 1; }, 3000));
    peer->write("/0\r\n");
    peer->flush();
    ASSERT_TRUE(QTest::qWaitFor([this] { return received.size() == 2; }, 3000));
    EXPECT_EQ(received, (std::vector<std::string>{"ROLL/0/5", "MOVE/4/0"}));

    socket.send("HELLO\nTHERE");
    ASSERT_TRUE(QTest::qWaitFor([this] { return peer->canReadLine(); }, 3000));
    EXPECT_EQ(peer->readLine(), QByteArray("HELLO THERE\n")) << "one message, one line";

    socket.close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return socket.isClosed(); }, 3000));
}

TEST_F(QtGameSocketTest, EndlessLineCutsTheConnection) {
    bool closed = false;
    socket.setClosedHandler([&closed] { closed = true; });
    const QByteArray chunk(64 * 1024, 'x');
    for (int k = 0; k < 6 && peer->state() == QAbstractSocket::ConnectedState; ++k) {
        peer->write(chunk);
        peer->flush();
        QTest::qWait(20);
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return socket.isClosed(); }, 3000));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(received.empty());
}

TEST(DataPathsTest, DataIsFoundInTheBuildTreeAndNothingOutsideIt) {
    EXPECT_FALSE(dataDirectory().isEmpty());
    EXPECT_FALSE(dataFile(QStringLiteral("icons/starweft.svg")).isEmpty());
    EXPECT_TRUE(dataFile(QStringLiteral("../CMakeCache.txt")).isEmpty());
    EXPECT_TRUE(dataFile(QStringLiteral("icons/none.svg")).isEmpty());
}

} // namespace
} // namespace sw::ui
