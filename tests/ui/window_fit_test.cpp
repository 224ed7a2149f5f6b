#include "cards/card_display.h"
#include "core/queries.h"
#include "ui/menu_rows.h"
#include "window_fixture.h"

#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <cmath>
#include <vector>

namespace sw::ui {
namespace {

// A screen of today: its size in device pixels.
struct ScreenSize {
    int width, height;
};
constexpr ScreenSize screens[] = {{640, 480},  {800, 600},   {1024, 768},  {1366, 768},
                                  {1440, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
// The desktop's panel takes this much of the screen's height.
constexpr int panel = 32;

// The board window at every screen size from 640 x 480 to 4K, at the scale factor the test program
// runs with (CTest runs it at 1, 1.5 and 2): at the size it opens with and filling the screen,
// nothing is cut off, stretched or overlapping. Each size leaves its screenshots in
// build/screenshots/fit for a reviewer.
class WindowFitTest : public BoardWindowTest {
  protected:
    double scaleFactor() const { return window.devicePixelRatioF(); }
    QString scaleName() const { return QString::number(scaleFactor(), 'g', 3); }

    // Every control of the board in use at once, with texts as long as a game writes them.
    void showEverything() {
        Game& g = window.game();
        DisplayModel& d = g.display;
        for (int i = 0; i < 4; ++i) {
            const auto pi = static_cast<std::size_t>(i);
            g.userNames[pi] = std::array{"Alexandra", "Maximilian", "Lin", "Sol"}[pi];
            setFaceShown(g, i, 3 + i);
            setNumberShown(g, i, -4 + i);
            d.Label21[pi].text = "12";
            setPointsShown(g, i, -27);
            for (const PowerSquare s : powerSquares) setPowerShown(g, i, s, true);
        }
        d.Image6.visible = d.Image13.visible = true;
        d.Image6.picture = {PicKind::CardFace, 6, 0};
        d.Image13.picture = {PicKind::CardNumber, 1, 0};
        for (auto& c : d.Label30) {
            c.visible = true;
            c.text = "31";
        }
        d.nxt.visible = d.Command4.visible = d.Image9.visible = true;
        d.Image9.picture = Picture::icon(2, 1);
        d.lblConnected.visible = d.lblhosting.visible = true;
        const std::vector<std::pair<int, const char*>> texts{
            {1, "DRAG ICON TO BIG BANG"},
            {2, "4 PLAYERS"},
            {4, "CLICK PRINCESS TO MOVE"},
            {8, "THE UNIVERSE HAS ENTERED LEVEL 4"},
            {9, "2"},
            {10, "4"},
            {11, "CARDS ON"},
            {12, "TURNS 12 OF 40"},
            {13, "ENTROPY ON"},
            {14, "1234567890 OMS"},
            {15, "KARMIC SYNERGY"},
            {16, "BLACK HOLE 11: 3"},
            {17, "BLACK HOLE 34: 5"},
            {18, "1 OF 6"},
            {19, "2 OF 4"},
            {20, "3 OF 5"},
            {23, "HYPER OFF\nANTHROPIC STATE"},
            {25, "BODHISATTVA"},
            {26, "PRINCESS"},
            {27, "MAXIMILIAN'S\nKARMIC INNERGY\n-123456 OMS\nJOURNEY 3"},
        };
        for (const auto& [n, text] : texts) {
            d.Label[static_cast<std::size_t>(n)].text = text;
            d.Label[static_cast<std::size_t>(n)].visible = true;
        }
        g.changed();
        QCoreApplication::processEvents();
    }

    // The window at a size, laid out and drawn.
    void resizeTo(QSize size) {
        window.resize(size);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == size; }, 2000))
            << size.width() << "x" << size.height() << " became " << window.width() << "x" << window.height();
        QCoreApplication::processEvents();
    }

    // Where a scene rectangle lands in the window, in the window's own pixels.
    QRectF inWindow(const QRectF& scene) {
        const QRectF inView = window.view().viewportTransform().mapRect(scene);
        return inView.translated(window.view().viewport()->mapTo(&window, QPoint(0, 0)));
    }

