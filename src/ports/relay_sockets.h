#pragma once
#include <cstddef>
#include <string>

namespace sw {

// The relay's side of the network on the hosting computer: one listening socket and a row of
// accepted connections, each at its connection number 1..20 (0 only takes a request to refuse it).
// The platform reports a connection request, a whole message on a slot and a slot's close to the
// relay (net/relay.h); it never acts on its own.
class RelaySockets {
  public:
    virtual ~RelaySockets() = default;
    // False when it cannot listen on the port.
    virtual bool listen(int port) = 0;
    virtual void closeListener() = 0;
    // Why the last listen failed, in the system's words (empty when it cannot tell).
    virtual std::string listenError() const { return {}; }
    // Makes the row of accepting slots unless it is there already; false when that fails.
    virtual bool createSlots() = 0;
    virtual bool hasSlots() const = 0;
    // The address the waiting connection request comes from (empty when it cannot tell).
    virtual std::string requestAddress() const { return {}; }
    // Takes no connection request for a moment: the system keeps a few waiting meanwhile and
    // turns away the rest, at no cost to the relay.
    virtual void pauseRequests() {}
    // Takes the waiting connection request onto slot n.
    virtual void accept(int n) = 0;
    virtual void send(int n, const std::string& text) = 0;
    virtual bool isConnected(int n) const = 0;
    virtual bool isClosed(int n) const = 0;
    virtual void close(int n) = 0;
    // Closes slot n at once and throws away what still waits to be written on it.
    virtual void abort(int n) { close(n); }
    // Bytes written on slot n that its peer has not taken yet.
    virtual std::size_t backlog(int) const { return 0; }
    // The connection on slot `from` goes on as slot `to` (a free one): a board back in its seat, or
    // placed in the game it asked for. What it sends later is reported under `to`.
    virtual void move(int from, int to) = 0;
    // Closes every slot and removes the row; createSlots makes it again.
    virtual void removeSlots() = 0;
    virtual std::string peerAddress(int n) const = 0;
};

} // namespace sw
