#pragma once

namespace sw {

struct Game;
struct GameState;
struct CardState;

// 0 when the giver's shown card cancels the receiver's shown number-side card or brings the
// receiver's CARD POINTS to zero; 1 otherwise.
int zeroTest(GameState& g, int giver, int receiver);
// 0 when p's shown number-side card and the previous (next) one add up to zero.
int zeroPairPrev(GameState& g, int p);
int zeroPairNext(GameState& g, int p);

// Leafing through a hand: the next face-up card, the next number-side card (another player's zero
// pair hides behind a blank stack).
void stepFaceView(GameState& g, int p);
void stepNumberView(GameState& g, int p);
// At the turn change the turn player's zero pair hides behind a blank stack.
void turnStartCardView(GameState& g, int p);
// p's shown face-up card turns number side up, just after p's shown number-side card.
void turnOver(GameState& g, int p);

bool holdsWinningHand(GameState& g, int n);
void emptyHand(GameState& g, int p);
void refreshAllCards(GameState& g);
// After refreshAllCards: the shown places, the marks and the cut of `kept` are put back and the
// marked cards shown, as a board shows them that did not step its hands (a number-side stack hidden
// over a zero pair stays hidden). A state taken from another computer keeps its sender's view so.
void showKeptCards(GameState& g, const CardState& kept);
// The hints of the face-up cards and number-side stacks for the current modes.
void setCardAreaHints(GameState& g);
// The hints, then the difficulty notices.
void refreshCardArea(Game& g);
void refreshPointLabels(GameState& g);
// Whether the turn player holds at least one card.
bool cstat(const GameState& g);

} // namespace sw
