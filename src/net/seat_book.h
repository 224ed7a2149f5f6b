#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// What the relay keeps for a board that is away, under the board's seat token: the seat it left
// when its connection was lost, or the game it asked for before it reconnects (CHANGE GAME).
// Each entry lasts until its time, or, without a clock, until its board comes back.
class SeatBook {
  public:
    using Until = std::optional<std::chrono::milliseconds>;
    struct Claim {
        int seat = 0; // the connection number kept, 0 for none
        int game = 0; // the game asked for, 0 for none
    };
    // More than sixteen seats and their changes of game ever need: past it the oldest goes.
    static constexpr std::size_t capacity = 64;

    void keepSeat(const std::string& token, int seat, Until until);
    void wantGame(const std::string& token, int game, Until until);
    bool wantsGame(const std::string& token) const;
    // A seat kept for a board that is away: nobody else is placed there.
    bool kept(int seat) const;
    // What the token's board finds on its return; the entry is used up.
    std::optional<Claim> claim(const std::string& token);
    void expire(std::chrono::milliseconds now);
    void forgetSeat(int seat);
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::string token;
        Claim claim;
        Until until;
    };
    void put(const std::string& token, Claim c, Until until);
    std::vector<Entry> entries_;
};

} // namespace sw
