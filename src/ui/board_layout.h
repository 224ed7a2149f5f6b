#pragma once
#include "core/window_layout.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace sw::ui {

// The engine's design geometry of the board window (core/window_layout.h) in Qt's terms: where
// everything stands in twips of the design size. The view scales the whole of it to the window.
namespace layout {

inline constexpr double designWidth = sw::layout::designWidth;
inline constexpr double designHeight = sw::layout::designHeight;
inline constexpr double twipsPerPixel = sw::layout::twipsPerPixel;

inline QPointF toQt(sw::layout::Point p) {
    return {p.x, p.y};
}
inline QRectF toQt(const sw::layout::Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

inline QRectF board() {
    return toQt(sw::layout::board());
}
inline QPointF spaceCentre(int s) {
    return toQt(sw::layout::spaceCentre(s));
}
inline QRectF spaceRect(int s) {
    return toQt(sw::layout::spaceRect(s));
}
inline double markRadius(int s) {
    return sw::layout::markRadius(s);
}
// The main loop 1..43 as one closed curve through the spaces.
QPainterPath mainLoop();
// The rim of a bubble (0: 44..49 around 13, 1: 51..56 around 32) through its eight spaces.
QPainterPath bubbleRim(int bubble);

inline QRectF icon(int i) {
    return toQt(sw::layout::icon(i));
}
inline QRectF die() {
    return toQt(sw::layout::die());
}
inline QRectF orderPicture() {
    return toQt(sw::layout::orderPicture());
}
inline QRectF faceCard(int i) {
    return toQt(sw::layout::faceCard(i));
}
inline QRectF numberStack(int i) {
    return toQt(sw::layout::numberStack(i));
}
inline QRectF cardCount(int i) {
    return toQt(sw::layout::cardCount(i).rect);
}
inline QRectF cardPoints(int i) {
    return toQt(sw::layout::cardPoints(i).rect);
}
inline QRectF powerSquare(int power, int i) {
    return toQt(sw::layout::powerSquare(power, i));
}
inline QRectF deckCard() {
    return toQt(sw::layout::deckCard());
}
inline QRectF discardStack() {
    return toQt(sw::layout::discardStack());
}
inline QRectF pileCount(int k) {
    return toQt(sw::layout::pileCount(k).rect);
}
inline QRectF cardArea() {
    return toQt(sw::layout::cardArea());
}
inline QRectF advanceImage() {
    return toQt(sw::layout::advanceImage());
}
inline QRectF deadUniverse() {
    return toQt(sw::layout::deadUniverse());
}
inline QRectF angelDie() {
    return toQt(sw::layout::angelDie());
}
inline QRectF dejaVu() {
    return toQt(sw::layout::dejaVu());
}
inline QRectF guruEditor() {
    return toQt(sw::layout::guruEditor());
}
inline QRectF guruEditorPart(const char* name) {
    return toQt(sw::layout::guruEditorPart(name).rect);
}
inline QRectF button(const char* name) {
    return toQt(sw::layout::button(name).rect);
}
inline QRectF playersArea() {
    return toQt(sw::layout::playersArea());
}
inline QRectF statusArea() {
    return toQt(sw::layout::statusArea());
}

// A control that shows a text: where it stands, its design font size in points, and whether it
// has the black background of the prompt and note lines.
struct LabelPlace {
    QRectF rect;
    int points = 9;
    bool black = false;
    bool centred = false;
};
inline LabelPlace toQt(const sw::layout::TextPlace& t) {
    return {toQt(t.rect), t.points, t.black, t.centred};
}
// LabelN; nothing for a number the window does not place.
inline std::optional<LabelPlace> label(int n) {
    const auto place = sw::layout::label(n);
    return place ? std::optional<LabelPlace>(toQt(*place)) : std::nullopt;
}
// The icon's name beside it in the players' area.
inline LabelPlace iconName(int i) {
    return toQt(sw::layout::iconName(i));
}

using Scale = sw::layout::Scale;
// The scale of a view of that size.
inline Scale scaleFor(QSizeF window) {
    return sw::layout::scaleFor(window.width(), window.height());
}

} // namespace layout
} // namespace sw::ui
