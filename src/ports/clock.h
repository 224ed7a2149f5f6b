#pragma once
#include <chrono>

namespace sw {

// The time the relay's limits are measured in: a steady count of milliseconds that never goes back.
// Tests move it by hand.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::chrono::milliseconds now() const = 0;
};

// The computer's steady clock.
class SteadyClock : public Clock {
  public:
    std::chrono::milliseconds now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

} // namespace sw
