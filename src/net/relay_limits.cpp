/*
 * Meters relay traffic with allowances that refill over time. An Allowance starts at its burst on
 * first use, regains perSecond for each elapsed second up to that burst, and refuses any cost
 * larger than what is left. ConnectionMeter charges each arriving line against one allowance for
 * lines and one for bytes, and decides when a connection that never sent a message or went quiet
 * is due to be cut. ArrivalMeter keeps one allowance per address for arrivals, in a map held to
 * addressesKept entries.
 */
#include "net/relay_limits.h"

#include <algorithm>

namespace sw {

using std::chrono::milliseconds;

bool Allowance::take(milliseconds now, double cost, double perSecond, double burst) {
    if (fresh_) {
        fresh_ = false;
        left_ = burst;
    } else if (now > refilled_) {
        // Refill is elapsed milliseconds over 1000 times the rate, capped at the burst: 10 left
        // plus 500 ms at 200 a second gives 110.
        left_ = std::min(burst, left_ + static_cast<double>((now - refilled_).count()) / 1000.0 * perSecond);
    }
    // Taking the later time keeps an earlier clock reading from moving the refill point back, so
    // no span is credited twice.
    refilled_ = std::max(refilled_, now);
    if (left_ < cost) return false;
    left_ -= cost;
    return true;
}

bool Allowance::full(milliseconds now, double perSecond, double burst) const {
    return fresh_ || left_ + static_cast<double>((now - refilled_).count()) / 1000.0 * perSecond >= burst;
}

void ConnectionMeter::start(milliseconds now) {
    *this = ConnectionMeter{};
    since_ = lastHeard_ = now;
}

bool ConnectionMeter::take(milliseconds now, std::size_t bytes, const RelayLimits& limits) {
    heard(now);
    // Both are counted, whichever runs out first.
    const bool linesLeft = lines_.take(now, 1, limits.linesPerSecond, limits.lineBurst);
    const bool bytesLeft =
        bytes_.take(now, static_cast<double>(bytes), limits.bytesPerSecond, limits.byteBurst);
    return linesLeft && bytesLeft;
}

void ConnectionMeter::heard(milliseconds now) {
    lastHeard_ = std::max(lastHeard_, now);
}

bool ConnectionMeter::due(milliseconds now, const RelayLimits& limits, CutReason& why) const {
    // NoMessage is tested first, so it is the reason given when a connection is both silent and
    // idle.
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

ArrivalMeter::Arrival ArrivalMeter::take(const std::string& address, milliseconds now,
                                         const RelayLimits& limits) {
    if (address.empty()) return Arrival::Welcome;
    auto found = byAddress_.find(address);
    if (found == byAddress_.end()) {
        // Room is made only when a new address arrives at the cap; if every kept allowance is
        // still draining, the newcomer goes unmetered.
        if (byAddress_.size() >= RelayLimits::addressesKept) forget(now, limits);
        if (byAddress_.size() >= RelayLimits::addressesKept) return Arrival::Welcome;
        found = byAddress_.emplace(address, Record{}).first;
    }
    Record& r = found->second;
    // A refused arrival takes nothing: the allowance refills while the door stays shut.
    if (r.arrivals.take(now, 1, limits.connectionsPerSecond, limits.connectionBurst)) {
        r.refusing = false;
        return Arrival::Welcome;
    }
    // Later refusals in the same run stay quiet until one arrival is welcomed again.
    if (r.refusing) return Arrival::Refused;
    r.refusing = true;
    return Arrival::FirstRefused;
}

void ArrivalMeter::forget(milliseconds now, const RelayLimits& limits) {
    for (auto k = byAddress_.begin(); k != byAddress_.end();)
        k = k->second.arrivals.full(now, limits.connectionsPerSecond, limits.connectionBurst)
                ? byAddress_.erase(k)
                : std::next(k);
}

} // namespace sw
