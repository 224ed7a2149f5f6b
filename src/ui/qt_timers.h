#pragma once
#include "ports/timers.h"

#include <QTimer>
#include <array>
#include <functional>

namespace sw::ui {

// The game's five timers. Each elapsed interval of a running timer calls the tick handler the board
// window set for it.
class QtTimers : public Timers {
  public:
    QtTimers();
    void setEnabled(TimerId t, bool on) override;
    bool isEnabled(TimerId t) const override;
    void setInterval(TimerId t, int milliseconds) override;
    int interval(TimerId t) const override;

    void setTickHandler(TimerId t, std::function<void()> handler);
    void stopAll();

  private:
    QTimer& timer(TimerId t) { return timers_.at(static_cast<std::size_t>(t)); }
    const QTimer& timer(TimerId t) const { return timers_.at(static_cast<std::size_t>(t)); }
    std::array<QTimer, timerCount> timers_;
    std::array<std::function<void()>, timerCount> handlers_;
};

} // namespace sw::ui
