#pragma once
#include <optional>
#include <string>

namespace sw {

struct Control;
struct GameState;
struct Picture;

// The three sets of card pictures: the faces, the positive numbers and the negative numbers (whose
// picture 0 also serves the zero).
enum class CardPictures { Faces, Positive, Negative };

// Displays the card at a place of h's pile on h's display; a miss opens the card step again.
void showCard(GameState& g, int h, int place);
// The up arrow over a player's two displays while the pile under it holds more than one card.
void refreshPointers(GameState& g, int p);
void refreshCardCounts(GameState& g);
// Rewrites the CARD POINTS labels, and tells whether the highlighted player holds no face-up card and its
// number-side cards add up to zero.
bool hum(GameState& g);
// The face value shown on player p's face-up card, 0 when it shows none.
int card(const GameState& g, int p);
// What player p's face-up card display shows when its picture belongs to the set (a face kind, or
// a number's size); nothing when it shows a picture of another set.
std::optional<int> cardnumb(const GameState& g, CardPictures set, int p);
// What a card display shows in the set's terms (a face kind, or a number's size); 0 for a picture
// of another set.
int cardp(CardPictures set, const Control& display);
// The card points player p's CARD POINTS caption shows, as last counted (or as an opened game brought
// them).
int cardPointsShown(const GameState& g, int p);
// A caption read as the board reads a CARD POINTS caption: leading blanks, a sign and the digits that
// follow; anything else is 0.
int pointsInCaption(const std::string& text);

// Player p's face-up card place, or its number-side stack, shows no card.
bool faceBlank(const GameState& g, int p);
bool stackBlank(const GameState& g, int p);
// The cards on show in player p's hand: the face-up card's kind and the number atop the number-side
// stack, none where the place is blank. The only writers of `CardState::faceShown` and
// `numberShown`, which the rules read: each draws its picture with the field.
void setFaceShown(GameState& g, int p, std::optional<int> kind);
void setNumberShown(GameState& g, int p, std::optional<int> number);
// The pictures those places show for a field's value.
Picture facePicture(std::optional<int> kind);
Picture stackPicture(std::optional<int> number);
// Player p's CARD POINTS caption shows `points`. The only writer of `CardState::pointsShown`, which
// the rules read in place of the caption.
void setPointsShown(GameState& g, int p, int points);
// A caption brought as text, an opened game's: it is shown as it is and read as `pointsInCaption`.
void setPointsCaption(GameState& g, int p, const std::string& text);
// The highest-numbered raised board space, 0 when none.
int raisedSpace(const GameState& g);
// The player served (its face-up card raised), -1 when none is.
int highlightedPlayer(const GameState& g);
// The turn owner, else the player served; -1 when neither is.
int raisedIcon(const GameState& g);

// The deck card and the discard stack come and go with their counts. The only writers of
// `CardState::deckCardShown` and `discardStackShown`, which the rules read: each draws its picture
// and its count in or out of view with the field.
void setDeckCardVisible(GameState& g, bool on);
void setDiscardStackVisible(GameState& g, bool on);
// The card displays of a fresh board.
void initialiseCardDisplays(GameState& g);

} // namespace sw
