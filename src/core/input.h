#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ports/help.h"
#include "ports/timers.h"

namespace sw {

struct Game;

// The piece a drag started from, named as the board window names its controls.
struct DragSource {
    enum Kind { Icon, Space, DeckCard, DiscardStack, FaceCard, NumberStack };
    Kind kind = Icon;
    int index = 0;
    friend bool operator==(const DragSource&, const DragSource&) = default;
};
// "Image1", "space", "Image6", "Image13", "Image5", "Image12".
const char* sourceName(DragSource::Kind k);
bool parseSourceName(std::string_view name, DragSource::Kind& out);

// The user's actions as the window delivers them. The window and the scenario runner call these
// and nothing else; each runs the whole of its event before it returns.
bool pressIcon(Game& g, int i);       // true when the icon may be dragged
void doubleClickIcon(Game& g, int i); // this computer takes the icon
void dropOnSpace(Game& g, int d, DragSource source);
// Mouse pressed on board space s with button 1 (left) or 2 (right); true when the drag begins.
bool pressSpace(Game& g, int s, int button);
enum class DragState { Enter, Leave, Over };
void dragOverSpace(Game& g, int s, DragSource source, DragState state);
// A drag passes over icon i in the players' area.
void dragOverIcon(Game& g, int i, DragState state);
void clickDie(Game& g);
// The pointer rests on icon i, in the players' area or on the board space that shows it.
void hoverIcon(Game& g, int i, bool inPlayersArea);
// A key pressed on the board picture.
void keyPress(Game& g, char key);
// The ADVANCE PLAYER button.
void nxt(Game& g);
// A click on the deja vu picture (Image28), the pointer over it; a click on the angel's die (Image4).
void clickDejaVu(Game& g);
void hoverDejaVu(Game& g);
void clickAngelDie(Game& g);
// The user writes in the guru's editor box; the box holds `text` now.
void changeText1(Game& g, const std::string& text);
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
using MenuTable = std::map<std::string, std::function<void(Game&)>, std::less<>>;
const MenuTable& menuCommands();
bool menuCommand(Game& g, std::string_view name);
void addCoreMenus(MenuTable& t);
// INTRO TO GAME and EXIT.
void addWindowMenus(MenuTable& t);
// FILP DISCARDS and the card area's buttons (DRAW "deck0", DISH "deck1", CUT DECK "shuffle",
// SELECT CARD "Command4").
void addCardMenus(MenuTable& t);
void addSendGameMenu(MenuTable& t);
// " RULES", STRATEGY, HOW TO NAVIGATE, the consequences and the special powers.
void addHelpMenus(MenuTable& t);

} // namespace sw
