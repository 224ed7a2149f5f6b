#include "net/outbox.h"

#include "core/game.h"

namespace sw {

std::string composeMessage(int code, const std::vector<std::string>& fields) {
    std::string text = std::to_string(code) + "/";
    for (const auto& f : fields) text += f + "/";
    return text;
}

std::vector<std::string> splitFields(const std::string& text, char sep) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(sep, start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

void sendIfConnected(Game& g, const std::string& text) {
    if (!g.io.socket.isClosed()) g.io.socket.send(text);
}

} // namespace sw
