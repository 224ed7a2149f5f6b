#include "ui/qt_socket.h"

namespace sw::ui {

QtGameSocket::QtGameSocket() {
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { readFrames(); });
    QObject::connect(&socket_, &QTcpSocket::disconnected, [this] {
        pending_.clear();
        if (closed_) closed_();
    });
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
    // A line break inside the text would split it into two messages at the other end.
    QByteArray frame = QByteArray::fromStdString(text);
    frame.replace('\r', ' ').replace('\n', ' ');
    frame.append('\n');
    socket_.write(frame);
}

void QtGameSocket::close() {
    socket_.disconnectFromHost();
}

void QtGameSocket::readFrames() {
    pending_.append(socket_.readAll());
    qsizetype start = 0;
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n', start)) {
        QByteArray frame = pending_.mid(start, end - start);
        start = end + 1;
        if (frame.endsWith('\r')) frame.chop(1);
        if (receiver_) receiver_(frame.toStdString());
        // The receiver may have closed the connection.
        if (socket_.state() != QAbstractSocket::ConnectedState) {
            pending_.clear();
            return;
        }
    }
    pending_.remove(0, start);
    if (pending_.size() > maxFrame) {
        pending_.clear();
        socket_.abort();
    }
}

} // namespace sw::ui
