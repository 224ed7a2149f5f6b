#pragma once
#include "net/relay.h"
#include "play/input.h"
#include "ports/ports.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_help.h"
#include "ui/qt_random.h"
#include "ui/qt_relay.h"
#include "ui/qt_socket.h"
#include "ui/qt_sound.h"
#include "ui/qt_timers.h"
#include "ui/qt_viewer.h"

#include <functional>

namespace sw::ui {

// The help window's and the viewer's events go to the game of the board window open now, if any.
inline void connectHelp(QtHelpWindow& help, QtTextViewer& viewer, std::function<Game*()> game) {
    help.onButton = [game](HelpButton b) {
        if (Game* g = game()) pressHelpButton(*g, b);
    };
    help.onAddressChosen = [game](const std::string& address) {
        if (Game* g = game()) chooseHelpAddress(*g, address);
    };
    help.onPageLoaded = [game] {
        if (Game* g = game()) helpPageDownloaded(*g);
    };
    help.onResized = [game](int w, int h) {
        if (Game* g = game()) helpWindowSized(*g, w, h);
    };
    viewer.onButton = [game](ViewerButton b) {
        if (Game* g = game()) pressViewerButton(*g, b);
    };
    viewer.onClosed = [game] {
        if (Game* g = game()) closeViewerWindow(*g);
    };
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
    RelayTimekeeper relayTime{relay};
    QtPlatform() { connectRelay(relaySockets, relay); }
    Ports ports() { return Ports{dialogs, random, timers, sound, help, viewer, socket, relay}; }
};

} // namespace sw::ui
