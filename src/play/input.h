#pragma once
#include <string>
#include <string_view>

#include "cards/card_input.h"
#include "core/input_types.h"
#include "events/guru_menus.h"
#include "events/interventions.h"
#include "movement/die.h"
#include "movement/moving.h"
#include "net/hosting.h"
#include "ports/help.h"
#include "ports/timers.h"

namespace sw {

struct Game;

// The user's actions as the window delivers them. The window and the scenario runner call these
// and nothing else; each runs the whole of its event before it returns. The board's own moves
// (pressSpace, dragOverSpace, dragOverIcon, hoverIcon, clickDie), the deja vu and angel clicks, the
// guru's editor box and the card and network menus are declared by their subsystems, included above.
bool pressIcon(Game& g, int i);       // true when the icon may be dragged
void doubleClickIcon(Game& g, int i); // this computer takes the icon
void dropOnSpace(Game& g, int d, DragSource source);
// A key pressed on the board picture.
void keyPress(Game& g, char key);
// The ADVANCE PLAYER button.
void nxt(Game& g);
// One elapsed interval of an enabled timer.
void onTimer(Game& g, TimerId t);
void mouseOverOrderImage(Game& g); // the pointer moves over the order-of-play picture (Image17)
void mouseOverBoard(Game& g);      // the pointer moves over the board picture (Picture1)
// The same at (x, y) of the board picture, in its own units from its top left corner: in a battle
// the figure follows the pointer.
void mouseOverBoardAt(Game& g, int x, int y);
// The pointer over beast k of a battle (Image23: 0 the dragon, 1 the tiger), over the figure
// (Image26); a click on show picture k (Image22).
void hoverBeast(Game& g, int k);
void mouseOverFigure(Game& g);
void clickShow(Game& g, int k);
void mouseUpOverWindow(Game& g); // a mouse button is let go over the window's background
void windowResized(Game& g);     // the board window's size changed, also when it is first shown
void windowActivated(Game& g);

// The card area: the deck card, the discard stack, and each player's face-up card and number-side
// stack (button 1 left, 2 right).
bool pressDeckCard(Game& g);
bool pressDiscardStack(Game& g);
bool pressHandFace(Game& g, int p);
bool pressHandStack(Game& g, int p, int button);
void doubleClickDeckCard(Game& g);
void doubleClickDiscardStack(Game& g);
void doubleClickHandFace(Game& g, int p);
void doubleClickHandStack(Game& g, int p);
void hoverHand(Game& g, int p);
void dropOnDiscardStack(Game& g, DragSource source);
void dropOnHandFace(Game& g, int t, DragSource source);
void dropOnHandStack(Game& g, int t, DragSource source);

// The help window's events: a toolbar button, an entry chosen in the address list, a page loaded,
// and a new outer size (in twips) of the window while it is not minimised.
void pressHelpButton(Game& g, HelpButton b);
void chooseHelpAddress(Game& g, const std::string& address);
void helpPageDownloaded(Game& g);
void helpWindowSized(Game& g, int outerWidthTwips, int outerHeightTwips);
// The text viewer's buttons, and its window closed by the user.
void pressViewerButton(Game& g, ViewerButton b);
void closeViewerWindow(Game& g);

// Menu commands by their entry names ("mnurestart"); false when no such command is built.
const MenuTable& menuCommands();
bool menuCommand(Game& g, std::string_view name);
void addCoreMenus(MenuTable& t);
// INTRO TO GAME and EXIT.
void addWindowMenus(MenuTable& t);
// " RULES", STRATEGY, HOW TO NAVIGATE, the consequences and the special powers.
void addHelpMenus(MenuTable& t);

} // namespace sw
