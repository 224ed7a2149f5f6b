#include "cards/piles.h"
#include "core/labels.h"
#include "core/queries.h"
#include "movement/moving.h"
#include "support/doubles.h"
#include "ui/board_layout.h"
#include "ui/board_scene.h"
#include "ui/board_window.h"
#include "ui/menu_rows.h"
#include "ui/qt_timers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sw::ui {
namespace {

// Every box is answered the way a player in a hurry answers it: with its preselected button, except
// that the score is not saved; an input box keeps the text it proposes and a file dialog is
// cancelled. Each box is written down with its title and text.
class HurriedDialogs : public Dialogs {
  public:
    Answer message(const std::string& title, const std::string& text, Buttons, Answer defaultButton,
                   BoxIcon) override {
        shown.push_back({title, text});
        return title == "SAVE SCORE" ? Answer::No : defaultButton;
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override {
        shown.push_back({title, prompt});
        return defaultText;
    }
    std::string openFile(const std::string& title, const std::string&) override {
        shown.push_back({title, {}});
        return {};
    }
    std::string saveFile(const std::string& title, const std::string&, const std::string&) override {
        shown.push_back({title, {}});
        return {};
    }
    struct Shown {
        std::string title, text;
    };
    std::vector<Shown> shown;
};

// The die shows the face the script loaded; every other number the game draws comes from a fixed
// seed, so that one script plays one journey.
class LoadedDie : public Random {
  public:
    void reseedFromClock() override {}
    double next() override {
        if (const auto face = std::exchange(face_, std::nullopt)) return (*face - 0.5) / 6.0;
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    void load(int face) { face_ = face; }

  private:
    std::optional<int> face_;
    std::uint64_t state_ = 2718281828;
};

// One roll of the die and the button the icon is then pressed with.
struct Throw {
    int face = 1;
    Qt::MouseButton button = Qt::LeftButton;
};

// One player's game, played with the real pointer of a display server: xdotool moves it, presses
// and lets go of its buttons, and the window sees nothing but what a person's mouse does. The test
// reads the game to decide what to do next and acts only with the pointer. The offscreen platform
// has neither a pointer nor drag and drop; run it as
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/tests/ui/ui_tests --gtest_filter='Journey*'
class JourneyTest : public ::testing::Test {
  protected:
    JourneyTest() : window(Ports{dialogs, die, timers, sound, help, viewer, socket, relay}) {
        for (int t = 0; t < timerCount; ++t) {
            const auto id = static_cast<TimerId>(t);
            timers.setTickHandler(id, [this, id] { window.tick(id); });
        }
    }
    ~JourneyTest() override { timers.stopAll(); }

    void SetUp() override {
        if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
            GTEST_SKIP() << "needs a display server with a pointer";
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs xdotool to move the pointer";
        // The pointer starts in a corner, away from the board.
        ASSERT_NO_FATAL_FAILURE(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}));
        pointer_ = QPoint(0, 0);
        // The journeys are played without the opening show and the companion's battles, which
        // cover the board and hide the icon while they run; they have tests of their own.
        game().activated = true;
        game().event.battleOn = 0;
        window.move(0, 0);
        window.resize(900, 912 + window.menuRows().heightFor(900));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    Game& game() { return window.game(); }

    // Where a point of the board is on the screen.
    QPoint onScreen(QPointF scenePoint) {
        return window.view().viewport()->mapToGlobal(window.view().mapFromScene(scenePoint));
    }

    // Runs one xdotool chain and waits until it is done. The events it makes are handled meanwhile,
    // also inside the loop a drag runs until the button is let go.
    void xdotool(QStringList args) {
        QProcess run;
        run.start(QStringLiteral("xdotool"), args);
        ASSERT_TRUE(run.waitForStarted(5000)) << "xdotool did not start";
        const bool done = QTest::qWaitFor([&run] { return run.state() == QProcess::NotRunning; }, 20000);
        if (!done) {
            run.kill();
            run.waitForFinished(2000);
        }
        ASSERT_TRUE(done) << "xdotool did not finish: " << args.join(' ').toStdString();
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        // The drop's rules run once the drag has ended.
        QTest::qWait(50);
    }

