#pragma once
// Several computers at one table: each game connection is an in-memory link to one relay (the
// engine's own, net/relay.h). A link keeps the order of what travels on it, each way; what travels
// on different links is delivered in any order the caller chooses, so that a test or random play
// can interleave the computers as a real network would.
#include "net/relay.h"
#include "ports/relay_sockets.h"
#include "ports/socket.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace sw::test {

class NetTable;

// One computer's game connection: connecting asks the relay for a seat, what is sent waits on the
// link until the table delivers it, and what the relay sends is handed to the receiver.
class LinkSocket : public GameSocket {
  public:
    LinkSocket(NetTable& table, int id) : table_(table), id_(id) {}
    SocketState state() const override { return state_; }
    void connectTo(const std::string& host, int port) override;
    void send(const std::string& text) override;
    void close() override;
    void setReceiver(std::function<void(const std::string&)> r) { receiver_ = std::move(r); }
    // Called when the relay's end closes the connection.
    void setClosedHandler(std::function<void()> h) { closed_ = std::move(h); }
    // Called when the relay takes the connection (a board then says hello).
    void setConnectedHandler(std::function<void()> h) { connected_ = std::move(h); }
    int id() const { return id_; }

  private:
    friend class NetTable;
    friend class TableRelaySockets;
    NetTable& table_;
    int id_;
    SocketState state_ = SocketState::Closed;
    int slot_ = 0;  // the relay's connection number, 0 before the relay placed the link
    int epoch_ = 0; // a connection of an earlier connect never speaks for this one
    std::function<void(const std::string&)> receiver_;
    std::function<void()> closed_;
    std::function<void()> connected_;
};

// The relay's sockets at the table's end of the links.
class TableRelaySockets : public RelaySockets {
  public:
    explicit TableRelaySockets(NetTable& table) : table_(table) {}
    bool listen(int) override { return true; }
    void closeListener() override {}
    bool createSlots() override { return true; }
    bool hasSlots() const override { return true; }
    void accept(int n) override;
    void send(int n, const std::string& text) override;
    bool isConnected(int n) const override;
    bool isClosed(int n) const override { return !isConnected(n); }
    void close(int n) override;
    void move(int from, int to) override;
    void removeSlots() override;
    std::string peerAddress(int n) const override { return "127.0.0." + std::to_string(n); }

  private:
    NetTable& table_;
};

// What crosses the table: the relay and every link, with the messages on their way.
class NetTable {
  public:
    explicit NetTable(int computers);
    NetTable(const NetTable&) = delete;
    NetTable& operator=(const NetTable&) = delete;

    LinkSocket& socket(int computer) { return *links_.at(static_cast<std::size_t>(computer)); }
    Relay& relay() { return relay_; }
    int computers() const { return static_cast<int>(links_.size()); }

    // Deliveries waiting: requests to connect, lines each way, closes.
    std::size_t inFlight() const;
    // Delivers the oldest thing waiting on one link (chosen by pick among the links that hold
    // something due); false when nothing is due.
    bool deliverOne(const std::function<std::size_t(std::size_t)>& pick);
    // Delivers until nothing is left, link by link in turn; false when it does not settle.
    bool deliverAll(int limit = 100000);
    // The clock of the random delays: a thing sent at time t is due at t + its delay.
    void advance() { ++now_; }
    std::function<int()> delay; // the delay of the next thing sent (0 by default)

    // Called with every line a computer writes on its link, as it writes it (traffic is measured
    // from it).
    std::function<void(int link, const std::string& text)> onWritten;
    long long clock() const { return now_; }

  private:
    friend class LinkSocket;
    friend class TableRelaySockets;
    enum class Kind { Connect, Up, Down, CloseUp, CloseDown };
    struct Parcel {
        Kind kind;
        int epoch;
        int slot;
        std::string text;
        long long due;
    };
    struct Lane {
        std::deque<Parcel> up, down;
    };
    void post(int link, Kind kind, int slot, std::string text);
    void deliver(int link, bool upward);
    int linkAt(int slot) const;
    // The slot that holds the link's connection of that epoch; 0 for none.
    int slotOf(int link, int epoch) const;

    std::vector<std::unique_ptr<LinkSocket>> links_;
    std::vector<Lane> lanes_;
    std::array<int, Relay::slotCount> slotLink_{};  // slot -> link + 1, 0 for none
    std::array<int, Relay::slotCount> slotEpoch_{}; // the connection of the link the slot holds
    std::deque<int> waiting_;                       // links whose connection request is pending
    TableRelaySockets sockets_{*this};
    Relay relay_{sockets_};
    long long now_ = 0;
};

} // namespace sw::test
