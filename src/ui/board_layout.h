#pragma once
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <array>
#include <optional>

namespace sw::ui {

// Where everything stands in the board window, in twips of the design size. The view scales the
// whole of it to the window.
namespace layout {

inline constexpr double designWidth = 10365;
inline constexpr double designHeight = 10515;
inline constexpr double twipsPerPixel = 15;

// The board picture.
QRectF board();
// Centre of a board space, 0..56 (an index outside gives the Big Bang's centre).
QPointF spaceCentre(int s);
// The space overlay that shows an icon standing there or a move's target.
QRectF spaceRect(int s);
// Radius of the space's mark on the board picture.
double markRadius(int s);
// The main loop 1..43 as one closed curve through the spaces.
QPainterPath mainLoop();
// The rim of a bubble (0: 44..49 around 13, 1: 51..56 around 32) through its eight spaces.
QPainterPath bubbleRim(int bubble);

QRectF icon(int i);     // Image1: the players' area
QRectF iconName(int i); // the icon's name beside it
QRectF die();           // Image2
QRectF orderPicture();  // Image17
// The card area of a player's row: the face-up card (Image5), the number-side stack (Image12),
// the number of cards (Label21) and the card points (Label22).
QRectF faceCard(int i);
QRectF numberStack(int i);
QRectF cardCount(int i);
QRectF cardPoints(int i);
// The POWER squares beside an icon: 0 white (Picture2), 1 gray (Picture3), 2 black (Picture4).
QRectF powerSquare(int power, int i);
QRectF deckCard();       // Image6
QRectF discardStack();   // Image13
QRectF pileCount(int k); // Label30: 0 the deck, 1 the discards
QRectF cardArea();       // the panel under the deck and the discard stack
QRectF advanceImage();   // Image9, beside ADVANCE PLAYER
QRectF deadUniverse();   // Shape1, framing the dead universe's notice
QRectF angelDie();       // Image4, the fallen angel's die in the board's bottom left corner
QRectF dejaVu();         // Image28, the deja vu picture in the board's bottom right corner
// The guru's editor over the middle of the board (Frame1): the box being written (Text1), the
// copy as it was (Text2), and CHANGE (Command2) and CANCEL (Command3).
QRectF guruEditor();
QRectF guruEditorPart(const char* name);
// The buttons, by their control names: "deck0" DRAW, "deck1" DISH, "shuffle" CUT DECK,
// "Command4" SELECT CARD, "nxt" ADVANCE PLAYER, "Command1" the music button.
QRectF button(const char* name);
// A status label: where it stands, its design font size in points, and whether it has the black
// background of the prompt and note lines.
struct LabelPlace {
    QRectF rect;
    int points = 9;
    bool black = false;
    bool centred = false;
};
// LabelN; nothing for a number the window does not place.
std::optional<LabelPlace> label(int n);
QRectF playersArea();
QRectF statusArea();

// The resize rule: every control keeps its design place and size scaled by the window, the same
// across and down (the board is letterboxed in a window of other proportions), and a font its
// design size scaled by the mean of the two scales.
struct Scale {
    double x = 1, y = 1;
    double font() const { return (x + y) / 2; }
};
// The scale of a view of that size.
Scale scaleFor(QSizeF window);
QRectF scaled(const QRectF& design, Scale s);

} // namespace layout
} // namespace sw::ui
