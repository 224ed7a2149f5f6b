#pragma once
#include <string>

namespace sw {

struct Game;
struct GameState;

// Record access of the board window. The forms ending in 0 that set a value set it for all four
// players and on display at once.
void namez(GameState& g);
std::string name0(const GameState& g, int i);
void entropyz(GameState& g, int i, int v);
void entropyz0(GameState& g, int v);
int entropy0(const GameState& g, int i);
void entrocdsz(GameState& g, int i, int v);
void entrocdsz0(GameState& g, int v);
int entrocds0(const GameState& g, int i);
void jumpzz(GameState& g, int i, int v);
void jumpzz0(GameState& g, int v);
int jumpz0(const GameState& g, int i);
void supgamez(GameState& g, int i, int v);
void supgamez0(GameState& g, int v);
int supgame0(const GameState& g, int i);
// Puts player i's four mode flags on display.
void hocuspocus(GameState& g, int i);

int playersInOrder(const GameState& g);
int playersOnBoard(const GameState& g);
int isLocalPlayer(const Game& g, int i);
// The icon shown raised: whose turn it is.
int turnIcon(const GameState& g);
// The player whose face-up card is raised: the one the card steps and the prompts serve (the
// marked player); the turn icon when none is.
int faceUpPlayer(const GameState& g);
// The first visible space showing icon i; 0 when none.
int iconSpace(const GameState& g, int i);
int iconOffBoard(const GameState& g, int i);
void syncPositions(Game& g);

} // namespace sw
