#pragma once
#include <string_view>

namespace sw {

// Timer1/Timer2 walk the icon (300 ms), Timer3 animates the shows (200 ms), Timer4 paces the battle
// (500 ms); HelpPoll watches the help window while a page loads (5 ms).
enum class TimerId { Timer1, Timer2, Timer3, Timer4, HelpPoll };
constexpr int timerCount = 5;
const char* toString(TimerId t);
bool parseTimerId(const std::string_view s, TimerId& out);

// The engine switches timers; the platform calls the engine's tick handler for every elapsed
// interval of an enabled timer.
class Timers {
  public:
    virtual ~Timers() = default;
    virtual void setEnabled(TimerId t, bool on) = 0;
    virtual bool isEnabled(TimerId t) const = 0;
    virtual void setInterval(TimerId t, int milliseconds) = 0;
    virtual int interval(TimerId t) const = 0;
};

} // namespace sw
