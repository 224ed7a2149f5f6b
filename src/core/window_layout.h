#pragma once
// Where every control of the board window stands at the design size, in twips, with the font
// size of each control that shows a text, and how a window of another size places them: the
// design geometry and the resize rule, for the window to draw and for scenarios to check.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw::layout {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    Point centre() const { return {left + width / 2, top + height / 2}; }
    bool operator==(const Rect&) const = default;
};

// The reference size of the window, and the screen's twips.
inline constexpr double designWidth = 10365;
inline constexpr double designHeight = 10515;
inline constexpr double twipsPerPixel = 15;
inline constexpr double twipsPerPoint = 20;

// A control that shows a text: its rectangle, its font size in points, and how the text stands
// (on the black ground of the prompt and note lines, centred or from the top left).
struct TextPlace {
    Rect rect;
    int points = 8;
    bool black = false;
    bool centred = true;
};

// The board picture.
Rect board();
// Centre of a board space, 0..56 (an index outside gives the Big Bang's centre).
Point spaceCentre(int s);
// The space overlay that shows an icon standing there or a move's target.
Rect spaceRect(int s);
// Radius of the space's mark on the board picture.
double markRadius(int s);
// The main loop 1..43 as one closed curve through the spaces, finely sampled; the last point
// joins the first.
std::vector<Point> mainLoop();
// The rim of a bubble (0: 44..49 around 13, 1: 51..56 around 32) through its eight spaces.
std::vector<Point> bubbleRim(int bubble);

Rect icon(int i);          // Image1: the players' area
TextPlace iconName(int i); // the icon's name beside it
Rect die();                // Image2
Rect orderPicture();       // Image17
// The card area of a player's row: the face-up card (Image5), the number-side stack (Image12),
// the number of cards (Label21) and the card points (Label22).
Rect faceCard(int i);
Rect numberStack(int i);
TextPlace cardCount(int i);
TextPlace cardPoints(int i);
// The POWER squares beside an icon: 0 white (Picture2), 1 gray (Picture3), 2 black (Picture4).
Rect powerSquare(int power, int i);
Rect deckCard();            // Image6
Rect discardStack();        // Image13
TextPlace pileCount(int k); // Label30: 0 the deck, 1 the discards
Rect cardArea();            // the panel under the deck and the discard stack
Rect advanceImage();        // Image9, beside ADVANCE PLAYER
Rect deadUniverse();        // Shape1, framing the dead universe's notice
Rect angelDie();            // Image4, the fallen angel's die in the board's bottom left corner
Rect dejaVu();              // Image28, the deja vu picture in the board's bottom right corner
// The guru's editor over the middle of the board (Frame1): its caption, the box being written
// (Text1), the copy as it was (Text2), and CHANGE (Command2) and CANCEL (Command3).
Rect guruEditor();
TextPlace guruEditorPart(std::string_view name);
// The buttons, by their control names: "deck0" DRAW, "deck1" DISH, "shuffle" CUT DECK,
// "Command4" SELECT CARD, "nxt" ADVANCE PLAYER, "Command1" the music button.
TextPlace button(std::string_view name);
// LabelN; nothing for a number the window does not place.
std::optional<TextPlace> label(int n);
// The connection labels flanking the players' heading: 0 lblConnected, 1 lblhosting.
TextPlace connectionLabel(int k);
Rect playersArea();
Rect statusArea();

// Every control the window places, by the name the game gives it ("Image1[2]", "Label4",
// "deck[0]", "Picture1"...); `points` is 0 for a control without a text.
struct NamedPlace {
    std::string name;
    Rect rect;
    int points = 0;
};
const std::vector<NamedPlace>& namedPlaces();

// The resize rule. A window of any size shows the whole design scaled by one factor, the same
// across and down, set by the tighter side: the board stays round and texts keep their shape, and
// the design stands centred in the room left over. A font follows the mean of the two scales.
struct Scale {
    double x = 1, y = 1; // pixels per twip
    double font() const { return (x + y) / 2; }
};
// The scale of a window of that size in pixels.
Scale scaleFor(double width, double height);
// Where the design's top left corner stands in a window of that size, in pixels.
Point letterbox(double width, double height);
Rect scaled(const Rect& design, Scale s);
// Where a control stands in a window of that size, in pixels from the top left corner.
Rect placed(const Rect& design, double width, double height);
// A font of the design size in points drawn at that scale: its size in points of the screen, and
// in pixels (never below one).
double scaledPoints(int points, Scale s);
int fontPixels(int points, Scale s);

} // namespace sw::layout
