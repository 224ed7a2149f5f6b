#include "ui/qt_relay.h"

#include "ui/line_framing.h"

namespace sw::ui {

QtRelaySockets::QtRelaySockets() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { pendingConnections(); });
}

QtRelaySockets::~QtRelaySockets() {
    for (int n = 0; n < slotCount; ++n) drop(n);
}

bool QtRelaySockets::listen(int port) {
    if (port < 0 || port > 65535) return false;
    return server_.listen(QHostAddress::Any, static_cast<quint16>(port));
}

void QtRelaySockets::closeListener() {
    server_.close();
}

bool QtRelaySockets::createSlots() {
    slotsMade_ = true;
    return true;
}

QTcpSocket* QtRelaySockets::at(int n) const {
    if (n < 0 || n >= slotCount) return nullptr;
    return slots_[static_cast<std::size_t>(n)].socket.data();
}

void QtRelaySockets::pendingConnections() {
    while (server_.hasPendingConnections()) {
        accepted_ = false;
        if (onRequest) onRequest();
        // A request the relay did not take is turned away, so that it does not wait for ever.
        if (!accepted_)
            if (QTcpSocket* s = server_.nextPendingConnection()) {
                s->abort();
                s->deleteLater();
            }
    }
}

void QtRelaySockets::accept(int n) {
    if (n < 0 || n >= slotCount) return;
    QTcpSocket* s = server_.nextPendingConnection();
    if (!s) return;
    accepted_ = true;
    drop(n);
    Slot& slot = slots_[static_cast<std::size_t>(n)];
    slot.socket = s;
    slot.pending.clear();
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, n, s] {
        Slot& here = slots_[static_cast<std::size_t>(n)];
        framing::readLines(*s, here.pending, [this, n, s](const std::string& frame) {
            if (onData) onData(n, frame);
            return at(n) == s && s->state() == QAbstractSocket::ConnectedState;
        });
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, [this, n, s] {
        if (at(n) != s) return;
        if (onClosed) onClosed(n);
    });
}

void QtRelaySockets::send(int n, const std::string& text) {
    if (QTcpSocket* s = at(n); s && s->state() == QAbstractSocket::ConnectedState)
        s->write(framing::frameOf(text));
}

bool QtRelaySockets::isConnected(int n) const {
    const QTcpSocket* s = at(n);
    return s && s->state() == QAbstractSocket::ConnectedState;
}

bool QtRelaySockets::isClosed(int n) const {
    const QTcpSocket* s = at(n);
    return !s || s->state() == QAbstractSocket::UnconnectedState;
}

// The slot lets its connection go: what was written still leaves, and nothing it does later is
// reported.
void QtRelaySockets::drop(int n) {
    Slot& slot = slots_[static_cast<std::size_t>(n)];
    QTcpSocket* s = slot.socket.data();
    slot.socket.clear();
    slot.pending.clear();
    if (!s) return;
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    if (s->state() == QAbstractSocket::UnconnectedState) {
        s->deleteLater();
        return;
    }
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    s->flush();
    s->disconnectFromHost();
}

void QtRelaySockets::close(int n) {
    if (n >= 0 && n < slotCount) drop(n);
}

void QtRelaySockets::removeSlots() {
    for (int n = 1; n < slotCount; ++n) drop(n);
    slotsMade_ = false;
}

std::string QtRelaySockets::peerAddress(int n) const {
    const QTcpSocket* s = at(n);
    if (!s) return {};
    const QHostAddress a = s->peerAddress();
    bool v4 = false;
    const quint32 ip4 = a.toIPv4Address(&v4);
    return (v4 ? QHostAddress(ip4) : a).toString().toStdString();
}

} // namespace sw::ui
