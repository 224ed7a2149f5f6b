#pragma once
namespace sw {

struct Game;
struct GameState;

// The board window's own rules: the welcome box, the hover over the board, the visibility reset
// after a resize, the first activation, EXIT, and the closing and program-end steps.
// Defined in play/window_rules.cpp, since these steps reach into every subsystem.

// The "RULES" box (also "INTRO TO GAME").
void showWelcome(Game& g);
// The pointer moves over the board picture.
void boardHover(Game& g);
// The mouse button is let go over the window's background.
void releaseOverWindow(Game& g);
// The window's size changed: every board space is hidden, then the visibility reset.
void resizeWindow(Game& g);
void resetVisibility(Game& g);
// Every player beyond the Big Bang is drawn again on its space and in the players' area.
void placeIcons(GameState& g);
// The space of an icon standing on it is seen again (a show or a battle covered it). The Big Bang's
// one picture shows the last icon to enter: it stays covered when that icon has left it.
void uncoverSpace(GameState& g, int s);
// Icon i is seen again where it stands. One with no figure of its own in view anywhere (it took its
// chances on the space, or a state brought it there while a show ran) is drawn there, over any
// figure another icon left behind on the space.
void uncoverIcon(GameState& g, int i);
// Each player's POWER squares, from its powers.
void showPowerSquares(GameState& g);
// The window is activated; only the first time counts.
void activateWindow(Game& g);

enum class ExitOutcome { Stay, Quit };
// "EXIT STRATEGY": Quit when the user really wants to go; the program then ends at once.
ExitOutcome askExit(Game& g);
// The window is asked to close. While a game runs the user may save it first, or stay (false);
// otherwise the high scores are kept and the sound player is closed (true).
bool closeWindow(Game& g);
// The program ends with its last window.
void programEnd(Game& g);

} // namespace sw
