#pragma once
#include "core/game_state.h"
#include "core/high_score_table.h"
#include "core/text_items.h"
#include "ports/ports.h"

#include <functional>

namespace sw {

// The one game context every rule works on: the state, the platform behind its ports, and the
// observer that redraws after each handled event.
struct Game : GameState {
    explicit Game(Ports ports) : io(ports) {}
    // A game on the same ports that starts from a copy of another game's state.
    Game(Ports ports, const GameState& state) : GameState(state), io(ports) {}
    Ports io;
    std::function<void()> onChanged;
    // Debug and sanitizer builds stop the program at the first handled event that leaves the game
    // inconsistent. A harness that reports such faults itself, with the line that caused them (the
    // scenario runner on a board its own lines set up wrong), switches the stop off.
    bool stopWhenInconsistent = true;

    // Kept for the whole program run, across new games: the ten best scores, and the user's data
    // folder that holds them (empty: they are not kept on disk).
    HighScoreTable highScores;
    std::string userDataFolder;
    // The folder of the sound files, ending in its separator; the window sets it from its data.
    std::string soundFolder;
    // The folder of the help pages and the notes and strategy texts, ending in its separator.
    std::string helpFolder;
    // The text file the viewer has open; only one is open at a time.
    TextItemFile viewerFile;

    // The program draws a fresh board window for a new local game; this is the same thing.
    void resetState() { static_cast<GameState&>(*this) = GameState{}; }
    // The end of a handled event: what arrived from the other computers while the board was busy
    // is taken once nothing holds it back any more, then the window draws.
    // It reaches the network's inbox, so it is defined with the orchestration (play/).
    void changed();
    bool connected() const { return !io.socket.isClosed(); }
};

} // namespace sw
