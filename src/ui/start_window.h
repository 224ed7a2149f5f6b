#pragma once
#include <QMainWindow>

namespace sw::ui {

// The welcome window: a picture and the one command "START NEW GAME".
class StartWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The client area is 11970 x 8895 twips, or smaller in its proportions on a smaller screen.
    static constexpr int clientWidth = 798, clientHeight = 593;
    explicit StartWindow(QWidget* parent = nullptr);
    // The picture's size on a screen with this much room under a menu bar of this height.
    static QSize pictureSize(const QRect& available, int menuHeight);
    QAction* startAction() const { return start_; }

  signals:
    void startRequested();

  private:
    QAction* start_ = nullptr;
};

} // namespace sw::ui
