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

} // namespace layout
} // namespace sw::ui
