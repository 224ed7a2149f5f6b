/*
 * Keeps one QTimer per game timer, each given a starting interval here. A timeout calls the
 * handler stored at the same index, so a handler can be set or replaced at any time after
 * construction.
 */
#include "ui/qt_timers.h"

namespace sw::ui {

QtTimers::QtTimers() {
    // These are the starting intervals in milliseconds, in the order of the timer ids.
    constexpr std::array<int, timerCount> intervals{300, 300, 200, 500, 5};
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        timers_[i].setInterval(intervals[i]);
        QObject::connect(&timers_[i], &QTimer::timeout, [this, i] {
            // A running timer with no handler set still ticks, but its ticks are dropped.
            if (handlers_[i]) handlers_[i]();
        });
    }
}

void QtTimers::setEnabled(TimerId t, bool on) {
    if (on)
        timer(t).start();
    else
        timer(t).stop();
}

bool QtTimers::isEnabled(TimerId t) const {
    return timer(t).isActive();
}

void QtTimers::setInterval(TimerId t, int milliseconds) {
    timer(t).setInterval(milliseconds);
}

int QtTimers::interval(TimerId t) const {
    return timer(t).interval();
}

void QtTimers::setTickHandler(TimerId t, std::function<void()> handler) {
    handlers_.at(static_cast<std::size_t>(t)) = std::move(handler);
}

void QtTimers::stopAll() {
    for (auto& t : timers_) t.stop();
}

} // namespace sw::ui
