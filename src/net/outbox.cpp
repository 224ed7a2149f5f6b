#include "net/outbox.h"

#include "core/game.h"

namespace sw {

std::string composeMessage(int code, const std::vector<std::string>& fields) {
    std::string text = std::to_string(code) + "/";
    for (const auto& f : fields) text += f + "/";
    return text;
}

void sendIfConnected(Game& g, const std::string& text) {
    if (!g.io.socket.isClosed()) g.io.socket.send(text);
}

} // namespace sw
