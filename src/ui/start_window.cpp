/*
 * Builds the welcome window: a menu bar with the single start command, and a fixed-size painted
 * picture scaled to fit the primary screen. Triggering the command emits startRequested. The
 * picture is painted once per device pixel ratio into the shared pixmap cache and copied on every
 * later paint.
 */
#include "ui/start_window.h"

#include "ui/art.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <algorithm>

namespace sw::ui {

namespace {

class WelcomePicture : public QWidget {
  public:
    explicit WelcomePicture(QSize size, QWidget* parent) : QWidget(parent) { setFixedSize(size); }

  protected:
    void paintEvent(QPaintEvent*) override {
        const qreal dpr = devicePixelRatioF();
        // The ratio is part of the key, so each pixel density gets its own sharp pixmap.
        const QString key = QStringLiteral("welcome:%1").arg(dpr);
        QPixmap pm;
        if (!QPixmapCache::find(key, &pm)) {
            pm = QPixmap(size() * dpr);
            pm.setDevicePixelRatio(dpr);
            QPainter p(&pm);
            art::paintWelcome(p, QRectF(QPointF(0, 0), QSizeF(size())));
            p.end();
            QPixmapCache::insert(key, pm);
        }
        QPainter(this).drawPixmap(0, 0, pm);
    }
};

} // namespace

QSize StartWindow::pictureSize(const QRect& available, int menuHeight) {
    // The picture keeps its proportions and shrinks where the screen, less the window's frame and
    // menu, has no room for it.
    const double k = std::min({1.0, (available.width() * 0.96 - 16) / clientWidth,
                               (available.height() * 0.96 - 48 - menuHeight) / clientHeight});
    // Each side is at least one pixel, so a tiny screen never gives an empty size.
    return {std::max(1, static_cast<int>(clientWidth * k)), std::max(1, static_cast<int>(clientHeight * k))};
}

StartWindow::StartWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("WELCOME! THE UNIVERSE IS AND ONE"));
    start_ = new QAction(QStringLiteral("START NEW GAME"), this);
    start_->setObjectName(QStringLiteral("mnustart"));
    menuBar()->addAction(start_);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize design(clientWidth, clientHeight);
    setCentralWidget(new WelcomePicture(
        screen ? pictureSize(screen->availableGeometry(), menuBar()->sizeHint().height()) : design, this));
    connect(start_, &QAction::triggered, this, &StartWindow::startRequested);
}

} // namespace sw::ui