    // The controls drawn beside the board and under it, which must never overlap: every label, button,
    // icon, card, square and picture of the panels. What stands over the board picture on purpose (the
    // spaces, the battle, the dead universe's notice, the fallen angel, deja vu, the guru's editor) is
    // left out.
    std::vector<std::pair<QString, QRectF>> panelControls() {
        std::vector<std::pair<QString, QRectF>> out;
        const QRectF board = layout::board();
        for (QGraphicsItem* item : window.scene().items()) {
            if (!item->isVisible() || item->parentItem()) continue;
            const bool control = dynamic_cast<ControlItem*>(item) || dynamic_cast<LabelItem*>(item) ||
                                 dynamic_cast<ButtonItem*>(item);
            if (!control || dynamic_cast<BoardItem*>(item) || dynamic_cast<SpaceItem*>(item) ||
                dynamic_cast<PlacedItem*>(item))
                continue;
            const QRectF r = item->sceneBoundingRect();
            if (board.contains(r)) continue;
            QString name = item->toolTip();
            if (const auto* label = dynamic_cast<LabelItem*>(item))
                name = QStringLiteral("label ") + label->text();
            if (const auto* button = dynamic_cast<ButtonItem*>(item))
                name = QStringLiteral("button ") + button->text();
            out.emplace_back(name, r);
        }
        return out;
    }

    void checkFit(const QString& shot) {
        SCOPED_TRACE(shot.toStdString());
        const QRectF client(QPointF(0, 0), window.size());
        // The menu: every entry in sight, in a row of its own width, none behind a chevron.
        const MenuRows& rows = window.menuRows();
        for (const QMenuBar* row : rows.rows()) {
            if (!row->isVisibleTo(&window)) continue;
            for (const QToolButton* b : row->findChildren<QToolButton*>())
                EXPECT_FALSE(b->isVisibleTo(&window)) << "a menu row folded entries behind its chevron";
            EXPECT_LE(row->geometry().right(), window.width());
        }
        for (const char* name : {"mnufile", "mnuredish", "mnuentropy", "mnuroost", "mnunavigate",
                                 "mnuconsequences1", "mnuranking", "mnuinternet", "mnuexit"}) {
            const QAction* entry = window.menuAction(QString::fromLatin1(name));
            const QMenuBar* row = window.menuRows().rowOf(entry);
            ASSERT_TRUE(row) << name << " is not in the menu bar";
            const QRect at = row->actionGeometry(const_cast<QAction*>(entry));
            EXPECT_FALSE(at.isEmpty()) << name;
            EXPECT_TRUE(row->rect().contains(at)) << name << " is cut off";
        }
        // The board: round, whole and centred in the room under the menu.
        const QRectF scene = inWindow(QRectF(0, 0, layout::designWidth, layout::designHeight));
        const QRectF view(window.view().mapTo(&window, QPoint(0, 0)), window.view().size());
        EXPECT_NEAR(scene.width() / layout::designWidth, scene.height() / layout::designHeight, 1e-9);
        EXPECT_TRUE(view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(scene)) << "the board is cut off";
        EXPECT_TRUE(client.contains(view));
        // The controls: inside the window, not on each other, their texts whole.
        const auto controls = panelControls();
        EXPECT_GT(controls.size(), 60u);
        for (std::size_t a = 0; a < controls.size(); ++a) {
            const QRectF ra = inWindow(controls[a].second);
            EXPECT_TRUE(client.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ra))
                << controls[a].first.toStdString() << " is cut off";
            for (std::size_t b = a + 1; b < controls.size(); ++b) {
                const QRectF both = controls[a].second.intersected(controls[b].second);
                EXPECT_TRUE(both.isEmpty())
                    << controls[a].first.toStdString() << " overlaps " << controls[b].first.toStdString();
            }
        }
        const QTransform t = window.view().viewportTransform();
        for (int n = 1; n < 32; ++n) {
            const LabelItem* label = window.scene().labelItem(n);
            if (!label || !label->isVisible() || label->text().isEmpty()) continue;
            const QRectF box = label->textBox(t).adjusted(-0.5, -0.5, 0.5, 0.5);
            EXPECT_TRUE(box.contains(label->textNeeds(t))) << "the text of Label" << n << " is cut off";
        }
        // The buttons of the card area stand inside its frame, the status lines in theirs.
        for (const char* b : {"deck0", "deck1", "shuffle", "Command4", "nxt"})
            EXPECT_TRUE(layout::cardArea().contains(layout::button(b))) << b;
        EXPECT_TRUE(layout::cardArea().contains(layout::advanceImage()));
        for (int n : {1, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 25, 26, 27, 28, 29, 31})
            EXPECT_TRUE(layout::statusArea().contains(layout::label(n)->rect)) << "Label" << n;
        screenshot(QStringLiteral("fit/%1.png").arg(shot));
    }
};

