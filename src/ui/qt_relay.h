#pragma once
#include "ports/relay_sockets.h"

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <array>
#include <functional>

namespace sw::ui {

// The relay's listening socket and its row of accepted connections over TCP, one message per
// line as on the game connection. It reports requests, whole messages and closes by the other side;
// what the relay closes itself is not reported back.
class QtRelaySockets : public RelaySockets {
  public:
    QtRelaySockets();
    ~QtRelaySockets() override;
    bool listen(int port) override;
    void closeListener() override;
    bool createSlots() override;
    bool hasSlots() const override { return slotsMade_; }
    void accept(int n) override;
    void send(int n, const std::string& text) override;
    bool isConnected(int n) const override;
    bool isClosed(int n) const override;
    void close(int n) override;
    void removeSlots() override;
    std::string peerAddress(int n) const override;

    // The port it listens on (useful when it was asked for any free one, port 0).
    int serverPort() const { return server_.serverPort(); }

    std::function<void()> onRequest;
    std::function<void(int, const std::string&)> onData;
    std::function<void(int)> onClosed;

  private:
    struct Slot {
        QPointer<QTcpSocket> socket;
        QByteArray pending;
    };
    static constexpr int slotCount = 21;
    QTcpSocket* at(int n) const;
    void drop(int n);
    void pendingConnections();
    QTcpServer server_;
    std::array<Slot, slotCount> slots_{};
    bool slotsMade_ = false;
    bool accepted_ = false;
};

} // namespace sw::ui
