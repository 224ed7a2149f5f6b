#pragma once
#include <string>

namespace sw {

enum class SocketState { Closed, Connecting, Connected, Closing };

// The game connection to the relay. Arriving text is handed to the engine by the platform.
class GameSocket {
  public:
    virtual ~GameSocket() = default;
    virtual SocketState state() const = 0;
    virtual void connectTo(const std::string& host, int port) = 0;
    virtual void send(const std::string& text) = 0;
    virtual void close() = 0;
    bool isClosed() const { return state() == SocketState::Closed; }
};

} // namespace sw
