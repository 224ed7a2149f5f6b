#include "ui/qt_random.h"

#include <chrono>

namespace sw::ui {

QtRandom::QtRandom() {
    reseedFromClock();
}

void QtRandom::reseedFromClock() {
    // Two draws in the same clock tick must not repeat each other, so the count of reseeds is mixed
    // into the clock reading.
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ++reseeds_;
    const std::uint64_t mixed = now ^ (reseeds_ * 0x9E3779B97F4A7C15ULL);
    const quint32 seed[2] = {static_cast<std::uint32_t>(mixed), static_cast<std::uint32_t>(mixed >> 32)};
    generator_ = QRandomGenerator(seed, 2);
}

} // namespace sw::ui
