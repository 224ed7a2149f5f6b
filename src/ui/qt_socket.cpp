#include "ui/qt_socket.h"

#include "ui/line_framing.h"

namespace sw::ui {

QtGameSocket::QtGameSocket() {
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { readFrames(); });
    QObject::connect(&socket_, &QTcpSocket::connected, [this] {
        // A move and the state after it leave together, neither held back for the other's answer.
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (connected_) connected_();
    });
    QObject::connect(&socket_, &QTcpSocket::disconnected, [this] {
        pending_.clear();
        if (closed_) closed_();
    });
}

QtGameSocket::~QtGameSocket() {
    // A connection still open is cut when the socket goes, after the members its handlers use.
    QObject::disconnect(&socket_, nullptr, nullptr, nullptr);
}

SocketState QtGameSocket::state() const {
    switch (socket_.state()) {
    case QAbstractSocket::UnconnectedState: return SocketState::Closed;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
    case QAbstractSocket::BoundState: return SocketState::Connecting;
    case QAbstractSocket::ConnectedState:
    case QAbstractSocket::ListeningState: return SocketState::Connected;
    case QAbstractSocket::ClosingState: return SocketState::Closing;
    }
    return SocketState::Closed;
}

void QtGameSocket::connectTo(const std::string& host, int port) {
    if (port < 1 || port > 65535) return;
    pending_.clear();
    socket_.abort();
    socket_.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
}

void QtGameSocket::send(const std::string& text) {
    if (socket_.state() != QAbstractSocket::ConnectedState) return;
    socket_.write(framing::frameOf(text));
}

void QtGameSocket::close() {
    // What was written last (a change of game) leaves before the connection ends.
    socket_.flush();
    socket_.disconnectFromHost();
}

void QtGameSocket::readFrames() {
    // A read already under way (a box opened by one of its lines) takes what comes meanwhile itself,
    // in order.
    if (reading_) return;
    reading_ = true;
    // A line's receiver may open a box: events run while it is open, but this socket reports no new
    // data meanwhile. What came during the box is read before returning, to the last whole line.
    framing::Read read = framing::Read::Done;
    do {
        read = framing::readLines(socket_, pending_, [this](const std::string& frame) {
            if (receiver_) receiver_(frame);
            // The receiver may have closed the connection.
            return socket_.state() == QAbstractSocket::ConnectedState;
        });
    } while (read == framing::Read::More && socket_.state() == QAbstractSocket::ConnectedState);
    reading_ = false;
    if (read == framing::Read::TooLong) socket_.abort();
}

} // namespace sw::ui
