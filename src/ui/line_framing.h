#pragma once
#include "net/relay_limits.h"

#include <QByteArray>
#include <QTcpSocket>
#include <functional>
#include <string>

namespace sw::ui {

// The game's messages travel one per line, on the game connection and on the relay's.
namespace framing {

// A line that grows past this without its end cuts the connection, so a peer cannot make us
// buffer without limit.
constexpr qsizetype maxFrame = static_cast<qsizetype>(RelayLimits::lineCap);

// The line that carries one message: a line break inside the text would split it into two.
QByteArray frameOf(const std::string& text);

// Reads what arrived on the socket into pending and hands over each whole line without its line
// end, while take returns true (false: the receiver closed the connection and the rest is thrown
// away). False when an unfinished line grew longer than maxFrame: the rest is thrown away and the
// caller cuts the connection.
bool readLines(QTcpSocket& socket, QByteArray& pending, const std::function<bool(const std::string&)>& take);

} // namespace framing
} // namespace sw::ui
