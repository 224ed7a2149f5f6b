#pragma once
#include "support/doubles.h"
#include "ui/board_layout.h"
#include "ui/board_scene.h"
#include "ui/board_window.h"
#include "ui/menu_rows.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace sw::ui {

class BoardWindowTest : public ::testing::Test {
  protected:
    BoardWindowTest() : window(platform.ports()) {
        // A third above the design size, where the whole menu bar fits.
        window.resize(900, 912 + window.menuRows().heightFor(900));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The welcome box has its own test; here the pointer may cross the board freely.
        window.game().welcomePending = false;
    }
    void TearDown() override {
        for (const auto& f : platform.dialogs.failures()) ADD_FAILURE() << f;
    }
    // The window as the screen shows it, saved for a reviewer to look at.
    QImage screenshot(const QString& name) {
        QCoreApplication::processEvents();
        const QImage shot = window.grab().toImage();
        QDir().mkpath(QStringLiteral(STARWEFT_SCREENSHOT_DIR));
        EXPECT_TRUE(shot.save(QStringLiteral(STARWEFT_SCREENSHOT_DIR "/") + name));
        return shot;
    }
    // Where a scene rectangle lands in the window's picture.
    QRect onScreen(const QRectF& r) {
        const QRect inView = window.view().mapFromScene(r).boundingRect();
        return QRect(window.view().viewport()->mapTo(&window, inView.topLeft()), inView.size());
    }
    // A drag of the platform's entering the scene at `at`, moving there and ending in a drop; true
    // when the drop was taken.
    bool dragAndDrop(QPointF at, const QByteArray& payload) {
        QMimeData mime;
        mime.setData(BoardScene::dragFormat, payload);
        bool accepted = false;
        for (const auto type :
             {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove, QEvent::GraphicsSceneDrop}) {
            QGraphicsSceneDragDropEvent event(type);
            event.setMimeData(&mime);
            event.setScenePos(at);
            event.setPossibleActions(Qt::MoveAction);
            event.setProposedAction(Qt::MoveAction);
            QCoreApplication::sendEvent(&window.scene(), &event);
            accepted = event.isAccepted();
        }
        QTest::qWait(5); // the drop's rules run once the drag has ended
        return accepted;
    }
    // A press with the button at a scene point; on a display server it starts a drag that lasts
    // until the button is let go.
    void press(QPointF at, Qt::MouseButton button) {
        QWidget* viewport = window.view().viewport();
        const QPoint p = window.view().mapFromScene(at);
        QTimer::singleShot(50, viewport,
                           [viewport, p, button] { QTest::mouseRelease(viewport, button, {}, p); });
        QTest::mousePress(viewport, button, {}, p);
        QTest::qWait(80);
    }
    test::Platform platform;
    BoardWindow window;
};

inline int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

inline int changedPixels(const QImage& a, const QImage& b, const QRect& area) {
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) changed += a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

} // namespace sw::ui
