// Lines from another computer arriving at a game in a random but consistent state: the seed and the
// length of a random-play game come from the input, the bots play it to a quiet moment, and the
// rest of the input arrives as lines on the game connection.
#include "fuzz_support.h"
#include "net/receive.h"
#include "support/soak.h"

#include <optional>

namespace sw::fuzz {
namespace {

// Codes this board does not act on: such a line is refused whole.
bool refused(const std::string& line) {
    const auto m = splitMessage(line);
    long long code = 0;
    if (m.empty() || !parseInt(m[0], code)) return true;
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 12:
    case 13:
    case 15:
    case 20:
    case 21:
    // The relay's hello, the seat it hands out, a board's return and the game sent for it: a hello
    // in another version takes the board off the connection.
    case 30:
    case 31:
    case 32:
    case 33: return false;
    default: return true; // CHANGEGAME (10) is the relay's
    }
}

// The walks and the shows that a line started run to their end, as the window's timers would.
void quieten(FuzzGame& f) {
    for (int k = 0; k < 4000; ++k) {
        bool ticked = false;
        for (TimerId t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3, TimerId::Timer4})
            if (f.timers.isEnabled(t)) {
                onTimer(f.game, t);
                ticked = true;
                break;
            }
        if (!ticked) return;
    }
    fault("the timers still run after 4000 ticks");
}

} // namespace
} // namespace sw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sw;
    using namespace sw::fuzz;
    Bytes in(std::span(data, size));
    const std::uint16_t seed = in.next16();
    const std::uint8_t length = in.next();
    const std::uint8_t seats = in.next();

    soak::Options o;
    o.mode = static_cast<soak::Mode>(seed % soak::modeCount);
    o.record = false;
    o.checkInvariants = false;
    o.maxActions = 10 + length * 4;
    o.endQuiet = true;
    std::optional<Game> played;
    const auto r = soak::playGame(seed, o, [&](Ports p) -> Game& { return played.emplace(p); });
    if (!r.failure.empty()) return 0; // the soak's own finding, not this target's
    requireConsistent(*played, "after the random play");

    FuzzGame f;
    static_cast<GameState&>(f.game) = static_cast<const GameState&>(*played);
    f.random.seed(seed);
    // Connected as computer 1; the seats' bits give some icons to computer 2.
    f.socket.setState(SocketState::Connected);
    f.game.netNumber = 1;
    for (std::size_t p = 0; p < f.game.players.size(); ++p)
        f.game.players[p].owner = static_cast<std::int16_t>((seats >> p & 1) != 0 ? 2 : 1);

    std::string rest = in.restText();
    std::size_t start = 0;
    for (int lines = 0; start <= rest.size() && lines < 16; ++lines) {
        std::size_t end = rest.find('\n', start);
        if (end == std::string::npos) end = rest.size();
        const std::string line = rest.substr(start, end - start);
        start = end + 1;
        const bool refuse = refused(line);
        GameState before = f.game;
        receiveMessage(f.game, line);
        if (refuse) {
            // The last message's fields are kept whatever they were; nothing else moves.
            before.net.lastMessage = f.game.net.lastMessage;
            require(static_cast<const GameState&>(f.game) == before,
                    "a refused line changed the game: " + line);
        }
        quieten(f);
        requireConsistent(f.game, "after the line " + line.substr(0, 200));
    }
    return 0;
}
