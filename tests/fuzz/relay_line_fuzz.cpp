// The relay on the hosting computer, driven by the input: connections come and go, and lines arrive
// on random connections. After every step the relay's slots agree with its connections, and a line
// went only where the relay may send it.
#include "fuzz_support.h"
#include "net/receive.h"

#include <set>

namespace sw::fuzz {
namespace {

// The relay's sockets; a send to a slot that holds no connection is a fault.
class CheckedSockets : public test::FakeRelaySockets {
  public:
    void send(int n, const std::string& text) override {
        require(isConnected(n), "the relay sent to slot " + std::to_string(n) + ", which is not connected");
        FakeRelaySockets::send(n, text);
    }
};

void requireSlotsAgree(const Relay& relay, const CheckedSockets& sockets) {
    for (int k = 0; k < Relay::slotCount; ++k) {
        const bool flagged = relay.flags[static_cast<std::size_t>(k)] == -1;
        require(flagged == (usableSlot(k) && sockets.isConnected(k)),
                "slot " + std::to_string(k) + (flagged ? " is flagged without" : " is not flagged with") +
                    " a connection");
    }
    require(relay.requestedGame >= 1 && relay.requestedGame <= 4, "a requested game outside 1..4");
    require(relay.window.log.size() <= Relay::logLimit, "the log grew past its limit");
}

// A line the relay writes itself: its hello, a roster, a seat, a return, or a refusal.
bool relayMade(const std::string& text) {
    for (const char* prefix : {"30/", "3/", "31/", "32/", "Sorry, "})
        if (text.rfind(prefix, 0) == 0) return true;
    return false;
}

// The connection the input names among those in use; 0 when there is none.
int pickConnection(const CheckedSockets& sockets, std::uint8_t choice) {
    std::vector<int> open;
    for (int k = 1; k < Relay::slotCount; ++k)
        if (sockets.isConnected(k)) open.push_back(k);
    return open.empty() ? 0 : open[choice % open.size()];
}

} // namespace
} // namespace sw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sw;
    using namespace sw::fuzz;
    CheckedSockets sockets;
    Relay relay(sockets);
    test::CountingSecrets secrets; // the same input hands out the same seat tokens
    relay.setSecrets(&secrets);
    relay.restart(Relay::port);
    relay.createSlots();
    Bytes in(std::span(data, size));
    // A few guests first, in the games the input asks for.
    const int guests = in.next() % 9;
    for (int k = 0; k < guests; ++k) {
        relay.requestedGame = 1 + in.next() % 4;
        relay.connectionRequest();
    }
    requireSlotsAgree(relay, sockets);
    // Then steps: a newcomer, a guest leaving, or a line on a connection (the rest of the step's
    // bytes up to a line feed).
    std::string rest = in.restText();
    std::size_t pos = 0;
    std::set<std::string> earlier; // the lines passed on so far
    for (int steps = 0; pos < rest.size() && steps < 64; ++steps) {
        const auto op = static_cast<std::uint8_t>(rest[pos++]);
        const auto choice = static_cast<std::uint8_t>(pos < rest.size() ? rest[pos++] : 0);
        if (op % 8 == 0) {
            relay.connectionRequest();
            // A refused newcomer's socket is closed again at once.
            require(!sockets.isConnected(0), "the refused connection stays open");
        } else if (op % 8 == 1) {
            if (const int n = pickConnection(sockets, choice)) relay.closed(n);
        } else {
            std::size_t end = rest.find('\n', pos);
            if (end == std::string::npos) end = rest.size();
            const std::string line = rest.substr(pos, end - pos);
            pos = end + 1;
            const int n = pickConnection(sockets, choice);
            if (n == 0) continue;
            const std::size_t sentBefore = sockets.sent.size();
            relay.dataArrived(n, line);
            const auto m = splitMessage(line);
            long long code = -1;
            const bool numbered = !m.empty() && parseInt(m[0], code);
            // A chat line goes on signed with its sender's game and seat; every other line as it came.
            std::string passed = line;
            if (numbered && (code == 8 || code == 9) && m.size() > 1 &&
                m[1].rfind(chatSignature(n), 0) != 0) {
                auto signedFields = m;
                signedFields[1] = chatSignature(n) + signedFields[1];
                passed = signedFields[0];
                for (std::size_t f = 1; f < signedFields.size(); ++f) passed += "/" + signedFields[f];
            }
            for (std::size_t k = sentBefore; k < sockets.sent.size(); ++k) {
                const auto& [to, text] = sockets.sent[k];
                // Besides the line it passes on, the relay writes its own: the answers to a hello (a
                // seat, a roster, a return, a cut), and what waited for a returning board, which
                // came earlier.
                if (text != passed && (relayMade(text) || earlier.count(text))) continue;
                require(text == passed, "the relay changed a line it passed on");
                require(to != n, "the relay sent a line back to its sender");
                require(!(numbered && (code == 3 || code == 10 || code == 30 || code == 31 || code == 32)),
                        "the relay passed on a client's roster, game change, hello, seat or return");
                if (!(numbered && code == 9))
                    require(gameBase(to) == gameBase(n), "a line left its sender's game");
            }
            earlier.insert(passed);
        }
        requireSlotsAgree(relay, sockets);
    }
    return 0;
}
