#pragma once
#include "core/state_vars.h"
#include "ports/help.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

struct Game;
struct GameState;

// The rule pages in the order of the help window's address list. A page's title is also the name
// of its file in the help folder, without ".htm".
inline constexpr std::array<const char*, 23> helpPageTitles{"Philosophy of Game",
                                                            "To Begin",
                                                            "Object Of Game",
                                                            "Turns",
                                                            "When You Draw",
                                                            "To Jump",
                                                            "Green Space",
                                                            "Orange Space",
                                                            "Curved Space",
                                                            "End of Journey",
                                                            "Special Powers",
                                                            "Philosophy",
                                                            "General Rules",
                                                            "How To Play",
                                                            "Consequences1",
                                                            "Consequences2",
                                                            "Anthropic Principle",
                                                            "Black Holes",
                                                            "Electromagnetic Force",
                                                            "Curved Spacetime",
                                                            "Hidden Dimensions",
                                                            "Strong Force",
                                                            "Weak force"};

// The context help places the help window at this outer size, in twips.
inline constexpr int helpWindowWidth = 8550;
inline constexpr int helpWindowHeight = 6825;
inline constexpr const char* helpWorkingCaption = "Working...";

// The page's address in the help folder ("file:///.../To Begin.htm").
std::string helpPageAddress(const Game& g, std::string_view title);
std::vector<std::string> helpPageAddresses(const Game& g);

// The first use of the help window: it shows, fills its address list and goes to the first page.
void loadHelpWindow(Game& g);
// Goes to the page with that title; the window is made first if it is not there yet, and keeps
// its size and state.
void showHelpPage(Game& g, std::string_view title);
// The page that fits the turn icon's space.
std::string contextHelpPage(const GameState& g);
// Brings the help window forward with the page of the turn icon's space; the first time, and again
// after the user gave it another size, it is first placed behind the board, minimised.
void showContextHelp(Game& g);
// " RULES": the help window in normal size.
void showRules(Game& g);
// An outside page in the help window, restored to normal size so that it can be read.
void showHelpAddress(Game& g, const std::string& address);

// The help window's own events.
void helpPoll(Game& g); // a tick of HelpPoll
void helpToolbar(Game& g, HelpButton b);
void helpAddressChosen(Game& g, const std::string& address);
void helpPageLoaded(Game& g);
// The window's outer size changed while it is not minimised.
void helpWindowResized(Game& g, int outerWidthTwips, int outerHeightTwips);

void addHelpVars(VarTable& t);

} // namespace sw
