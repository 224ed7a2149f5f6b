#pragma once
#include <string>

namespace sw {

struct Control;
struct Picture;
struct Game;
struct GameState;
enum class PowerSquare;

// Record access of the board window. The forms ending in 0 that set a value set it for all four
// players and on display at once.
// namez: every player's icon name (PRINCE, PRINCESS, KING, QUEEN); name0: player i's.
void namez(GameState& g);
std::string name0(const GameState& g, int i);
// The entropy flag (ENTROPY ON/OFF of the game's modes): set for player i, set for all, read.
void entropyz(GameState& g, int i, int v);
void entropyz0(GameState& g, int v);
int entropy0(const GameState& g, int i);
// The cards flag (CARDS ON/OFF), in the same three forms.
void entrocdsz(GameState& g, int i, int v);
void entrocdsz0(GameState& g, int v);
int entrocds0(const GameState& g, int i);
// The jump flag (JUMP ON/OFF), in the same three forms.
void jumpzz(GameState& g, int i, int v);
void jumpzz0(GameState& g, int v);
int jumpz0(const GameState& g, int i);
// The hypercosmic flag (HYPER ON/OFF), in the same three forms.
void supgamez(GameState& g, int i, int v);
void supgamez0(GameState& g, int v);
int supgame0(const GameState& g, int i);
// Makes player i's four mode flags (entropy, cards, jump, hyper) the board's current ones.
void hocuspocus(GameState& g, int i);

int playersInOrder(const GameState& g);
int playersOnBoard(const GameState& g);
bool isLocalPlayer(const Game& g, int i);
// Whose turn it is: the turn owner, else (right after an entry) the player served, else the turn
// player.
int turnIcon(const GameState& g);
// The player the card steps and the prompts serve (the marked player); the turn icon when none is.
int faceUpPlayer(const GameState& g);
// The turn owner's icon and the served player's face-up card are drawn raised, every other one flat.
void drawTurnMarks(GameState& g);
// The overlay of board space s, for its marks (border, hint): its picture, whether it is seen and
// whether it is raised are drawn from the space's figure (setFigure, setInView, setRaised). Throws
// std::out_of_range for a number off the board.
Control& space(GameState& g, int s);
// The figure on board space s, whether it is in view and whether the space is raised (see
// SpaceFigure). The setters draw the space's overlay with them; each throws std::out_of_range for
// a number off the board.
const Picture& figureOn(const GameState& g, int s);
bool inView(const GameState& g, int s);
bool isRaised(const GameState& g, int s);
// Whether space s shows icon i's figure in view.
bool showsIconOn(const GameState& g, int s, int i);
void setFigure(GameState& g, int s, Picture figure);
void setInView(GameState& g, int s, bool shown);
void setRaised(GameState& g, int s, bool raised);
void swapFigures(GameState& g, int a, int b);
// Icon i's figure, in the given variant, is put on space s, and the icon in the players' area takes
// the same figure.
void setIconFigure(GameState& g, int s, int i, int variant);
// Whether player i's power square is on show (see GameState::powerShown); false for no such player.
bool powerShown(const GameState& g, int i, PowerSquare square);
// Shows or hides player i's power square with the field; nothing for no such player.
void setPowerShown(GameState& g, int i, PowerSquare square, bool shown);
// Every player's every power square shown, or every one hidden.
void setEveryPowerShown(GameState& g, bool shown);
// The lowest space where icon i's figure is in view; 0 when none.
int iconSpace(const GameState& g, int i);
// No figure of icon i is in view anywhere on the board.
bool iconOffBoard(const GameState& g, int i);
// The places the files and messages carry (players[i].position) are brought up to where the icons'
// figures stand; a show has its own pictures on the board, and leaves them as they are.
void recordPositions(Game& g);

} // namespace sw
