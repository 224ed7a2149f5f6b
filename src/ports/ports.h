#pragma once
#include "ports/dialogs.h"
#include "ports/help.h"
#include "ports/random.h"
#include "ports/relay_sockets.h"
#include "ports/socket.h"
#include "ports/sound.h"
#include "ports/timers.h"

namespace sw {

class Relay;

// Everything the engine needs from the platform.
struct Ports {
    Dialogs& dialogs;
    Random& random;
    Timers& timers;
    SoundPlayer& sound;
    HelpWindow& help;
    TextViewer& viewer;
    GameSocket& socket;
    // The relay and its window, which live as long as the program, across board windows.
    Relay& relay;
};

} // namespace sw
