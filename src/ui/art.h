#pragma once
#include "core/display.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace sw::ui::art {

// All of Starweft's pictures are drawn here with QPainter, so they stay sharp at any size.

inline constexpr double pi = 3.14159265358979323846;
// The point r away from c in the direction of degrees (clockwise from the right, y down).
QPointF polar(const QPointF& c, double r, double degrees);

// The board picture in the window's twips: background, the loop, the spaces and the arrows.
void paintBoard(QPainter& p);
// What a picture control shows, fitted into r.
void paintPicture(QPainter& p, const QRectF& r, const Picture& picture);
// One of the six pictures of an icon: the figure, its colours, and the way it faces.
void paintIcon(QPainter& p, const QRectF& r, int icon, int variant);
void paintDieFace(QPainter& p, const QRectF& r, int face);
// The order-of-play picture: four icons in a row behind a die.
void paintOrderPicture(QPainter& p, const QRectF& r);
// The sign of a space kind (0..9), centred on c.
void paintKindSign(QPainter& p, const QPointF& c, double radius, int kind, const QColor& ink);
// The start window's picture.
void paintWelcome(QPainter& p, const QRectF& r);
QColor iconColour(int icon);

// Pictures rendered once per pixel size and kept.
QPixmap cachedPicture(const Picture& picture, QSize pixels, qreal devicePixelRatio);
// The board picture at a pixel size; too large for the shared cache, its holder keeps it.
QPixmap renderBoard(QSize pixels, qreal devicePixelRatio);
QPixmap cachedOrderPicture(QSize pixels, qreal devicePixelRatio);

} // namespace sw::ui::art
