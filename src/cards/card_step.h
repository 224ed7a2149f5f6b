#pragma once

#include <optional>

namespace sw {

struct Game;
struct GameState;

// The card step of a turn: drawing from the deck, a player or the discard stack, discarding and
// giving cards, and declining the step.
// The player the card step serves: the one whose face-up card is raised. A bounce from an orange or
// green space hands the step to the bounced player while the mover is still the current player.
int cardPlayer(const GameState& g);
void showPrompts(Game& g);
// DRAW (0) and DISH (1).
void deckButton(Game& g, int i);
// The DISH message from another computer: only the buttons' toggling.
void replayDeckButton(Game& g, int i);
// The card step under way is declined, here or on another computer. The chances are checked as the
// declining computer checked them: a discard stack declined checks them, the deck card put away
// does not. Whether the step's end runs the after-action routine is the declining computer's to
// say where it does (a press made there alone may have ended its step before); otherwise it ends
// the turn when a step was under way. True when it ran that routine.
bool cancelCardStep(Game& g, bool checkChances = true, std::optional<bool> endsTurn = std::nullopt);
// Whether declining the card step under way here ends the turn: the word CANCEL carries.
bool declineEndsTurn(const GameState& g);
// The step declined here (the discard stack put away, or DRAW or DISH on the Big Bang): the others
// are told with CANCEL, and with the state where the step ended the turn.
void declineCardStep(Game& g);
void drawFromDeck(Game& g);
void drawBigBangCard(Game& g);
void takeDiscard(Game& g, int p);
void discardToStack(Game& g, int p);
void numberCardStep(Game& g, int x);
void faceCardStep(Game& g, int x);

} // namespace sw
