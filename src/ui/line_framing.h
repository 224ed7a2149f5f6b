#pragma once
#include "net/relay_limits.h"

#include <QByteArray>
#include <QTcpSocket>
#include <functional>
#include <limits>
#include <string>

namespace sw::ui {

// The game's messages travel one per line, on the game connection and on the relay's.
namespace framing {

// A line that grows past this without its end cuts the connection, so a peer cannot make us
// buffer without limit.
constexpr qsizetype maxFrame = static_cast<qsizetype>(RelayLimits::lineCap);

// The line that carries one message: a line break inside the text would split it into two.
QByteArray frameOf(const std::string& text);

enum class Read {
    Done,    // every whole line that came was handed over
    More,    // lines wait still, in pending or in the socket: the caller reads again soon
    TooLong, // an unfinished line grew longer than maxFrame: the rest is thrown away, and the
             // caller cuts the connection
};

// Hands over each whole line that came on the socket, without its line end, while take returns true
// (false: the receiver closed the connection and the rest is thrown away), and at most maxLines of
// them, so that one busy peer cannot keep the others waiting. The socket is read only once the
// lines already in pending are gone, so pending holds at most one read.
Read readLines(QTcpSocket& socket, QByteArray& pending, const std::function<bool(const std::string&)>& take,
               int maxLines = std::numeric_limits<int>::max());

} // namespace framing
} // namespace sw::ui
