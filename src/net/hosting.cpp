/*
 * Runs the board window's network menu and the steps that end a connection. HOST and CONNECT both
 * pass the prompt's answer through takeHostAnswer, which stores host and port in g.net before
 * connectGameSocket opens the game socket to them. HOST first starts the relay on that port. The
 * role goes from Local to Joining through askForSeat, or straight to Host, and takeSeat turns any
 * role but Host into Guest once the relay seats the board. closeConnection undoes all of this and
 * zeroes netNumber first, which is how connectionLost tells a close this board asked for from a
 * lost connection.
 */
#include "net/hosting.h"

#include "core/game.h"
#include "core/help_window.h"
#include "core/labels.h"
#include "core/state_vars.h"
#include "net/outbox.h"
#include "net/receive.h"
#include "net/relay.h"

namespace sw {

namespace {

const std::string hostPrompt =
    "Enter the host's computer name or ip address:\n(Be careful not to include any "
    "unnecessary spaces etc or error message will be generated.";
// The connected label shows this from the moment a seat is asked for until a roster message gives
// a board without a number its number and sets "PLAYERn CONNECTED".
constexpr const char* notFound = "SERVER NOT FOUND";

const char* const badPort = "THE PORT AFTER THE COLON MUST BE A NUMBER FROM 1 TO 65535";

void connectGameSocket(Game& g) {
    g.io.socket.connectTo(g.net.hostAddress, g.net.hostPort);
}

// The answer to the host prompt as host and port; false (after saying why) when the port is none.
bool takeHostAnswer(Game& g, const std::string& answer, const char* title) {
    // An answer with no port takes NetState::remotePort: "myhost" gives that port, while
    // "myhost:70000" gives nothing, so the box is shown and nothing is stored.
    const auto hp = splitHostPort(answer, NetState::remotePort);
    if (!hp) {
        g.io.dialogs.message(title, badPort, Buttons::OK, Answer::OK, BoxIcon::Exclamation);
        return false;
    }
    g.net.hostAddress = hp->host;
    g.net.hostPort = hp->port;
    return true;
}

// DISCONNECT's first, second and last steps: the connection closes, the flags (and on the hosting
// computer every relay connection) go, and the labels are a guest's again.
void closeConnection(Game& g) {
    // The number goes first: the close this board asked for is not taken for a lost connection.
    const int n = g.netNumber;
    g.netNumber = 0;
    g.net.awaitingGame = false;
    g.io.socket.close();
    // Outside a relay game only this board's own slot flag is cleared, and only when the old
    // number indexes the table.
    if (!inRelayGame(g.net.role)) {
        if (n >= 0 && static_cast<std::size_t>(n) < g.net.slotConnected.size())
            g.net.slotConnected[static_cast<std::size_t>(n)] = 0;
    } else {
        g.io.relay.closeAll(true);
        // In a relay game every slot from 1 up is cleared; slot 0 is left as it is.
        for (std::size_t k = 1; k < g.net.slotConnected.size(); ++k) g.net.slotConnected[k] = 0;
    }
    g.net.role = NetRole::Local;
    g.display.lblhosting.text = "GUEST";
    showConnection(g);
}

// CONNECT and CHANGE GAME ask the relay for a seat.
void askForSeat(Game& g) {
    // The role stays Joining until a roster message reaches takeSeat.
    connectGameSocket(g);
    g.net.role = NetRole::Joining;
    g.display.lblConnected.text = notFound;
    showConnection(g);
}

void instructions(Game& g) {
    // The first answer is kept and the second box is always shown; the help page opens only after
    // it, and only when the first box got Yes (its default is No).
    const Answer help = g.io.dialogs.message(
        "NEXT LEVEL",
        "TO PLAY OVER THE INTERNET YOU MUST ADD PORT 5432 TO THOSE ALLOWED BY YOUR FIREWALL\n"
        "                    IF YOU NEED HELP ADDING PORT CLICK YES",
        Buttons::YesNo, Answer::No, BoxIcon::None);
    g.io.dialogs.message(
        "INTERNET INSTRUCTIONS",
        "                     IF YOUR COMPUTER IS CONNECTED TO A LAN OR ROUTER\n"
        "TALK TO THE DESIGNATED LAN ADMINISTRATOR. WHEN YOU CONNECT GAME TO THE INTERNET "
        "CLICK YES\n"
        "WHEN PROMPTED TO ALLOW THE CONNECTION. TO CONNECT WITH OTHER PLAYERS YOU WILL NEED\n"
        "TO ENTER THE HOSTING PLAYERS IP ADDRESS. THE HOSTING PLAYER MUST SEND YOU THEIR IP\n"
        "   BY EMAIL OR IM, BUT YOU CANNOT USE THE IM IN THE GAME UNTIL YOU ARE CONNECTED\n"
        "      IF YOU ARE HOSTING, TO GET YOUR IP CLICK, GET MY IP, ON THE INTERNET MENU",
        Buttons::OK, Answer::OK, BoxIcon::Information);
    if (help == Answer::Yes) {
        showHelpAddress(g, portForwardingPage);
    }
}

void host(Game& g) {
    Relay& relay = g.io.relay;
    if (inRelayGame(g.net.role) && g.netNumber > 0) {
        g.io.dialogs.message("HOSTING NOTICE", "GAME ALREADY HOSTED", Buttons::OK, Answer::OK,
                             BoxIcon::Exclamation);
        return;
    }
    // The listener is closed and the label emptied before the prompt, so a refused or wrong-role
    // answer leaves no listener running.
    relay.sockets().closeListener();
    g.display.lblhosting.text.clear();
    // An empty answer is not refused here: it yields an empty host with the default port, so the
    // relay still starts, and the empty-address check below keeps this board from joining it.
    if (!takeHostAnswer(g, g.io.dialogs.input(hostPrompt, "", defaultHostName), "HOSTING NOTICE")) return;
    // Only a Local board goes on to host; any other role stops here with its address already
    // replaced.
    if (g.net.role != NetRole::Local) return;
    if (!relay.restart(g.net.hostPort)) {
        g.display.lblhosting.text = "SERVER NOT STARTED";
        const std::string why = relay.sockets().listenError();
        g.io.dialogs.message("HOSTING NOTICE",
                             "SERVER NOT STARTED: PORT " + std::to_string(g.net.hostPort) +
                                 " IS IN USE OR CANNOT BE OPENED" + (why.empty() ? "" : "\n(" + why + ")"),
                             Buttons::OK, Answer::OK, BoxIcon::Exclamation);
        return;
    }
    // A failure to create the slots is reported, but hosting goes on.
    if (!relay.createSlots())
        g.io.dialogs.message("Error", "ERROR Can't create accept sockets!", Buttons::OK, Answer::OK,
                             BoxIcon::Critical);
    relay.logLine("You Are Hosting Starweft.\nInvite Your friends To Play");
    relay.show(true);
    // With no address, this board runs the relay without playing through it.
    if (g.net.hostAddress.empty()) return;
    connectGameSocket(g);
    // The hosting board takes the Host role at once, and takeSeat later keeps it rather than
    // making it a Guest.
    g.net.role = NetRole::Host;
    g.display.lblhosting.text = "HOSTING";
    g.display.lblConnected.text = "CONNECTED";
    showConnection(g);
}

void connect(Game& g) {
    if (inRelayGame(g.net.role)) {
        g.io.dialogs.message("CONNECTION NOTICE", "YOU ARE ALREADY CONNECTED", Buttons::OK, Answer::OK,
                             BoxIcon::Exclamation);
        return;
    }
    const std::string answer = g.io.dialogs.input(hostPrompt, "CONNECT", defaultHostName);
    // Unlike HOST, an empty answer stops here before it is parsed.
    if (answer.empty() || !takeHostAnswer(g, answer, "CONNECT")) return;
    askForSeat(g);
}

void disconnect(Game& g) {
    closeConnection(g);
    g.netNumber = 0;
    // The list is rebuilt from the slot flags that closeConnection has just cleared.
    g.io.relay.rebuildClientList(g.net.slotConnected);
}

void changeGame(Game& g) {
    if (g.io.socket.isClosed()) {
        g.io.dialogs.message("TO CHANGE GAME", "YOU MUST CONNECT BEFORE CHANGING GAMES", Buttons::OK,
                             Answer::OK, BoxIcon::Exclamation);
        return;
    }
    const std::string answer =
        g.io.dialogs.input("Enter Game Number:\n(1 2 3 or 4", "", std::to_string(gameNumberOf(g.netNumber)));
    if (answer.empty()) return;
    long long game = 0;
    if (!parseInt(answer, game) || game < 1 || game > 4) {
        g.io.dialogs.message("TRY AGAIN", "INCORRECT GAME NUMBER", Buttons::OK, Answer::OK,
                             BoxIcon::Exclamation);
        return;
    }
    // The request goes out on the still-open socket, for example "10/3/" for game 3; the socket
    // closes only after the box is dismissed, and askForSeat then reconnects to the same host and
    // port.
    g.io.socket.send(composeMessage(msg::CHANGEGAME, {std::to_string(game)}));
    g.io.dialogs.message("TO CHANGE GAME", "RECONNECT", Buttons::OK, Answer::OK, BoxIcon::Information);
    closeConnection(g);
    g.netNumber = 0;
    if (g.net.hostAddress.empty()) return;
    askForSeat(g);
}

void getMyIp(Game& g) {
    showHelpAddress(g, publicAddressPage);
}

} // namespace

void takeSeat(GameState& g) {
    if (g.net.role != NetRole::Host) g.net.role = NetRole::Guest;
    showConnection(g);
}

std::optional<HostAndPort> splitHostPort(const std::string& text, int defaultPort) {
    std::string host = text;
    std::optional<std::string> port;
    const std::size_t colon = text.rfind(':');
    // Brackets take precedence: "[::1]:5432" gives "::1" and 5432, and "[::1]" gives "::1" with
    // the default port. The colon position is worked out before this test, but only the other
    // branch uses it.
    if (!text.empty() && text.front() == '[' && text.find(']') != std::string::npos) {
        const std::size_t close = text.find(']');
        host = text.substr(1, close - 1);
        if (close + 1 < text.size()) {
            // After the closing bracket only a colon may follow, so "[::1]x" yields nothing.
            if (text[close + 1] != ':') return std::nullopt;
            port = text.substr(close + 2);
        }
    } else if (colon != std::string::npos && text.find(':') == colon) {
        // One colon: the port follows it. More than one: an IPv6 address without a port.
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (!port) return HostAndPort{host, defaultPort};
    long long p = 0;
    // Parsing and range checks apply only to a port that was written.
    if (!parseInt(*port, p) || p < 1 || p > 65535) return std::nullopt;
    return HostAndPort{host, static_cast<int>(p)};
}

void dropConnection(Game& g) {
    closeConnection(g);
    g.netNumber = 0;
    // Clearing this ends any wait for a mover's state, so mayAct lets this board act again.
    g.net.moverWordDue = false;
}

void showRelayWindow(Game& g) {
    g.io.relay.show(false);
}

void connectionLost(Game& g) {
    if (g.netNumber <= 0) return; // this board let go of it itself
    dropConnection(g);
    g.io.dialogs.message("CONNECTION NOTICE",
                         "THE CONNECTION TO THE GAME IS LOST.\n"
                         "THIS BOARD GOES ON AS A LOCAL GAME: SAVE IT TO KEEP IT.",
                         Buttons::OK, Answer::OK, BoxIcon::Exclamation);
    g.changed();
}

void noticeLeaver(Game& g, int n) {
    // A computer that left says nothing more: a wait for its word (or for anybody's) ends, a wait
    // for another computer's goes on.
    if (g.net.wordDueFrom <= 0 || g.net.wordDueFrom == n) g.net.moverWordDue = false;
    std::string icons;
    // Only icons owned by the leaver that have a place in the order (orderPos above 0) are named,
    // separated by commas.
    for (std::size_t i = 0; i < g.players.size(); ++i)
        if (g.players[i].owner == n && g.players[i].orderPos > 0)
            icons += (icons.empty() ? "" : ", ") + g.iconNames[i];
    // Connection 7 gives "GAME2 Player2 LEFT".
    std::string text = "GAME" + std::to_string(gameNumberOf(n)) + " Player" + std::to_string(n % 5) + " LEFT";
    if (!icons.empty())
        text += ": " + icons +
                " PLAYED THERE. WAIT FOR IT TO COME BACK, OR DOUBLE-CLICK AN ICON TO PLAY IT HERE.";
    g.io.relay.logLine(text);
    showRelayWindow(g);
}

void receiveChat(Game& g, int code, const std::vector<std::string>& m) {
    Relay& relay = g.io.relay;
    if (m.size() > 1) {
        relay.logLine(Relay::clipped(m[1]));
    }
    showRelayWindow(g);
    // A broadcast whose third field is "player disconnected" drops this board's connection after
    // the line is logged.
    if (code == msg::BROADCAST && m.size() > 2 && m[2] == "player disconnected") dropConnection(g);
}

void addNetMenus(MenuTable& t) {
    t["mnuinstruc"] = instructions;
    t["mnuhost"] = host;
    t["mnuconnect"] = connect;
    t["mnudisconnect"] = disconnect;
    t["mnuchange"] = changeGame;
    t["mnuexternalip"] = getMyIp;
    t["mnumessage"] = showRelayWindow;
}

} // namespace sw
