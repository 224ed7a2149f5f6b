/*
 * Draws the battle and show pictures with QPainter straight into the rectangle it is given, taking
 * every length as a fraction of the rectangle's smaller side so that one drawing serves any size.
 * The public painters share three helpers: caption writes centred bold text, rays draws a
 * starburst, and blade draws a sword. Frame numbers are reduced modulo their cycle, so a frame
 * past the last one wraps round. paintFigure starts from paintIcon's figure and lays a blade over
 * it. paintBeast is the only one that changes the painter's transform, and it saves and restores
 * the painter around its work; the others leave their last pen, brush and font set.
 */
#include "ui/battle_art.h"

#include "ui/art.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace sw::ui::art {

namespace {

// The text is wrapped and centred inside r. The pixel size is truncated and kept at 1 or more,
// because QFont rejects a size below 1, which a very small rectangle would otherwise give.
void caption(QPainter& p, const QRectF& r, const QString& s, double pixels, const QColor& c) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(1, static_cast<int>(pixels)));
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, s);
}

// A burst of rays round c, alternately long and short.
void rays(QPainter& p, const QPointF& c, double inner, double outer, int count, const QColor& colour) {
    // The line width is 2% of the outer radius but never under one pixel, and round caps soften
    // the ray ends.
    p.setPen(QPen(colour, std::max(1.0, outer * 0.02), Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < count; ++k) {
        const double a = 360.0 * k / count;
        // Odd-numbered rays stop at three quarters of the outer radius. With 24 rays spaced 15
        // degrees apart, rays 1, 3, 5 and so on are the short ones.
        p.drawLine(polar(c, inner, a), polar(c, k % 2 ? outer * 0.75 : outer, a));
    }
}

// A blade from `hilt` pointing at `degrees`, `length` long.
void blade(QPainter& p, const QPointF& hilt, double degrees, double length) {
    // side is a vector at right angles to the blade, 6% of its length, measured from the origin so
    // it can be added to or taken from the hilt. The steel is a thin triangle whose base is 12% of
    // the length wide.
    const QPointF tip = polar(hilt, length, degrees);
    const QPointF side = polar(QPointF(0, 0), length * 0.06, degrees + 90);
    QPainterPath steel;
    steel.moveTo(hilt + side);
    steel.lineTo(tip);
    steel.lineTo(hilt - side);
    steel.closeSubpath();
    // The gradient runs across the blade's width, from a bright edge to a duller one.
    QLinearGradient shine(hilt + side, hilt - side);
    shine.setColorAt(0, QColor(250, 250, 255));
    shine.setColorAt(1, QColor(140, 150, 175));
    p.setPen(QPen(QColor(60, 60, 80), std::max(0.8, length * 0.015)));
    p.setBrush(shine);
    p.drawPath(steel);
    // The crossguard spans 2.2 times the half-width on each side of the hilt. The grip then runs
    // backwards, opposite the blade, for 18% of the length.
    p.setPen(QPen(QColor(200, 160, 60), std::max(1.0, length * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt + side * 2.2, hilt - side * 2.2);
    p.drawLine(hilt, polar(hilt, length * 0.18, degrees + 180));
}

} // namespace

void paintShow(QPainter& p, const QRectF& r, int which) {
    const QPointF c = r.center();
    const double side = std::min(r.width(), r.height());
    static const QColor hearts[4] = {QColor(255, 205, 80), QColor(255, 245, 220), QColor(120, 220, 255),
                                     QColor(255, 120, 200)};
    // The clamp keeps the colour index inside the table for any value of which. Values 2, 3 and
    // anything outside 0..3 all fall to the default caption below.
    const QColor heart = hearts[std::clamp(which, 0, 3)];
    // The glow is the show's colour at the centre and darkens to near black at 70% of the side, so
    // the corners are dark.
    QRadialGradient sky(c, side * 0.7);
    sky.setColorAt(0, heart);
    sky.setColorAt(0.25, heart.darker(180));
    sky.setColorAt(1, QColor(10, 6, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(r);
    rays(p, c, side * 0.12, side * 0.48, 24, QColor(heart.red(), heart.green(), heart.blue(), 200));
    // The caption band starts 18% of the side below the centre, is 25% of the side tall, and spans
    // the full width.
    const QRectF words(r.left(), c.y() + side * 0.18, r.width(), side * 0.25);
    switch (which) {
    case 0: caption(p, words, QStringLiteral("ONE BILLION OMS"), side * 0.08, QColor(255, 240, 190)); break;
    case 1: caption(p, words, QStringLiteral("STARWEFT"), side * 0.11, QColor(240, 235, 255)); break;
    default: caption(p, words, QStringLiteral("WELL DONE!"), side * 0.09, QColor(255, 255, 255)); break;
    }
}

void paintIntro(QPainter& p, const QRectF& r, int frame) {
    const QPointF c = r.center();
    const double side = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    QRadialGradient glow(c, side * 0.6);
    glow.setColorAt(0, QColor(255, 90, 40));
    glow.setColorAt(1, QColor(40, 0, 20));
    p.setBrush(glow);
    p.drawRect(r);
    // The two blades close in on each other as the frames go round.
    const double turn = 45.0 * (frame % 8);
    // At frame 0 the hilts sit lower left (135 degrees) and lower right (45 degrees), 0.3 of the
    // side from the centre. Each blade points across the centre towards the opposite upper corner,
    // and being 0.5 long it reaches 0.2 beyond the centre, so the two blades cross in an X.
    blade(p, polar(c, side * 0.3, 135 + turn), -45 + turn, side * 0.5);
    blade(p, polar(c, side * 0.3, 45 + turn), -135 + turn, side * 0.5);
    caption(p, QRectF(r.left(), r.bottom() - side * 0.22, r.width(), side * 0.2), QStringLiteral("FIGHT!"),
            side * 0.1, QColor(255, 240, 200));
}

void paintWhirl(QPainter& p, const QRectF& r, int frame) {
    const QPointF c = r.center();
    const double side = std::min(r.width(), r.height());
    // The gradient's start angle turns 45 degrees per frame. The first and last stops have the
    // same dark colour, so no seam shows where the cone wraps round.
    QConicalGradient swirl(c, 45.0 * (frame % 8));
    swirl.setColorAt(0, QColor(30, 10, 60));
    swirl.setColorAt(0.5, QColor(150, 60, 200));
    swirl.setColorAt(1, QColor(30, 10, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(swirl);
    p.drawRect(r);
    QPainterPath spiral(c);
    // There are 200 segments. The radius grows evenly to 48% of the side while the angle sweeps
    // 900 degrees, so the spiral winds two and a half turns, starting from the same frame angle as
    // the gradient.
    for (int k = 1; k <= 200; ++k) {
        const double t = k / 200.0;
        spiral.lineTo(polar(c, side * 0.48 * t, 45.0 * (frame % 8) + 900 * t));
    }
    p.setPen(QPen(QColor(230, 210, 255), side * 0.02, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spiral);
}

void paintBeast(QPainter& p, const QRectF& r, int beast, int frame) {
    p.save();
    // Drawn on a 100 x 100 grid facing right, turned and leaning by the frame.
    p.translate(r.center());
    // From here on, 100 units map to r's width and to its height separately, so a rectangle that
    // is not square stretches the beast.
    p.scale(r.width() / 100.0, r.height() / 100.0);
    // Frames 0 and 1 mirror the beast to face left, and frames 0 and 2 tilt it up by 15 degrees.
    // Frame 3, and any value outside 0..3, faces right and tilts down.
    const bool left = frame == 0 || frame == 1;
    const bool up = frame == 0 || frame == 2;
    if (left) p.scale(-1, 1);
    p.rotate(up ? -15 : 15);
    // Only beast 0 is the dragon, with a wing and fire. Any other number is drawn as the striped
    // orange tiger.
    const bool dragon = beast == 0;
    const QColor hide = dragon ? QColor(60, 170, 90) : QColor(240, 140, 40);
    p.setPen(QPen(hide.darker(220), 2));
    if (dragon) {
        // A wing over the back.
        QPainterPath wing;
        wing.moveTo(-10, -8);
        wing.lineTo(-25, -42);
        wing.lineTo(-5, -30);
        wing.lineTo(8, -44);
        wing.lineTo(12, -8);
        wing.closeSubpath();
        p.setBrush(hide.lighter(130));
        p.drawPath(wing);
    }
    // Body, head and tail.
    p.setBrush(hide);
    p.drawEllipse(QPointF(-5, 5), 30, 16);
    p.drawEllipse(QPointF(28, -8), 13, 11);
    QPainterPath tail;
    tail.moveTo(-33, 5);
    // The tail leaves the back of the body at x = -33. The dragon's tail bends down through its
    // control point and ends higher; the tiger's curls upward.
    tail.quadTo(-48, dragon ? 25 : -10, -45, dragon ? -15 : -25);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(hide.darker(140), dragon ? 6 : 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    // Legs.
    p.setPen(QPen(hide.darker(160), 5, Qt::SolidLine, Qt::RoundCap));
    // Four legs hang from y = 15 to y = 30, each slanting two units forward.
    for (double x : {-22.0, -10.0, 6.0, 16.0}) p.drawLine(QPointF(x, 15), QPointF(x + 2, 30));
    if (dragon) {
        // Fire from the jaws.
        QPainterPath fire;
        // The flame starts at x = 40, just past the front of the head, whose centre is at 28 with
        // a radius of 13.
        fire.moveTo(40, -6);
        fire.quadTo(50, -14, 50, -2);
        fire.quadTo(50, 4, 40, -2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 120, 30, 220));
        p.drawPath(fire);
    } else {
        // Stripes.
        p.setPen(QPen(QColor(40, 20, 10), 3, Qt::SolidLine, Qt::RoundCap));
        for (double x : {-25.0, -15.0, -5.0, 5.0, 15.0}) p.drawLine(QPointF(x, -8), QPointF(x + 3, 2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QPointF(32, -11), 2.5, 2.5);
    // Restoring undoes the translate, scale, mirror and rotation, as well as the pen and brush, so
    // the caller's painter is left as it was.
    p.restore();
}

void paintFigure(QPainter& p, const QRectF& r, int icon, int frame) {
    // Both the icon and the variant are clamped to the ranges paintIcon draws.
    paintIcon(p, r, std::clamp(icon, 0, 3), std::clamp(frame, 0, 5));
    const double side = std::min(r.width(), r.height());
    // The blade's angle uses frame % 6 rather than the clamped frame. At frame 0 it points to -60
    // degrees (up and right), and each frame turns it a further 20 degrees anticlockwise, reaching
    // -160 at frame 5. The hilt sits 20% of the side right of the centre and 5% below it.
    blade(p, QPointF(r.center().x() + side * 0.2, r.center().y() + side * 0.05), -60 - 20 * (frame % 6),
          side * 0.45);
}

void paintWeapon(QPainter& p, const QRectF& r, int frame) {
    const QPointF c = r.center();
    const double side = std::min(r.width(), r.height());
    // At frame 0 the blade points straight up, at -90 degrees, and each frame turns it 60 degrees
    // clockwise.
    const double angle = -90 + 60.0 * (frame % 6);
    // The trail of the slash behind the blade.
    p.setPen(QPen(QColor(255, 255, 255, 140), side * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, counted anticlockwise, so the clockwise angles of
    // polar are negated. The 70-degree arc covers the directions from 70 to 140 degrees
    // anticlockwise of the blade, the side it has swung in from.
    p.drawArc(QRectF(c - QPointF(side * 0.4, side * 0.4), QSizeF(side * 0.8, side * 0.8)),
              static_cast<int>(-(angle - 70) * 16), 70 * 16);
    // The hilt sits 0.3 of the side behind the centre, so a blade 0.75 long ends 0.45 past the
    // centre, inside the half side of 0.5.
    blade(p, polar(c, side * 0.3, angle + 180), angle, side * 0.75);
}

} // namespace sw::ui::art
