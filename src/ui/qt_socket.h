#pragma once
#include "ports/socket.h"

#include <QByteArray>
#include <QTcpSocket>
#include <functional>

namespace sw::ui {

// The game connection over TCP. Each message travels as one line (ui/line_framing.h).
class QtGameSocket : public GameSocket {
  public:
    QtGameSocket();
    ~QtGameSocket() override;
    SocketState state() const override;
    void connectTo(const std::string& host, int port) override;
    void send(const std::string& text) override;
    void close() override;

    // Called with each whole message that arrives, without its line end.
    void setReceiver(std::function<void(const std::string&)> receiver) { receiver_ = std::move(receiver); }
    // Called when the connection ends, whoever ended it.
    void setClosedHandler(std::function<void()> handler) { closed_ = std::move(handler); }
    // Called when the connection is made, before anything arrives on it.
    void setConnectedHandler(std::function<void()> handler) { connected_ = std::move(handler); }

  private:
    void readFrames();
    QTcpSocket socket_;
    QByteArray pending_;
    bool reading_ = false;
    std::function<void(const std::string&)> receiver_;
    std::function<void()> closed_;
    std::function<void()> connected_;
};

} // namespace sw::ui
