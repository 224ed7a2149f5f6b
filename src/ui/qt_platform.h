#pragma once
#include "net/relay.h"
#include "ports/ports.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_help.h"
#include "ui/qt_random.h"
#include "ui/qt_relay.h"
#include "ui/qt_socket.h"
#include "ui/qt_sound.h"
#include "ui/qt_timers.h"

namespace sw::ui {

// The relay hears of each request, message and close on its sockets.
inline void connectRelay(QtRelaySockets& sockets, Relay& relay) {
    sockets.onRequest = [&relay] { relay.connectionRequest(); };
    sockets.onData = [&relay](int n, const std::string& text) { relay.dataArrived(n, text); };
    sockets.onClosed = [&relay](int n) { relay.closed(n); };
}

// The real platform: one of each port, alive as long as the program.
struct QtPlatform {
    QtDialogs dialogs;
    QtRandom random;
    QtTimers timers;
    QtSound sound;
    QtHelpWindow help;
    QtTextViewer viewer;
    QtGameSocket socket;
    QtRelaySockets relaySockets;
    Relay relay{relaySockets};
    QtPlatform() { connectRelay(relaySockets, relay); }
    Ports ports() { return Ports{dialogs, random, timers, sound, help, viewer, socket, relay}; }
};

} // namespace sw::ui
