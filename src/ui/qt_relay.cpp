#include "ui/qt_relay.h"

#include "net/relay.h"
#include "ui/line_framing.h"

#include <QTimer>

namespace sw::ui {

void connectRelay(QtRelaySockets& sockets, Relay& relay) {
    sockets.onRequest = [&relay] { relay.connectionRequest(); };
    sockets.onData = [&relay](int n, const std::string& text) { relay.dataArrived(n, text); };
    sockets.onClosed = [&relay](int n) { relay.closed(n); };
    sockets.onHeard = [&relay](int n) { relay.heard(n); };
    sockets.onTooLong = [&relay](int n) { relay.lineTooLong(n); };
}

RelayTimekeeper::RelayTimekeeper(Relay& relay) : relay_(relay) {
    relay.setClock(&clock_);
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, [this] { relay_.tick(); });
    timer_.start();
}

RelayTimekeeper::~RelayTimekeeper() {
    relay_.setClock(nullptr);
}

QtRelaySockets::QtRelaySockets() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { pendingConnections(); });
}

QtRelaySockets::~QtRelaySockets() {
    for (int n = 0; n < slotCount; ++n) drop(n, false);
}

bool QtRelaySockets::listen(int port) {
    if (port < 0 || port > 65535) return false;
    return server_.listen(bindAddress_, static_cast<quint16>(port));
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
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        incoming_ = s;
        if (onRequest) onRequest();
        // A request the relay did not take is turned away, so that it does not wait for ever.
        if (QTcpSocket* left = incoming_.data()) {
            incoming_.clear();
            left->abort();
            left->deleteLater();
        }
    }
}

namespace {

std::string addressOf(const QTcpSocket& s) {
    const QHostAddress a = s.peerAddress();
    bool v4 = false;
    const quint32 ip4 = a.toIPv4Address(&v4);
    return (v4 ? QHostAddress(ip4) : a).toString().toStdString();
}

} // namespace

std::string QtRelaySockets::requestAddress() const {
    return incoming_ ? addressOf(*incoming_) : std::string();
}

void QtRelaySockets::pauseRequests() {
    if (paused_) return;
    paused_ = true;
    server_.pauseAccepting();
    QTimer::singleShot(pauseMs, &server_, [this] {
        paused_ = false;
        server_.resumeAccepting();
    });
}

void QtRelaySockets::accept(int n) {
    if (n < 0 || n >= slotCount) return;
    QTcpSocket* s = incoming_.data();
    if (!s) return;
    incoming_.clear();
    drop(n, true);
    Slot& slot = slots_[static_cast<std::size_t>(n)];
    slot.socket = s;
    slot.pending.clear();
    // What one peer sends is taken a piece at a time (the longest line fits), so that a flood waits
    // in its own connection and every other connection has its turn in between.
    s->setReadBufferSize(2 * framing::maxFrame);
    // A line goes out at once, not held back until the peer acknowledges the one before.
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The slot is looked up at each event: the relay may move the connection to another number.
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { readFrom(s); });
    QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
        const int k = slotOf(s);
        if (k >= 0 && onClosed) onClosed(k);
    });
}

int QtRelaySockets::slotOf(const QTcpSocket* s) const {
    for (int k = 0; k < slotCount; ++k)
        if (slots_[static_cast<std::size_t>(k)].socket.data() == s) return k;
    return -1;
}

void QtRelaySockets::readFrom(QTcpSocket* s) {
    if (const int k = slotOf(s); k >= 0 && onHeard) onHeard(k);
    int k = slotOf(s);
    if (k < 0) return;
    // The unfinished line travels with the connection, wherever the relay puts it meanwhile.
    Slot& slot = slots_[static_cast<std::size_t>(k)];
    slot.readAgain = false;
    QByteArray pending = std::move(slot.pending);
    const framing::Read read = framing::readLines(
        *s, pending,
        [this, s](const std::string& frame) {
            if (const int n = slotOf(s); n >= 0 && onData) onData(n, frame);
            return slotOf(s) >= 0 && s->state() == QAbstractSocket::ConnectedState;
        },
        linesPerTurn);
    k = slotOf(s);
    if (k < 0) return;
    if (read != framing::Read::TooLong) {
        Slot& now = slots_[static_cast<std::size_t>(k)];
        now.pending = std::move(pending);
        // The rest is read after what the other connections sent meanwhile.
        if (read == framing::Read::More && !now.readAgain) {
            now.readAgain = true;
            // Queued on the listener, which goes with these sockets; the connection may go first.
            QTimer::singleShot(0, &server_, [this, later = QPointer<QTcpSocket>(s)] {
                if (later) readFrom(later.data());
            });
        }
        return;
    }
    if (onTooLong) onTooLong(k);
    if (const int n = slotOf(s); n >= 0) drop(n, true);
}

void QtRelaySockets::move(int from, int to) {
    if (from < 0 || from >= slotCount || to < 0 || to >= slotCount || from == to) return;
    drop(to, true);
    slots_[static_cast<std::size_t>(to)] = std::move(slots_[static_cast<std::size_t>(from)]);
    slots_[static_cast<std::size_t>(from)] = Slot{};
}

void QtRelaySockets::send(int n, const std::string& text) {
    if (QTcpSocket* s = at(n); s && s->state() == QAbstractSocket::ConnectedState) {
        s->write(framing::frameOf(text));
        // Out now, not at the next turn of the event loop: a line waits for no other work.
        s->flush();
    }
}

std::size_t QtRelaySockets::backlog(int n) const {
    const QTcpSocket* s = at(n);
    return s ? static_cast<std::size_t>(s->bytesToWrite()) : 0;
}

bool QtRelaySockets::isConnected(int n) const {
    const QTcpSocket* s = at(n);
    return s && s->state() == QAbstractSocket::ConnectedState;
}

bool QtRelaySockets::isClosed(int n) const {
    const QTcpSocket* s = at(n);
    return !s || s->state() == QAbstractSocket::UnconnectedState;
}

// The slot lets its connection go, and nothing it does later is reported. Closed gently, what was
// written still leaves, for a few seconds at most: a peer that does not read holds nothing for long.
void QtRelaySockets::drop(int n, bool now) {
    Slot& slot = slots_[static_cast<std::size_t>(n)];
    QTcpSocket* s = slot.socket.data();
    slot.socket.clear();
    slot.pending.clear();
    if (!s) return;
    QObject::disconnect(s, nullptr, nullptr, nullptr);
    if (now) s->abort();
    if (s->state() == QAbstractSocket::UnconnectedState) {
        s->deleteLater();
        return;
    }
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    // Nothing more is read from it: what it still sends waits in its own connection.
    s->setReadBufferSize(1);
    QTimer::singleShot(lingerMs, s, [s] {
        s->abort();
        s->deleteLater();
    });
    s->flush();
    s->disconnectFromHost();
}

void QtRelaySockets::close(int n) {
    if (n >= 0 && n < slotCount) drop(n, false);
}

void QtRelaySockets::abort(int n) {
    if (n >= 0 && n < slotCount) drop(n, true);
}

void QtRelaySockets::removeSlots() {
    for (int n = 1; n < slotCount; ++n) drop(n, false);
    slotsMade_ = false;
}

std::string QtRelaySockets::peerAddress(int n) const {
    const QTcpSocket* s = at(n);
    return s ? addressOf(*s) : std::string();
}

} // namespace sw::ui
