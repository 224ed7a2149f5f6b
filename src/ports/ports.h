#pragma once
#include "ports/dialogs.h"
#include "ports/help.h"
#include "ports/random.h"
#include "ports/socket.h"
#include "ports/sound.h"
#include "ports/timers.h"

namespace sw {

// Everything the engine needs from the platform.
struct Ports {
    Dialogs& dialogs;
    Random& random;
    Timers& timers;
    SoundPlayer& sound;
    HelpWindow& help;
    TextViewer& viewer;
    GameSocket& socket;
};

} // namespace sw
