#pragma once
#include <string>
#include <vector>

namespace sw {

struct Game;
struct GameState;

// Which action the level check follows: only a move made by clicking a space lets the hypercosmic
// game go on in imaginary spacetime when the universe dies.
enum class LevelCheck { DieRoll, SpaceClick, CardOperation };

// One level down (shown level 6 towards 1), with the die rolling through its faces to the new step.
void lowerJourneyLevel(GameState& g);
// Compares the turns and cards used with their allowances: lowers the level when they are used up,
// or lets the universe die when the level is already 1.
void checkJourneyLevel(Game& g, LevelCheck after);
// The modes and the level of a new game: the realm of innocence at level 6.
void startLevels(GameState& g);
// What is out of range in the level values, one line per fault.
void levelInconsistencies(const GameState& g, std::vector<std::string>& faults);
// The game goes on in imaginary spacetime, or no longer does; its message and frame are drawn
// from it.
void setImaginarySpacetime(GameState& g, bool on);
void drawImaginarySpacetime(GameState& g);
bool inImaginarySpacetime(const GameState& g);

} // namespace sw
