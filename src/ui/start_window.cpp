#include "ui/start_window.h"

#include "ui/art.h"

#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>

namespace sw::ui {

namespace {

class WelcomePicture : public QWidget {
  public:
    explicit WelcomePicture(QWidget* parent) : QWidget(parent) {
        setFixedSize(StartWindow::clientWidth, StartWindow::clientHeight);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const qreal dpr = devicePixelRatioF();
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

StartWindow::StartWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("WELCOME! THE UNIVERSE IS AND ONE"));
    setCentralWidget(new WelcomePicture(this));
    start_ = new QAction(QStringLiteral("START NEW GAME"), this);
    start_->setObjectName(QStringLiteral("mnustart"));
    menuBar()->addAction(start_);
    connect(start_, &QAction::triggered, this, &StartWindow::startRequested);
}

} // namespace sw::ui
