/*
 * Tests the Qt-backed ports of the game one at a time: file, message and input dialogs, random
 * draws, timers, the line-based game socket, the data paths and the sound player. Each dialog test
 * arms whenShown before calling the blocking dialog method, so the queued callback runs inside
 * that dialog's modal loop and answers it there. The socket tests share a fixture that pairs a
 * QtGameSocket with a peer accepted by a local QTcpServer; the peer writes raw bytes or reads what
 * the socket sends. Every wait is a QTest::qWaitFor with a limit, so an event that never comes
 * fails the test rather than hanging it.
 */
#include "persistence/wav_file.h"
#include "ui/data_paths.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_random.h"
#include "ui/qt_socket.h"
#include "ui/qt_sound.h"
#include "ui/qt_timers.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <gtest/gtest.h>
#include <set>

namespace sw::ui {
namespace {

// Runs `act` on the next modal dialog once it is up.
template <typename Dialog, typename F> void whenShown(F act) {
    // A zero-delay single shot fires only once an event loop runs, which is the modal loop of the
    // dialog opened just after whenShown returns; qWaitFor then keeps events moving until a modal
    // widget of the wanted kind is active, for up to 2000 ms.
    QTimer::singleShot(0, [act] {
        const bool up = QTest::qWaitFor(
            [] { return qobject_cast<Dialog*>(QApplication::activeModalWidget()) != nullptr; }, 2000);
        // The cast is done again rather than trusting `up` alone, because another kind of modal
        // box may be the active one; act runs only when both checks hold.
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget()); up && d)
            act(*d);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close(); // some other box: close it rather than hang the test
    });
}

// The file dialogs open in the folder of the file chosen last, in this run or an earlier one.
TEST(QtDialogsTest, FileDialogsOpenInTheFolderUsedLast) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString game = QDir(folder.path()).filePath(QStringLiteral("game.dat"));
    QtDialogs dialogs;
    // The first save has no folder remembered yet, so the file is picked by its full path;
    // accepting it makes the temporary folder the one used last.
    whenShown<QFileDialog>([&](QFileDialog& d) {
        d.selectFile(game);
        // accept is called through the QDialog reference; the call is virtual, so the file
        // dialog's own accept still runs and takes the selected file.
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(dialogs.saveFile("SAVE", ".dat", "Ann Scores"), game.toStdString());
    QString opensIn, proposed;
    // This dialog is cancelled, so openFile returns an empty path; only the folder it opened in
    // matters here.
    whenShown<QFileDialog>([&](QFileDialog& d) {
        opensIn = d.directory().absolutePath();
        d.reject();
    });
    EXPECT_EQ(dialogs.openFile("OPEN", ".dat"), "");
    EXPECT_EQ(opensIn, QDir(folder.path()).absolutePath());
    whenShown<QFileDialog>([&](QFileDialog& d) {
        opensIn = d.directory().absolutePath();
        // The proposed file comes from saveFile's third argument; only the start of its name is
        // checked, since something such as an extension may follow it.
        proposed = d.selectedFiles().value(0);
        d.reject();
    });
    EXPECT_EQ(dialogs.saveFile("SAVE", ".dat", "Bo Scores"), "");
    EXPECT_EQ(opensIn, QDir(folder.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith(QStringLiteral("Bo Scores")));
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
        // defaultButton gives a push button, and standardButton maps it back to the enum value so
        // it can be compared with the Answer::No asked for.
        preselected = box.standardButton(box.defaultButton());
        icon = box.icon();
        // Yes is clicked rather than the preselected No, so the result can only come from the
        // click.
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
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(dialogs.input("ENTER YOUR NAME", "NEW PLAYER NAME", "Player"), "Ada");
    EXPECT_EQ(label, QStringLiteral("ENTER YOUR NAME"));
    // A cancelled box gives the same empty string as an empty entry would.
    whenShown<QInputDialog>([](QInputDialog& d) { d.reject(); });
    EXPECT_EQ(dialogs.input("ENTER YOUR NAME", "NEW PLAYER NAME", "Player"), "");
}

TEST(QtRandomTest, DrawsStayInTheUnitIntervalAndDoNotRepeatAfterAQuickReseed) {
    QtRandom random;
    std::set<double> seen;
    // Reseeding from the clock before each of 200 quick draws, at least 191 distinct values are
    // required: seeds taken close together may repeat a few draws, not most of them.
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
    // A 5 interval makes three ticks come quickly; qWaitFor keeps the event loop running so the
    // timer can fire at all.
    timers.setInterval(TimerId::Timer3, 5);
    timers.setEnabled(TimerId::Timer3, true);
    EXPECT_TRUE(timers.isEnabled(TimerId::Timer3));
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 2000));
    timers.setEnabled(TimerId::Timer3, false);
    const int stopped = ticks;
    // After switching off, 30 ms of events, six intervals of 5, must bring no further tick.
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

class QtGameSocketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Port 0 lets the system choose a free port, read back with serverPort for the connection.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        socket.setReceiver([this](const std::string& m) { received.push_back(m); });
        socket.connectTo("127.0.0.1", server.serverPort());
        // The peer exists only once the server has a pending connection; the socket's own
        // Connected state is then awaited separately.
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
    // One full line and the start of another: only "ROLL/0/5" is delivered now, and "MOVE/4" waits
    // until "/0\r\n" completes it, with the carriage return left out of the message.
    peer->write("ROLL/0/5\nMOVE/4");
    peer->flush();
    ASSERT_TRUE(QTest::qWaitFor([this] { return received.size() == 1; }, 3000));
    peer->write("/0\r\n");
    peer->flush();
    ASSERT_TRUE(QTest::qWaitFor([this] { return received.size() == 2; }, 3000));
    EXPECT_EQ(received, (std::vector<std::string>{"ROLL/0/5", "MOVE/4/0"}));

    // The newline inside the message is sent as a space and one newline ends it, so the peer reads
    // exactly one line.
    socket.send("HELLO\nTHERE");
    ASSERT_TRUE(QTest::qWaitFor([this] { return peer->canReadLine(); }, 3000));
    EXPECT_EQ(peer->readLine(), QByteArray("HELLO THERE\n")) << "one message, one line";

    socket.close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return socket.isClosed(); }, 3000));
}

