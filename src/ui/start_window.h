#pragma once
#include <QMainWindow>

namespace sw::ui {

// The welcome window: a picture and the one command "START NEW GAME".
class StartWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The client area is 11970 x 8895 twips.
    static constexpr int clientWidth = 798, clientHeight = 593;
    explicit StartWindow(QWidget* parent = nullptr);
    QAction* startAction() const { return start_; }

  signals:
    void startRequested();

  private:
    QAction* start_ = nullptr;
};

} // namespace sw::ui
