#include "net/relay_limits.h"

#include <algorithm>

namespace sw {

using std::chrono::milliseconds;

void ConnectionMeter::start(milliseconds now) {
    *this = ConnectionMeter{};
    since_ = lastHeard_ = refilled_ = now;
}

bool ConnectionMeter::take(milliseconds now, std::size_t bytes, const RelayLimits& limits) {
    heard(now);
    if (fresh_) {
        fresh_ = false;
        lines_ = limits.lineBurst;
        bytes_ = limits.byteBurst;
    } else if (now > refilled_) {
        const double seconds = static_cast<double>((now - refilled_).count()) / 1000.0;
        lines_ = std::min(limits.lineBurst, lines_ + seconds * limits.linesPerSecond);
        bytes_ = std::min(limits.byteBurst, bytes_ + seconds * limits.bytesPerSecond);
    }
    refilled_ = std::max(refilled_, now);
    lines_ -= 1;
    bytes_ -= static_cast<double>(bytes);
    return lines_ >= 0 && bytes_ >= 0;
}

void ConnectionMeter::heard(milliseconds now) {
    lastHeard_ = std::max(lastHeard_, now);
}

bool ConnectionMeter::due(milliseconds now, const RelayLimits& limits, CutReason& why) const {
    if (!spoke_ && now - since_ >= limits.firstLineWithin) {
        why = CutReason::NoMessage;
        return true;
    }
    if (now - lastHeard_ >= limits.idleWithin) {
        why = CutReason::Idle;
        return true;
    }
    return false;
}

} // namespace sw
