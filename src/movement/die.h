#pragma once

namespace sw {

struct Game;

// A click on the die.
void clickDie(Game& g);
// A player on a hidden dimension may give up up to ten rolls there; POWER 2 may skip anywhere.
void hiddenDimensionCheck(Game& g);
// After a roll: tells a player who cannot leave its space how to skip.
void skipHint(Game& g);
// The die rolls by itself after a card has been played.
void rollAfterCard(Game& g);
// A roll made on another computer, its fields already stored.
void replayRoll(Game& g);
// Rolls the die into dieNumber and shows the face.
void rollDie(Game& g);
// What a roll sent to the other computers was: the cast for the order of play, a number that came
// up, or a click on a die that already showed its number (a card's or a roll's), which passes the
// turn where the rules allow it.
enum class RollSent { Cast, Number, Again };
// Tells the other computers the number on the die (ROLL) with this computer's number; a roll in
// the game also says whether it was a click again.
void sendRoll(Game& g, RollSent kind);
// "CLICK <name> TO MOVE" after a number has come up.
void promptToMove(Game& g);

} // namespace sw
