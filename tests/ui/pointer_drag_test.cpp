#include "core/queries.h"
#include "support/doubles.h"
#include "ui/board_layout.h"
#include "ui/board_scene.h"
#include "ui/board_window.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace sw::ui {
namespace {

// A whole drag with the pointer, through the platform's own drag and drop. The offscreen platform
// has no drag and drop, so this runs on a display server, for example:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/tests/ui/ui_tests --gtest_filter='PointerDrag*'
TEST(PointerDragTest, DraggingAnIconOntoTheBigBangWithThePointerEntersIt) {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        GTEST_SKIP() << "needs a display server with drag and drop";
    test::Platform platform;
    BoardWindow window(platform.ports());
    window.resize(900, 950);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* viewport = window.view().viewport();
    const QPoint from = window.view().mapFromScene(layout::icon(0).center());
    const QPoint to = window.view().mapFromScene(layout::spaceCentre(0));

    platform.dialogs.expect({"NEW PLAYER", "ARE YOU A NEW PLAYER?", {}, {}, {}, Answer::No});
    platform.dialogs.expect({"NEW PLAYER", {}, {}, {}, {}, Answer::No});
    // The drag runs its own loop from the press on; the pointer moves and lets go inside it.
    QTimer::singleShot(200, viewport, [viewport, from, to] {
        for (int k = 1; k <= 10; ++k) {
            QTest::mouseMove(viewport, from + (to - from) * k / 10);
            QTest::qWait(20);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    });
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    EXPECT_TRUE(QTest::qWaitFor([&] { return playersInOrder(window.game()) == 1; }, 3000));
    EXPECT_EQ(window.scene().spaceItem(0)->picture(), Picture::icon(0, 2));
    for (const auto& f : platform.dialogs.failures()) ADD_FAILURE() << f;
}

} // namespace
} // namespace sw::ui
