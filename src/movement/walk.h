#pragma once
#include "ports/timers.h"

namespace sw {

struct Game;

// The icon walks to its landing one space per tick of Timer1 (straight) or Timer2 (arrow path).
void startWalk(Game& g, TimerId t);
void stopWalks(Game& g);
// True while an icon walks (on either walk timer).
bool iconWalks(const Game& g);
// The walk under way arrives at once, with the end of its move.
void finishWalks(Game& g);
void straightStep(Game& g);
void pathStep(Game& g);
// Space a is hidden when it shows the same picture as b: an icon is never drawn twice.
void clearDouble(Game& g, int a, int b);
// What the arrival means: the end of the journey, the First-Three-Minutes chances, a card victory
// or simply the next turn.
void endOfMove(Game& g);
int chanceTest(const Game& g);

constexpr int walkInterval = 300;

} // namespace sw
