#pragma once
#include <chrono>
#include <cstddef>
#include <map>
#include <string>

namespace sw {

// How much one connection may ask of the relay before it is cut off. Real play sends a few
// messages a second at its busiest: a full state (451 fields, a few kilobytes) after most actions,
// with the move, roll or card drop before it, and now and then a chat line. Every limit here stands
// far above that, so that only a peer that floods, hoards or never reads meets it.
struct RelayLimits {
    // Bytes written to one connection and not yet taken by its peer: a peer that does not read is
    // cut off before it makes the relay hold more.
    std::size_t writeBacklog = 1024 * 1024;
    // Lines and bytes a second, kept as an allowance that refills at this rate up to its burst: a
    // whole game's catching up (a dozen full states at once) passes, a flood does not.
    double linesPerSecond = 200;
    double lineBurst = 600;
    double bytesPerSecond = 1024 * 1024;
    double byteBurst = 4 * 1024 * 1024;
    // A connection must have sent a message (a board's hello comes first, at once) within this time
    // of its arrival; silence, one byte at a time, or text that is no message does not hold a seat.
    std::chrono::milliseconds firstLineWithin{5000};
    // A connection that sends nothing at all for this long is closed: long enough for a player who
    // only watches a slow game, short enough that silent connections do not hold seats all day.
    std::chrono::milliseconds idleWithin{std::chrono::minutes(60)};
    // Connections a second from one address, kept as an allowance like the lines: a peer that
    // comes back as fast as it is cut off is turned away at the door, before it costs a seat, a
    // roster to every board or a single line read. A whole room of players behind one address,
    // all coming back at once, stays well inside the burst.
    double connectionsPerSecond = 4;
    double connectionBurst = 64;
    // Addresses whose arrivals are kept at once; past it, those whose allowance is full again are
    // forgotten, and a newcomer that still finds no room is let in unmetered.
    static constexpr std::size_t addressesKept = 4096;
    // How long the seat of a board whose connection was lost is kept for it (and the game a board
    // asked for with CHANGE GAME waits for it to reconnect).
    std::chrono::milliseconds seatHeld{std::chrono::minutes(5)};
    // The longest line; a longer one cuts its connection.
    static constexpr std::size_t lineCap = 256 * 1024;
};

// Why the relay cut a connection off.
enum class CutReason { Backlog, Flood, NoMessage, Idle, TooLong, Version };

// An allowance that refills at a rate up to its burst; it starts full.
class Allowance {
  public:
    // Takes cost from it; false, taking nothing, when less than that is left.
    bool take(std::chrono::milliseconds now, double cost, double perSecond, double burst);
    // It has refilled to its burst by now.
    bool full(std::chrono::milliseconds now, double perSecond, double burst) const;

  private:
    double left_ = 0;
    std::chrono::milliseconds refilled_{0};
    bool fresh_ = true;
};

// What a connection sent lately, measured against the limits.
class ConnectionMeter {
  public:
    void start(std::chrono::milliseconds now);
    // Counts one arriving line of the given length; false once the connection floods.
    bool take(std::chrono::milliseconds now, std::size_t bytes, const RelayLimits& limits);
    // Some bytes came that make no whole line yet.
    void heard(std::chrono::milliseconds now);
    // A line that was a message.
    void valid() { spoke_ = true; }
    // Why the connection is due to be cut at this time, if it is.
    bool due(std::chrono::milliseconds now, const RelayLimits& limits, CutReason& why) const;

  private:
    std::chrono::milliseconds since_{0};     // connected
    std::chrono::milliseconds lastHeard_{0}; // the last bytes that came
    Allowance lines_, bytes_;
    bool spoke_ = false;
};

// The connections that arrive from each address, measured against the limits.
class ArrivalMeter {
  public:
    enum class Arrival { Welcome, Refused, FirstRefused };
    // Counts an arrival from the address. FirstRefused is the first of a run of refusals, the one
    // worth a line in the log; an empty address (one the sockets cannot tell) is not metered.
    Arrival take(const std::string& address, std::chrono::milliseconds now, const RelayLimits& limits);
    // Forgets the addresses whose allowance is full again.
    void forget(std::chrono::milliseconds now, const RelayLimits& limits);

  private:
    struct Record {
        Allowance arrivals;
        bool refusing = false;
    };
    std::map<std::string, Record> byAddress_;
};

} // namespace sw