TEST_F(WindowFitTest, EveryScreenSizeShowsTheWholeWindowUncutUnstretchedAndApart) {
    QDir().mkpath(QStringLiteral(STARWEFT_SCREENSHOT_DIR "/fit"));
    const double f = scaleFactor();
    for (const ScreenSize s : screens) {
        // The screen as the window sees it: logical pixels, less the panel.
        const QRect available(0, 0, static_cast<int>(s.width / f), static_cast<int>(s.height / f) - panel);
        // A screen of fewer logical pixels than the smallest window and its frame (800 x 600 at
        // twice the scale) is not a desktop anybody works on.
        if (available.width() < window.minimumWidth() + 16 ||
            available.height() < window.minimumHeight() + 48)
            continue;
        const QString name = QStringLiteral("%1x%2-x%3").arg(s.width).arg(s.height).arg(scaleName());
        const QSize opening = window.openingSize(available);
        EXPECT_LE(opening.width() + 16, available.width()) << name.toStdString();
        EXPECT_LE(opening.height() + 48, available.height()) << name.toStdString();
        for (const auto& [how, size] : {std::pair{QStringLiteral("open"), opening},
                                        std::pair{QStringLiteral("full"), available.size()}}) {
            resizeTo(size);
            // An empty label shows no black box: at the start most status lines are empty.
            const QImage start = window.grab().toImage();
            for (int n = 1; n < 32; ++n) {
                const LabelItem* label = window.scene().labelItem(n);
                if (!label || !label->isVisible() || !label->text().isEmpty()) continue;
                const QRect r = inWindow(label->rect()).toRect().adjusted(2, 2, -2, -2);
                const QImage part = start.copy(QRect(r.topLeft() * f, r.size() * f));
                int black = 0;
                for (int y = 0; y < part.height(); ++y)
                    for (int x = 0; x < part.width(); ++x) black += part.pixel(x, y) == qRgb(0, 0, 0);
                EXPECT_LT(black, part.width() * part.height() / 2)
                    << name.toStdString() << ": the empty Label" << n << " is drawn as a black box";
            }
            showEverything();
            checkFit(name + QLatin1Char('-') + how);
        }
    }
}

// Where the screen has room the window opens large, with the board's proportions: the margins beside
// and under the board stay small.
TEST_F(WindowFitTest, TheOpeningSizeUsesTheScreenWithTheBoardsProportions) {
    const QRect available(0, 0, 1366, 768 - panel);
    const QSize opening = window.openingSize(available);
    resizeTo(opening);
    const QRectF scene = inWindow(QRectF(0, 0, layout::designWidth, layout::designHeight));
    const QSize view = window.view().size();
    EXPECT_GT(scene.height(), view.height() - 3) << "a band of nothing under the board";
    EXPECT_GT(scene.width(), view.width() - 3) << "bands of nothing beside the board";
    EXPECT_GT(opening.height() + 48, available.height() * 0.9) << "the window opens smaller than it could";
}

} // namespace
} // namespace sw::ui