// A received message that opens a box lets events run while the box is open, but the connection
// reports no new data meanwhile: what came during the box is still read, whole and in order, once
// the box closes, without waiting for another packet.
TEST_F(QtGameSocketTest, LinesThatArriveWhileABoxIsOpenAreReadWhenItCloses) {
    // On "first" the receiver writes more, then runs a nested 400 ms event loop as a modal box
    // would; "second\nthi" and the later "rd\n" both arrive during it.
    socket.setReceiver([this](const std::string& m) {
        received.push_back(m);
        if (m != "first") return;
        peer->write("second\nthi");
        peer->flush();
        QTimer::singleShot(50, peer, [this] {
            peer->write("rd\n");
            peer->flush();
        });
        QEventLoop box;
        QTimer::singleShot(400, &box, &QEventLoop::quit);
        box.exec();
    });
    peer->write("first\n");
    peer->flush();
    EXPECT_TRUE(QTest::qWaitFor([this] { return received.size() == 3; }, 2000));
    EXPECT_EQ(received, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(QtGameSocketTest, EndlessLineCutsTheConnection) {
    bool closed = false;
    socket.setClosedHandler([&closed] { closed = true; });
    // Six 64 KiB chunks, 384 KiB with no newline; the loop stops early once the socket has cut the
    // peer off.
    const QByteArray chunk(64 * 1024, 'x');
    for (int k = 0; k < 6 && peer->state() == QAbstractSocket::ConnectedState; ++k) {
        peer->write(chunk);
        peer->flush();
        QTest::qWait(20);
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return socket.isClosed(); }, 3000));
    EXPECT_TRUE(closed);
    // No line was ever ended, so nothing reaches the receiver.
    EXPECT_TRUE(received.empty());
}

