#pragma once
#include "ports/clock.h"
#include "ports/relay_sockets.h"

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <functional>

namespace sw {
class Relay;
}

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
    std::string listenError() const override { return server_.errorString().toStdString(); }
    bool createSlots() override;
    bool hasSlots() const override { return slotsMade_; }
    std::string requestAddress() const override;
    void pauseRequests() override;
    void accept(int n) override;
    void send(int n, const std::string& text) override;
    bool isConnected(int n) const override;
    bool isClosed(int n) const override;
    void close(int n) override;
    void abort(int n) override;
    std::size_t backlog(int n) const override;
    void move(int from, int to) override;
    void removeSlots() override;
    std::string peerAddress(int n) const override;

    // The port it listens on (useful when it was asked for any free one, port 0).
    int serverPort() const { return server_.serverPort(); }
    // The address listen binds to: every interface unless told otherwise.
    void setBindAddress(const QHostAddress& address) { bindAddress_ = address; }

    std::function<void()> onRequest;
    std::function<void(int, const std::string&)> onData;
    std::function<void(int)> onClosed;
    // Bytes came on a slot (whole lines or not), and a line grew past the cap.
    std::function<void(int)> onHeard;
    std::function<void(int)> onTooLong;

  private:
    struct Slot {
        QPointer<QTcpSocket> socket;
        QByteArray pending;
        bool readAgain = false; // a read of what is left is queued
    };
    // The lines taken from one connection before every other has its turn: a flood is read a
    // piece at a time, and a line from a quiet peer waits for a piece at most.
    static constexpr int linesPerTurn = 32;
    static constexpr int slotCount = 21;
    static constexpr int lingerMs = 3000; // a gently closed connection is cut after this at most
    QTcpSocket* at(int n) const;
    int slotOf(const QTcpSocket* s) const;
    void readFrom(QTcpSocket* s);
    void drop(int n, bool now);
    void pendingConnections();
    QTcpServer server_;
    QHostAddress bindAddress_ = QHostAddress::Any;
    std::array<Slot, slotCount> slots_{};
    bool slotsMade_ = false;
    QPointer<QTcpSocket> incoming_; // the connection request the relay is asked about
    bool paused_ = false;
    static constexpr int pauseMs = 250; // requests wait this long after one is turned away
};

// The relay hears of each request, message, close, arrival of bytes and overlong line on its sockets.
void connectRelay(QtRelaySockets& sockets, Relay& relay);

// Keeps the relay's time while it lives: the limits read the steady clock, and once a second the
// connections that stayed silent past their time are cut off.
class RelayTimekeeper {
  public:
    explicit RelayTimekeeper(Relay& relay);
    ~RelayTimekeeper();
    RelayTimekeeper(const RelayTimekeeper&) = delete;
    RelayTimekeeper& operator=(const RelayTimekeeper&) = delete;

  private:
    Relay& relay_;
    SteadyClock clock_;
    QTimer timer_;
};

} // namespace sw::ui