    // The pointer goes to p. A synchronised move waits until the pointer is there; the pointer is
    // never told to wait for a move to where it already is, which would never come.
    void moveTo(QStringList& chain, QPoint p) {
        if (p == pointer_) return;
        chain << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(p.x())
              << QString::number(p.y()) << QStringLiteral("sleep") << QStringLiteral("0.05");
        pointer_ = p;
    }

    static QString xButton(Qt::MouseButton b) { return QString::number(b == Qt::RightButton ? 3 : 1); }

    // Clicks, or double-clicks, at a point of the screen.
    void clickAt(QPoint p, Qt::MouseButton button = Qt::LeftButton, int times = 1) {
        QStringList chain;
        moveTo(chain, p);
        chain << QStringLiteral("click") << QStringLiteral("--repeat") << QString::number(times)
              << QStringLiteral("--delay") << QStringLiteral("120") << xButton(button);
        xdotool(chain);
    }
    void click(QPointF at, Qt::MouseButton button = Qt::LeftButton) { clickAt(onScreen(at), button); }
    void doubleClick(QPointF at) { clickAt(onScreen(at), Qt::LeftButton, 2); }

    // A menu command chosen with the pointer: its menu in the menu bar, then the entry.
    void chooseMenu(const char* parent, const char* entry) {
        QAction* opener = window.menuAction(QString::fromLatin1(parent));
        QAction* action = window.menuAction(QString::fromLatin1(entry));
        ASSERT_TRUE(opener && opener->menu() && action);
        QMenu* menu = opener->menu();
        QMenuBar* bar = window.menuRows().rowOf(opener);
        ASSERT_TRUE(bar) << "the menu is not in the menu bar";
        ASSERT_NO_FATAL_FAILURE(clickAt(bar->mapToGlobal(bar->actionGeometry(opener).center())));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) << "the menu did not open";
        ASSERT_NO_FATAL_FAILURE(clickAt(menu->mapToGlobal(menu->actionGeometry(action).center())));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000)) << "the menu did not close";
    }

    // Press on `from`, carry the piece over to `to` in small steps and let go there. A drop back on
    // the place it started from still leaves it and comes back, as a hand does.
    void drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton) {
        QStringList chain;
        const QPoint a = onScreen(from);
        const QPoint b = onScreen(to);
        moveTo(chain, a);
        chain << QStringLiteral("mousedown") << xButton(button) << QStringLiteral("sleep")
              << QStringLiteral("0.3");
        if (a == b) {
            moveTo(chain, a + QPoint(30, 30));
            moveTo(chain, b);
        }
        for (int k = 1; k <= 8; ++k) moveTo(chain, a + (b - a) * k / 8);
        chain << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup")
              << xButton(button);
        xdotool(chain);
    }

    bool walking() { return timers.isEnabled(TimerId::Timer1) || timers.isEnabled(TimerId::Timer2); }

    // What the board says when the journey gets stuck.
    std::string where() {
        const Game& g = game();
        std::ostringstream out;
        out << "space " << iconSpace(g, 0) << ", position " << g.players[0].position << ", die "
            << g.dieNumber << ", turnPhase " << codeOf(g.turnPhase) << ", cardAction " << codeOf(g.cardAction)
            << ", walking " << walking() << "; prompt \"" << g.display.Label[lbl::prompt].text
            << "\", message \"" << g.display.Label[lbl::message].text << "\", Label14 \""
            << g.display.Label[14].text << "\", Label15 \"" << g.display.Label[15].text << "\"; last boxes:";
        const auto& boxes = dialogs.shown;
        for (std::size_t k = boxes.size() > 3 ? boxes.size() - 3 : 0; k < boxes.size(); ++k)
            out << "\n  " << boxes[k].title << ": " << boxes[k].text;
        return out.str();
    }

    // Whether a press on space s with the button starts a drag, and where to: the same press made
    // on a copy of the game, which has no window, no timers and no pointer.
    std::optional<int> targetOfPress(int s, Qt::MouseButton button) {
        test::Platform quiet;
        Game copy(quiet.ports());
        static_cast<GameState&>(copy) = static_cast<const GameState&>(game());
        if (!pressSpace(copy, s, button == Qt::RightButton ? 2 : 1)) return std::nullopt;
        const int t = moveTravel(copy, s, copy.dieNumber, s).target;
        return validSpace(t) ? std::optional<int>(t) : std::nullopt;
    }

    // The icon is carried from the players' area onto the Big Bang: into the game, and back after
    // the Big Bang held it.
    void enter() {
        ASSERT_NO_FATAL_FAILURE(drag(layout::icon(0).center(), layout::spaceCentre(0)));
        ASSERT_FALSE(iconOffBoard(game(), 0)) << "the icon did not enter; " << where();
        ASSERT_EQ(game().players[0].orderPos, 1) << where();
    }

    void throwDie(int face) {
        die.load(face);
        ASSERT_NO_FATAL_FAILURE(click(layout::die().center()));
        ASSERT_EQ(game().dieNumber, face) << "the die did not roll; " << where();
    }

    // The icon is pressed with the button where it stands and dragged to the target the press
    // shows, or, where the press shows none, only pressed; then it walks.
    void moveIcon(Qt::MouseButton button) {
        const int s = iconSpace(game(), 0);
        if (const auto target = targetOfPress(s, button)) {
            ASSERT_NO_FATAL_FAILURE(drag(layout::spaceCentre(s), layout::spaceCentre(*target), button));
            rightDrags += button == Qt::RightButton;
        } else {
            ASSERT_NO_FATAL_FAILURE(click(layout::spaceCentre(s), button));
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return !walking(); }, 30000))
            << "the walk never ends; " << where();
    }

    bool sawBox(const std::string& title) const {
        return std::any_of(dialogs.shown.begin(), dialogs.shown.end(),
                           [&title](const HurriedDialogs::Shown& b) { return b.title == title; });
    }

    void screenshot(const char* name) {
        QDir().mkpath(QStringLiteral(STARWEFT_SCREENSHOT_DIR));
        EXPECT_TRUE(window.grab().save(QStringLiteral(STARWEFT_SCREENSHOT_DIR "/") + QLatin1String(name)));
    }

    int rightDrags = 0;
    HurriedDialogs dialogs;
    LoadedDie die;
    QtTimers timers;
    test::FakeSound sound;
    test::FakeHelp help;
    test::FakeViewer viewer;
    test::FakeSocket socket;
    test::FakeRelaySockets relaySockets;
    Relay relay{relaySockets};
    BoardWindow window;

  private:
    QPoint pointer_{-1, -1};
};

