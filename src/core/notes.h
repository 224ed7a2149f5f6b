#pragma once
#include "ports/help.h"

#include <string>

namespace sw {

struct Game;
struct GameState;

inline constexpr const char* notesQuestionTitle = "QUOBB'S FIZZICS";
inline constexpr const char* notesQuestion =
    "DO YOU WANT TO READ\n  QUOBB'S STRANJE AND\nWANDERPHUL FIZZICS?";

// The title of a space's physics note; empty for the spaces without one.
std::string spaceNoteTitle(int space);
// The notes file of a space; empty for the spaces without one.
std::string spaceNotesFile(int space);
// The strategy file for the current mode switches; empty when no rule names one.
std::string strategyFile(const GameState& g);

// STRATEGY: the strategy text of the game's mode in the text viewer.
void showStrategy(Game& g);
// A click on a board space with no die number pending: the space's physics note, then the offer of
// the longer text about it.
void showSpaceNotes(Game& g, int space);
// The text viewer's buttons, and the user closing its window.
void viewerButton(Game& g, ViewerButton b);
void viewerClosed(Game& g);

} // namespace sw
