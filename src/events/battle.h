#pragma once
#include "core/input_types.h"
#include "core/state_vars.h"

namespace sw {

struct Game;
struct GameState;
struct DisplayModel;

// No battle is fought while the player who has just moved stands on the Big Bang, in the First
// Three Minutes or on a coloured card space.
bool isNoBattleSpace(int s);
// Whose figure fights on this computer: the player before the turn, or over a connection the
// nearest player before it that this computer plays.
int localPredecessor(const Game& g);

// Over a connection: the companion's battle runs, and this computer fights it (the player who
// moved plays here).
bool battleFoughtHere(const Game& g);

// After a forward move of the player who has just moved: the introduction, then the fight.
void startBattle(Game& g);
// The companion's battle begins or ends: the battle timer runs while it does.
void switchBattle(Game& g, bool on);
// The introduction is over at full size: the battle timer takes over.
void beginFight(Game& g);
// One tick of the battle timer.
void battleTick(Game& g);
// The beasts, the figure and the slash are put away.
void hideBattle(GameState& g);
// The battle's pictures as a fresh board holds them: hidden, the beasts with their first tips.
void initialiseBattleDisplay(DisplayModel& d);
// Values of the battle and the shows that no rule could have left.
void battleInconsistencies(const GameState& g, std::vector<std::string>& faults);

// BATTLE ON/OFF.
void addBattleMenus(MenuTable& t);
void addBattleVars(VarTable& t);

} // namespace sw
