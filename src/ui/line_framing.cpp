#include "ui/line_framing.h"

namespace sw::ui::framing {

QByteArray frameOf(const std::string& text) {
    QByteArray frame = QByteArray::fromStdString(text);
    frame.replace('\r', ' ').replace('\n', ' ');
    frame.append('\n');
    return frame;
}

bool readLines(QTcpSocket& socket, QByteArray& pending, const std::function<bool(const std::string&)>& take) {
    pending.append(socket.readAll());
    qsizetype start = 0;
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        QByteArray frame = pending.mid(start, end - start);
        start = end + 1;
        if (frame.endsWith('\r')) frame.chop(1);
        if (!take(frame.toStdString())) {
            pending.clear();
            return true;
        }
    }
    pending.remove(0, start);
    if (pending.size() > maxFrame) {
        pending.clear();
        return false;
    }
    return true;
}

} // namespace sw::ui::framing
