#pragma once
#include "ports/ports.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_help.h"
#include "ui/qt_random.h"
#include "ui/qt_socket.h"
#include "ui/qt_sound.h"
#include "ui/qt_timers.h"

namespace sw::ui {

// The real platform: one of each port, alive as long as the program.
struct QtPlatform {
    QtDialogs dialogs;
    QtRandom random;
    QtTimers timers;
    QtSound sound;
    QtHelpWindow help;
    QtTextViewer viewer;
    QtGameSocket socket;
    Ports ports() { return Ports{dialogs, random, timers, sound, help, viewer, socket}; }
};

} // namespace sw::ui