// Every sound the game asks for is in the sound folder, a mono 16-bit WAV file of its kind's length.
TEST(DataPathsTest, TheComposedSoundsAreInTheSoundFolder) {
    const QString folder = soundFolder();
    EXPECT_EQ(folder, dataDirectory() + QStringLiteral("/sounds/"));
    for (const char* name :
         {"TCHAIKOV", "BACH", "BEETHOVN", "FNTSFF04", "FNTSFF06", "FNTSFF07", "FNTSFF08", "FNTSFF10",
          "FNTSFF11", "FNTSFF12", "FNTSFF15", "FNTSFF16", "FNTSFF18", "growl", "scream", "roar", "whirl"}) {
        SCOPED_TRACE(name);
        const QString file = dataFile(QStringLiteral("sounds/%1.WAV").arg(QLatin1String(name)));
        ASSERT_FALSE(file.isEmpty());
        const auto info = readWavInfo(file.toStdString());
        ASSERT_TRUE(info);
        EXPECT_EQ(info->format, 1);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->bitsPerSample, 16);
        // Mono 16-bit means 2 bytes per sample, so the byte rate is twice the sample rate, e.g.
        // 22050 Hz gives 44100.
        EXPECT_EQ(info->byteRate, info->sampleRate * 2);
        // A lower-case first letter marks an effect, which must last 0.5 to 2 s; the other names
        // are music of 8 to 20 s.
        const bool effect = std::islower(static_cast<unsigned char>(name[0]));
        EXPECT_GE(info->seconds(), effect ? 0.5 : 8.0);
        EXPECT_LE(info->seconds(), effect ? 2.0 : 20.0);
    }
}

// The player plays a file for as long as the file lasts; Stop and Close end it at once; a missing
// file opens to nothing and plays nothing.
TEST(QtSoundTest, ModeSaysPlayingForTheFileItsLengthAndNothingForAMissingFile) {
    const QString shortFile = QDir::temp().filePath(QStringLiteral("starweft-tick.WAV"));
    // 2205 samples at 22050 Hz last 0.1 s, so the playing mode must end well inside the 2000 ms
    // wait below.
    ASSERT_TRUE(writeWav(shortFile.toStdString(), std::vector<std::int16_t>(2205, 0), 22050)); // 0.1 s
    QtSound sound;
    EXPECT_EQ(sound.mode(), QtSound::stoppedMode);
    sound.setFileName(shortFile.toStdString());
    EXPECT_EQ(sound.fileName(), shortFile.toStdString());
    sound.command(SoundCommand::Open);
    EXPECT_EQ(sound.mode(), QtSound::stoppedMode) << "opened, not yet playing";
    sound.command(SoundCommand::Play);
    EXPECT_EQ(sound.mode(), SoundPlayer::playingMode);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sound.mode() != SoundPlayer::playingMode; }, 2000));
    EXPECT_EQ(sound.mode(), QtSound::stoppedMode);

    // BACH lasts at least 8 s by the test above, so it is still playing after 50 ms.
    sound.setFileName(soundFolder().toStdString() + "BACH.WAV");
    sound.command(SoundCommand::Close);
    sound.command(SoundCommand::Open);
    sound.command(SoundCommand::Play);
    QTest::qWait(50);
    EXPECT_EQ(sound.mode(), SoundPlayer::playingMode);
    sound.command(SoundCommand::Stop);
    EXPECT_EQ(sound.mode(), QtSound::stoppedMode);
    // Play after Stop starts again without another Open.
    sound.command(SoundCommand::Play);
    EXPECT_EQ(sound.mode(), SoundPlayer::playingMode);
    sound.command(SoundCommand::Close);
    EXPECT_EQ(sound.mode(), QtSound::stoppedMode);

    // Missing, not given by its full path, and no WAV file.
    for (const std::string& missing : {soundFolder().toStdString() + "NONE.WAV", std::string("BACH.WAV"),
                                       dataFile(QStringLiteral("icons/starweft.svg")).toStdString()}) {
        sound.setFileName(missing);
        sound.command(SoundCommand::Open);
        sound.command(SoundCommand::Play);
        EXPECT_EQ(sound.mode(), QtSound::stoppedMode) << missing;
    }
    QFile::remove(shortFile);
}

TEST(DataPathsTest, DataIsFoundInTheBuildTreeAndNothingOutsideIt) {
    EXPECT_FALSE(dataDirectory().isEmpty());
    EXPECT_FALSE(dataFile(QStringLiteral("icons/starweft.svg")).isEmpty());
    // A path climbing out of the data folder yields an empty result, as a missing file does.
    EXPECT_TRUE(dataFile(QStringLiteral("../CMakeCache.txt")).isEmpty());
    EXPECT_TRUE(dataFile(QStringLiteral("icons/none.svg")).isEmpty());
}

} // namespace
} // namespace sw::ui
