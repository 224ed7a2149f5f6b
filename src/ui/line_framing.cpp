/*
 * Turns messages into newline-ended lines for sending, and splits received bytes back into lines,
 * keeping an incomplete tail in the caller's pending buffer between calls.
 */
#include "ui/line_framing.h"

namespace sw::ui::framing {

QByteArray frameOf(const std::string& text) {
    QByteArray frame = QByteArray::fromStdString(text);
    frame.replace('\r', ' ').replace('\n', ' ');
    frame.append('\n');
    return frame;
}

Read readLines(QTcpSocket& socket, QByteArray& pending, const std::function<bool(const std::string&)>& take,
               int maxLines) {
    if (pending.indexOf('\n') < 0) pending.append(socket.readAll());
    qsizetype start = 0;
    int taken = 0;
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        // With pending "a\nb\nc" and maxLines 1, "a" is taken and start becomes 2. At the next
        // line the limit is hit, so pending keeps "b\nc" and the result is More.
        if (taken == maxLines) {
            pending.remove(0, start);
            return Read::More;
        }
        QByteArray frame = pending.mid(start, end - start);
        start = end + 1;
        ++taken;
        if (frame.endsWith('\r')) frame.chop(1);
        if (!take(frame.toStdString())) {
            pending.clear();
            return Read::Done;
        }
    }
    pending.remove(0, start);
    // Only the unfinished tail is left here, so this measures one partial line against the cap.
    if (pending.size() > maxFrame) {
        pending.clear();
        return Read::TooLong;
    }
    return socket.bytesAvailable() > 0 ? Read::More : Read::Done;
}

} // namespace sw::ui::framing
