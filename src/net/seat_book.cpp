/*
 * Keeps claims for away boards in a vector in insertion order, at most one per token, with the
 * oldest dropped at capacity. keepSeat and wantGame both go through put, which replaces any entry
 * for the token; claim removes and returns it, and expire drops timed entries whose time has come.
 */
#include "net/seat_book.h"

#include <algorithm>

namespace sw {

void SeatBook::put(const std::string& token, Claim c, Until until) {
    std::erase_if(entries_, [&token](const Entry& e) { return e.token == token; });
    // The same token was erased first, so the front entry dropped here is the oldest other one.
    if (entries_.size() >= capacity) entries_.erase(entries_.begin());
    entries_.push_back(Entry{token, c, until});
}

void SeatBook::keepSeat(const std::string& token, int seat, Until until) {
    // A seat is kept for one board at a time.
    forgetSeat(seat);
    put(token, Claim{seat, 0}, until);
}

void SeatBook::wantGame(const std::string& token, int game, Until until) {
    put(token, Claim{0, game}, until);
}

bool SeatBook::wantsGame(const std::string& token) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&token](const Entry& e) { return e.token == token && e.claim.game != 0; });
}

bool SeatBook::kept(int seat) const {
    // A wantGame entry has seat 0, so without the zero test kept(0) would hold whenever a game is
    // asked for.
    return seat != 0 && std::any_of(entries_.begin(), entries_.end(),
                                    [seat](const Entry& e) { return e.claim.seat == seat; });
}

std::optional<SeatBook::Claim> SeatBook::claim(const std::string& token) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&token](const Entry& e) { return e.token == token; });
    if (it == entries_.end()) return std::nullopt;
    const Claim c = it->claim;
    entries_.erase(it);
    return c;
}

void SeatBook::expire(std::chrono::milliseconds now) {
    // An entry with no time never expires here, and one whose time equals now is already gone.
    std::erase_if(entries_, [now](const Entry& e) { return e.until && *e.until <= now; });
}

void SeatBook::forgetSeat(int seat) {
    std::erase_if(entries_, [seat](const Entry& e) { return e.claim.seat == seat; });
}

} // namespace sw