// The PRINCE enters at the Big Bang, is held there by a 1, leaves it with a 4 onto the EMF space,
// is multiplied into the hidden dimension, falls into the black hole 11 and waits there for its 1,
// takes the right-hand arrows of curved space 12 into the bubble, comes out at 35 and crosses 43
// into the First Three Minutes.
TEST_F(JourneyTest, OnePlayerPlaysAWholeJourneyWithThePointer) {
    const std::vector<Throw> script{{1}, {4}, {6}, {1}, {6}, {1}, {2, Qt::RightButton}, {6}, {6}, {4}};
    Game& g = game();
    std::size_t thrown = 0;
    QElapsedTimer clock;
    clock.start();
    constexpr qint64 bound = 150000;
    constexpr int maxActions = 80;
    int actions = 0;
    for (;;) {
        // The journey is over once its end is counted: the player completed it as a human.
        if (g.level.humansIn > 0) break;
        ASSERT_LT(clock.elapsed(), bound) << "the journey takes too long; " << where();
        ASSERT_LT(++actions, maxActions) << "the journey makes no progress; " << where();
        if (iconOffBoard(g, 0)) {
            ASSERT_NO_FATAL_FAILURE(enter());
            continue;
        }
        ASSERT_EQ(g.cardAction, CardAction::None) << "a card step the script does not play; " << where();
        if (g.dieNumber == 0) {
            ASSERT_LT(thrown, script.size()) << "the die script ran out; " << where();
            ASSERT_NO_FATAL_FAILURE(throwDie(script[thrown++].face));
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(moveIcon(script[thrown - 1].button));
    }
    EXPECT_EQ(thrown, script.size()) << "the journey went another way than the script";
    EXPECT_GE(rightDrags, 1);
    // The engine's record: one journey completed, the player out of the order of play.
    EXPECT_EQ(g.level.humansIn, 1);
    EXPECT_EQ(g.players[0].journey, 2);
    EXPECT_EQ(g.players[0].orderPos, 0);
    EXPECT_EQ(g.journeyState[0], 0);
    EXPECT_EQ(playersInOrder(g), 0);
    // The window: the icon has left the board and nobody is in play.
    QTest::qWait(100);
    for (int s = 0; s < spaceCount; ++s)
        EXPECT_FALSE(window.scene().spaceItem(s)->shown() &&
                     window.scene().spaceItem(s)->picture().showsIcon(0))
            << "the icon still stands on space " << s;
    EXPECT_EQ(window.scene().labelItem(lbl::playerCount)->text(), QStringLiteral("0 PLAYERS"));
    // The boxes on the way in, and the end of the journey's boxes in their order.
    std::vector<std::string> titles;
    for (const auto& b : dialogs.shown) titles.push_back(b.title);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "NEW PLAYER"), 2);
    const std::vector<std::string> ending{"JOURNEY 1 COMPLETE", "SAVE SCORE", "NEXT LEVEL", "NEXT LEVEL",
                                          "MESSAGE FROM GOD"};
    ASSERT_GE(titles.size(), ending.size());
    EXPECT_EQ(
        std::vector<std::string>(titles.end() - static_cast<std::ptrdiff_t>(ending.size()), titles.end()),
        ending);

    screenshot("journey-end.png");
    std::cout << "The journey took " << thrown << " throws, " << actions << " actions and " << clock.elapsed()
              << " ms; its boxes:";
    for (const auto& t : titles) std::cout << " \"" << t << "\"";
    std::cout << "\n";
}

