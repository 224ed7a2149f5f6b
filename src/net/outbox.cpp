#include "net/outbox.h"

#include "core/game.h"
#include "core/state_vars.h"

#include <algorithm>

namespace sw {

std::string composeMessage(int code, const std::vector<std::string>& fields) {
    std::string text = std::to_string(code) + "/";
    for (const auto& f : fields) text += f + "/";
    return text;
}

std::vector<std::string> splitFields(const std::string& text, char sep) {
    std::vector<std::string> fields;
    fields.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), sep)) + 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(sep, start);
        fields.emplace_back(text, start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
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

void sendIfConnected(Game& g, const std::string& text) {
    if (g.io.socket.isClosed()) return;
    g.io.socket.send(text);
    long long code = 0;
    if (parseInt(text.substr(0, text.find('/')), code) && isGameAction(code)) ++g.net.actionsSeen;
}

} // namespace sw
