/*
 * Builds slash-separated messages, splits them back into fields, and sends them on the game socket
 * when it is open. Each game action sent is counted here, just as apply counts each one it
 * receives.
 */
#include "net/outbox.h"

#include "core/game.h"
#include "core/state_vars.h"

#include <algorithm>

namespace sw {

std::string composeMessage(int code, const std::vector<std::string>& fields) {
    // composeMessage(2, {"5", "1"}) gives "2/5/1/", and an empty field list gives "2/".
    std::string text = std::to_string(code) + "/";
    for (const auto& f : fields) text += f + "/";
    return text;
}

std::vector<std::string> splitFields(const std::string& text, char sep) {
    std::vector<std::string> fields;
    fields.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), sep)) + 1);
    // One walk over the text: the fields are short, and a search for each would cost more.
    const char* start = text.data();
    const char* const end = start + text.size();
    for (const char* p = start; p != end; ++p)
        if (*p == sep) {
            // Empty fields are kept: "2/5/1/" splits into "2", "5", "1" and a trailing "".
            fields.emplace_back(start, p);
            start = p + 1;
        }
    fields.emplace_back(start, end);
    return fields;
}

bool isGameAction(long long code) {
    switch (code) {
    case msg::MOVE:
    case msg::SELECT:
    case msg::ROLL:
    case msg::CANCEL:
    case msg::FACEUP:
    case msg::NUMBERSIDE:
    case msg::DISCARDDROP:
    case msg::DISH: return true;
    default: return false;
    }
}

bool connectionOpen(const Game& g) {
    return g.connected();
}

void sendIfConnected(Game& g, const std::string& text) {
    if (g.io.socket.isClosed()) return;
    g.io.socket.send(text);
    long long code = 0;
    // The code is the text before the first '/'; this board counts its own game actions only when
    // the socket was open to send them.
    if (parseInt(text.substr(0, text.find('/')), code) && isGameAction(code)) ++g.net.actionsSeen;
}

} // namespace sw