// With cards on, the card steps of the coloured spaces are played with the pointer too. The PRINCE
// leaves the Big Bang with a 5, which draws its first card, onto the green space 5, which offers a
// discard: a double-click on the discard stack declines it. A 3 takes it on to the orange space 8,
// which asks for a draw: the deck card is dragged onto the PRINCE's face-up card place.
TEST_F(JourneyTest, CardStepsOfTheColouredSpacesArePlayedWithThePointer) {
    Game& g = game();
    ASSERT_NO_FATAL_FAILURE(chooseMenu("mnuentropy", "mnucdsonoff"));
    ASSERT_EQ(g.cardsOn, 1);
    EXPECT_TRUE(sawBox("DIFFICULTY LEVEL: COSMIC GAME"));
    ASSERT_NO_FATAL_FAILURE(enter());

    ASSERT_NO_FATAL_FAILURE(throwDie(5));
    ASSERT_NO_FATAL_FAILURE(moveIcon(Qt::LeftButton));
    ASSERT_EQ(g.players[0].position, 5) << where();
    EXPECT_EQ(cardCount(g, 0), 1);
    ASSERT_EQ(g.cardAction, CardAction::DiscardOffered) << where();
    EXPECT_EQ(window.scene().labelItem(lbl::synergyAmount)->text(), QStringLiteral("DISCARD"));
    ASSERT_TRUE(window.scene().discardStackItem()->shown());
    ASSERT_NO_FATAL_FAILURE(doubleClick(layout::discardStack().center()));
    EXPECT_EQ(g.cardAction, CardAction::None) << where();
    EXPECT_EQ(cardCount(g, 0), 1);

    ASSERT_NO_FATAL_FAILURE(throwDie(3));
    ASSERT_NO_FATAL_FAILURE(moveIcon(Qt::LeftButton));
    ASSERT_EQ(g.players[0].position, 8) << where();
    ASSERT_EQ(g.cardAction, CardAction::DrawAsked) << where();
    EXPECT_EQ(window.scene().labelItem(lbl::synergyAmount)->text(), QStringLiteral("DRAW"));
    ASSERT_TRUE(window.scene().deckCardItem()->shown());
    ASSERT_NO_FATAL_FAILURE(drag(layout::deckCard().center(), layout::faceCard(0).center()));
    EXPECT_EQ(cardCount(g, 0), 2) << where();
    EXPECT_EQ(g.cardAction, CardAction::None) << where();
    EXPECT_EQ(g.dieNumber, 0);
    EXPECT_EQ(window.scene().cardCountItem(0)->text(), QStringLiteral("2"));
    EXPECT_FALSE(sawBox("HANDS OFF"));
    screenshot("journey-cards.png");
}

} // namespace
} // namespace sw::ui
