/*
 * Draws the board and the game's pictures with QPainter. paintBoard draws the board in layout
 * units in fixed layers: sky, the loop, the two bubbles, the worm tunnel, each space, then
 * captions, all clipped to a rounded frame. paintPicture draws one Picture by its kind, reusing
 * the icon, die and card painters here and calling the painters named for the remaining kinds.
 * renderBoard scales the layout onto a fresh pixmap on each call. cachedPicture and
 * cachedOrderPicture keep their pixmaps in QPixmapCache under keys that include the picture's
 * values, the size and the device pixel ratio.
 */
#include "ui/art.h"

#include "core/board.h"
#include "core/player.h"
#include "ui/battle_art.h"
#include "ui/board_layout.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace sw::ui::art {

namespace {

// These are the fills for spaces that isOrange, isGreen or neither report; bubble spaces get a
// fill of their own in paintSpace.
const QColor orangeSpace(0xf3, 0x8b, 0x1c);
const QColor greenSpace(0x2e, 0xb8, 0x5c);
const QColor plainSpace(0x2b, 0x3a, 0x67);

// The ring and sign colour of a kind. Every kind not listed, including -1 for a plain space, gets
// the grey default.
QColor kindColour(int kind) {
    switch (kind) {
    case kindEmf: return {0xf7, 0xd3, 0x3c};
    case kindStrongForce: return {0xe8, 0x4a, 0x4a};
    case kindWeakForce: return {0x3c, 0xd6, 0xc0};
    case kindCurvedSpace: return {0xb2, 0x7c, 0xf0};
    case kindIntergalactic: return {0x5a, 0xa9, 0xf5};
    case kindHiddenDimension: return {0xf0, 0x6a, 0xc8};
    case kindAnthropic: return {0xcf, 0xe8, 0xff};
    default: return {0x9a, 0xa8, 0xc8};
    }
}

// The kind a space shows on the board; -1 for a plain space. Black holes show the white-hole code.
int shownKind(int s) {
    // The lists are built once, on the first call. Each call then scans them in order and returns
    // the index of the first list that holds s.
    static const auto lists = buildKindLists();
    // This is checked before the lists, so a black hole reads as kindWhiteHole even if a list also
    // holds it.
    if (isBlackHole(s)) return kindWhiteHole;
    for (std::size_t k = 0; k < lists.size(); ++k)
        for (int x : lists[k])
            if (x == s) return static_cast<int>(k);
    return -1;
}

// Corners alternate between the outer and inner radius, 2 x points of them, each 180 / points
// degrees on. With 4 points that is 8 corners 45 degrees apart. With y pointing down, the default
// turn of -90 puts the first outer point straight above c.
QPainterPath star(const QPointF& c, double outer, double inner, int points, double turn = -90) {
    QPainterPath path;
    for (int k = 0; k < points * 2; ++k) {
        const QPointF q = polar(c, k % 2 ? inner : outer, turn + 180.0 * k / points);
        if (k == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

void arrowHead(QPainter& p, const QPointF& tip, double degrees, double size, const QColor& c) {
    QPainterPath head;
    head.moveTo(tip);
    // The barbs go back at 150 degrees either side of the heading. The notch at 180 degrees is
    // less than half as deep, which gives a swept-back head.
    head.lineTo(polar(tip, size, degrees + 150));
    head.lineTo(polar(tip, size * 0.45, degrees + 180));
    head.lineTo(polar(tip, size, degrees - 150));
    head.closeSubpath();
    p.fillPath(head, c);
}

double angleOf(const QPointF& from, const QPointF& to) {
    // The result is in degrees, in the same y-down sense polar uses, so polar from a with
    // angleOf(a, b) points towards b.
    return std::atan2(to.y() - from.y(), to.x() - from.x()) * 180 / pi;
}

void text(QPainter& p, const QRectF& r, const QString& s, double pixels, const QColor& c, bool bold = true,
          int flags = Qt::AlignCenter) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // The pixel size is held at 1 or more, so a tiny rect still gets a usable font.
    f.setPixelSize(std::max(1, static_cast<int>(pixels)));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, s);
}

void paintSky(QPainter& p, const QRectF& r, quint32 seed) {
    // A three-stop diagonal gradient comes first. Each nebula is then a radial gradient over the
    // whole rect, fading from its colour to clear at 0.45 of the width.
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, QColor(0x0b, 0x0f, 0x2e));
    sky.setColorAt(0.5, QColor(0x12, 0x0a, 0x30));
    sky.setColorAt(1, QColor(0x03, 0x05, 0x14));
    p.fillRect(r, sky);
    // Two faint nebulae.
    for (const auto& [where, colour] : {std::pair{QPointF(0.3, 0.35), QColor(0x6a, 0x3d, 0xb8, 70)},
                                        {QPointF(0.72, 0.7), QColor(0x1e, 0x7a, 0xb8, 60)}}) {
        const QPointF c(r.left() + r.width() * where.x(), r.top() + r.height() * where.y());
        QRadialGradient g(c, r.width() * 0.45);
        g.setColorAt(0, colour);
        g.setColorAt(1, Qt::transparent);
        p.fillRect(r, g);
    }
    // A fixed seed gives the same 420 stars each time, so repainting does not move them.
    QRandomGenerator stars(seed);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 420; ++k) {
        const QPointF c(r.left() + stars.bounded(r.width()), r.top() + stars.bounded(r.height()));
        // The star radius is 0.08% to 0.3% of the width, and the alpha is 90 to 239.
        const double size = r.width() * (0.0008 + stars.bounded(0.0022));
        p.setBrush(QColor(255, 255, 255, 90 + stars.bounded(150)));
        p.drawEllipse(c, size, size);
    }
}

// A line through the points pointAt(0..last).
template <typename PointAt> QPainterPath throughPoints(int last, PointAt pointAt) {
    QPainterPath path(pointAt(0));
    // There are last + 1 points in all. Point 0 starts the path, and the rest are joined by
    // straight lines.
    for (int k = 1; k <= last; ++k) path.lineTo(pointAt(k));
    return path;
}

// A disc of light fading outwards through the given colour stops.
void paintGlow(QPainter& p, const QPointF& c, double radius, std::initializer_list<QGradientStop> stops) {
    QRadialGradient glow(c, radius);
    // The disc fills the gradient's full radius and has no outline.
    for (const auto& [at, colour] : stops) glow.setColorAt(at, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, radius, radius);
}

void paintBigBang(QPainter& p, const QPointF& c, double r) {
    // The glow reaches 1.5 r, beyond the tips of both stars.
    paintGlow(p, c, r * 1.5,
              {{0, QColor(255, 255, 240, 255)},
               {0.25, QColor(255, 220, 120, 230)},
               {0.6, QColor(255, 120, 40, 120)},
               {1, Qt::transparent}});
    p.fillPath(star(c, r * 1.25, r * 0.45, 12), QColor(255, 240, 200, 200));
    // This star is turned by 22.5 degrees, so its 8 points fall between the 30-degree points of
    // the 12-point star under it.
    p.fillPath(star(c, r * 0.9, r * 0.35, 8, -67.5), QColor(255, 255, 255, 230));
    text(p, QRectF(c.x() - r * 1.6, c.y() + r * 1.05, r * 3.2, r * 0.6), QStringLiteral("BIG BANG"), r * 0.36,
         QColor(255, 226, 150));
}

void paintBlackHole(QPainter& p, const QPointF& c, double r) {
    // The glow stays clear out to 0.45 of its radius and peaks at 0.62 x 1.55 r, about 0.96 r.
    // That is a bright ring just outside the black disc of 0.9 r.
    paintGlow(p, c, r * 1.55,
              {{0.45, QColor(255, 150, 40, 0)},
               {0.62, QColor(255, 170, 60, 230)},
               {0.8, QColor(200, 60, 20, 120)},
               {1, Qt::transparent}});
    p.setBrush(Qt::black);
    p.drawEllipse(c, r * 0.9, r * 0.9);
}

void paintWhiteHole(QPainter& p, const QPointF& c, double r) {
    p.setPen(QPen(QColor(255, 255, 255, 170), r * 0.08));
    // Twelve rays, one every 30 degrees, run from the rim out to 1.45 r.
    for (int k = 0; k < 12; ++k) p.drawLine(polar(c, r * 1.0, k * 30.0), polar(c, r * 1.45, k * 30.0));
    QRadialGradient g(c, r);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.7, QColor(220, 235, 255));
    g.setColorAt(1, QColor(150, 190, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void paintWormHole(QPainter& p, const QPointF& c, double r) {
    // The largest ellipse comes first, so each smaller one lies on top. The rim alpha climbs from
    // 80 at k = 6 to 205 at k = 1, while the fill grows darker inwards.
    for (int k = 6; k >= 1; --k) {
        const double f = k / 6.0;
        p.setPen(QPen(QColor(160, 120, 255, 80 + 25 * (6 - k)), r * 0.06));
        p.setBrush(QColor(20 + 10 * k, 10, 60 + 15 * k, 200));
        p.drawEllipse(c, r * f, r * f * 0.8);
    }
}

void paintSpace(QPainter& p, int s) {
    const QPointF c = layout::spaceCentre(s);
    const double r = layout::markRadius(s);
    // The kind is looked up before the special cases, which do not use it.
    const int kind = shownKind(s);
    // Space 0 is drawn as the big bang with no number.
    if (s == 0) return paintBigBang(p, c, r);
    if (isBlackHole(s)) {
        paintBlackHole(p, c, r);
        text(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), QString::number(s), r * 0.8,
             QColor(255, 190, 110));
        return;
    }
    if (isWhiteHole(s)) {
        paintWhiteHole(p, c, r);
        text(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), QString::number(s), r * 0.8, QColor(30, 40, 90));
        return;
    }
    // Space 50 is drawn as the worm hole, with its number at a smaller size.
    if (s == 50) {
        paintWormHole(p, c, r);
        text(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), QString::number(s), r * 0.5, Qt::white);
        return;
    }
    QColor fill = plainSpace;
    if (isOrange(s)) fill = orangeSpace;
    // Later tests win: green beats orange, and a bubble space beats both.
    if (isGreen(s)) fill = greenSpace;
    if (isBubble(s)) fill = QColor(0x38, 0x2a, 0x6e);
    const QColor ring = isFirstThreeMinutes(s) ? QColor(0xff, 0xd7, 0x5a) : kindColour(kind);
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, fill.lighter(150));
    g.setColorAt(1, fill.darker(130));
    // A space with a kind, or one of the first three minutes, gets a ring of 0.2 r; a plain space
    // gets one of 0.1 r.
    p.setPen(QPen(ring, r * (kind >= 0 || isFirstThreeMinutes(s) ? 0.2 : 0.1)));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Kind 0 gets a ring colour but no sign. Only kinds above 0 get a sign, faded to alpha 120.
    if (kind > 0) {
        QColor ink = kindColour(kind);
        ink.setAlpha(120);
        paintKindSign(p, c, r * 0.75, kind, ink);
    }
    // Single-digit numbers are drawn larger: 0.9 r against 0.78 r.
    text(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), QString::number(s), r * (s < 10 ? 0.9 : 0.78),
         Qt::white);
}

// Points at `steps` equal steps of length along the path's first outline, each with the unit normal
// to the left of the way the path runs there.
std::vector<std::pair<QPointF, QPointF>> pointsAlong(const QPainterPath& path, int steps) {
    // Only the first subpath is walked. An empty path, a one-point outline or fewer than one step
    // gives no points.
    const QList<QPolygonF> outlines = path.toSubpathPolygons();
    std::vector<std::pair<QPointF, QPointF>> out;
    if (outlines.isEmpty() || outlines.front().size() < 2 || steps < 1) return out;
    const QPolygonF& line = outlines.front();
    // at[k] is the distance along the outline to its k-th corner.
    std::vector<double> at{0};
    for (qsizetype k = 1; k < line.size(); ++k)
        at.push_back(at.back() + QLineF(line[k - 1], line[k]).length());
    std::size_t seg = 1;
    // want only grows, so seg only moves forward and the whole walk passes each corner once. For
    // example, a straight outline from (0,0) to (10,0) with 2 steps gives (0,0), (5,0) and (10,0),
    // each with the normal (0,1).
    for (int k = 0; k <= steps; ++k) {
        const double want = at.back() * k / steps;
        while (seg + 1 < at.size() && at[seg] < want) ++seg;
        const QPointF a = line[static_cast<qsizetype>(seg - 1)], b = line[static_cast<qsizetype>(seg)];
        const double span = at[seg] - at[seg - 1];
        // A zero-length segment has no direction, so it takes (1,0) and the segment's start.
        const double f = span > 0 ? std::clamp((want - at[seg - 1]) / span, 0.0, 1.0) : 0.0;
        const QPointF d = span > 0 ? (b - a) / span : QPointF(1, 0);
        out.emplace_back(a + (b - a) * f, QPointF(-d.y(), d.x()));
    }
    return out;
}

// The weft: a glowing band with two threads woven along it.
void paintLoop(QPainter& p) {
    const QPainterPath loop = layout::mainLoop();
    p.setBrush(Qt::NoBrush);
    // A wide, faint band is drawn under a thin, brighter line along the same path.
    p.setPen(QPen(QColor(120, 150, 255, 45), 620, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(loop);
    p.setPen(QPen(QColor(170, 190, 255, 110), 28));
    p.drawPath(loop);
    // Walked once along the loop's outline: where each step of the weave lies and which way the
    // loop runs there (asking the path at every step costs a walk of the whole path each time).
    const int steps = 600; // some fifteen points a wave
    const std::vector<std::pair<QPointF, QPointF>> along = pointsAlong(loop, steps);
    const double length = loop.length();
    for (int thread = 0; thread < 2; ++thread) {
        QPolygonF weave;
        for (int k = 0; k < static_cast<int>(along.size()); ++k) {
            const double t = static_cast<double>(k) / steps;
            const auto& [at, normal] = along[static_cast<std::size_t>(k)];
            // t x length is the distance along the loop, so the sine repeats every 551.5 units
            // with an amplitude of 150. The second thread is shifted by half a wave, so the two
            // threads cross every half wave.
            weave << at + normal * std::sin(t * length / 551.5 * 2 * pi + thread * pi) * 150;
        }
        p.setPen(QPen(thread ? QColor(255, 190, 120, 110) : QColor(140, 220, 255, 110), 22));
        p.drawPolyline(weave);
    }

    // The way round the loop.
    for (int s = 1; s <= 43; ++s) {
        // s % 43 + 1 makes space 43 point back to space 1.
        const QPointF a = layout::spaceCentre(s), b = layout::spaceCentre(s % 43 + 1);
        // Each head sits 8% of the gap past the midpoint, towards the next space.
        arrowHead(p, (a + b) / 2 + (b - a) * 0.08, angleOf(a, b), 95, QColor(220, 230, 255, 200));
    }
}

void paintBubble(QPainter& p, int bubble) {
    const QPainterPath rim = layout::bubbleRim(bubble);
    const QRectF box = rim.boundingRect();
    QRadialGradient film(box.center() - QPointF(box.width() * 0.2, box.height() * 0.2), box.width() * 0.8);
    film.setColorAt(0, QColor(255, 255, 255, 60));
    film.setColorAt(0.5, QColor(150, 110, 255, 40));
    film.setColorAt(0.85, QColor(80, 220, 255, 60));
    film.setColorAt(1, QColor(255, 120, 220, 90));
    p.setPen(QPen(QColor(200, 170, 255, 170), 40));
    p.setBrush(film);
    p.drawPath(rim);
    // Arrows of curved space: the bubble is walked either way round.
    const std::array<int, 8> a{12, 44, 45, 46, 14, 47, 48, 49};
    const std::array<int, 8> b{31, 51, 52, 53, 33, 54, 55, 56};
    // Bubble 0 uses the first ring and any other number uses the second. The modulo joins each
    // ring's last space back to its first.
    const auto& ring = bubble == 0 ? a : b;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const QPointF from = layout::spaceCentre(ring[k]),
                      to = layout::spaceCentre(ring[(k + 1) % ring.size()]);
        const QPointF mid = (from + to) / 2;
        const double ang = angleOf(from, to);
        const QColor c(230, 200, 255, 230);
        // The heads point both ways, one 90 units ahead of the midpoint and one 90 units behind
        // it.
        arrowHead(p, polar(mid, 90, ang), ang, 90, c);
        arrowHead(p, polar(mid, 90, ang + 180), ang + 180, 90, c);
    }
}

void paintWormTunnel(QPainter& p) {
    const QPointF a = layout::spaceCentre(45), m = layout::spaceCentre(50), b = layout::spaceCentre(52);
    QPainterPath tunnel(a);
    // The two curves meet at space 50, bending to opposite sides on the way from space 45 and on
    // to space 52.
    tunnel.quadTo(m + QPointF(250, -250), m);
    tunnel.quadTo(m - QPointF(250, -250), b);
    p.setBrush(Qt::NoBrush);
    // A broad, faint stroke is drawn under a dashed one along the same curve.
    p.setPen(QPen(QColor(120, 80, 220, 90), 300, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tunnel);
    p.setPen(QPen(QColor(200, 170, 255, 200), 24, Qt::DashLine, Qt::RoundCap));
    p.drawPath(tunnel);
    for (const double t : {0.25, 0.75}) {
        const QPointF at = tunnel.pointAtPercent(t);
        // angleAtPercent counts degrees counter-clockwise with y up; negating it matches polar's
        // y-down angles.
        const double ang = -tunnel.angleAtPercent(t);
        arrowHead(p, polar(at, 90, ang), ang, 110, QColor(230, 210, 255));
        arrowHead(p, polar(at, 90, ang + 180), ang + 180, 110, QColor(230, 210, 255));
    }
    text(p, QRectF(m.x() - 700, m.y() + 330, 1400, 260), QStringLiteral("WORM HOLE"), 180,
         QColor(210, 190, 255));
}

void paintCaptions(QPainter& p) {
    const QPointF one = layout::spaceCentre(1), three = layout::spaceCentre(3);
    // The caption spans from 900 units left of space 1 to 900 units right of space 3.
    const QRectF r(one.x() - 900, one.y() + 260, three.x() - one.x() + 1800, 260);
    text(p, r, QStringLiteral("FIRST THREE MINUTES"), 170, QColor(255, 215, 90));
    const QRectF board = layout::board();
    text(p, QRectF(board.left(), board.bottom() - 1850, board.width(), 560),
         QStringLiteral("S T A R W E F T"), 430, QColor(220, 210, 255, 210));
    text(p, QRectF(board.left(), board.bottom() - 1340, board.width(), 260),
         QStringLiteral("THE UNIVERSE IS AND ONE"), 160, QColor(200, 190, 240, 170), false);
    for (int s : {11, 34, 15, 30}) {
        const QPointF c = layout::spaceCentre(s);
        // Spaces 11 and 15 get their label on the left, right-aligned so that it ends 350 units
        // from the centre. Spaces 34 and 30 get theirs on the right, left-aligned.
        const double side = s == 11 || s == 15 ? -1 : 1;
        text(p, QRectF(c.x() + side * 350 - (side < 0 ? 1100 : 0), c.y() - 130, 1100, 260),
             isBlackHole(s) ? QStringLiteral("BLACK HOLE") : QStringLiteral("WHITE HOLE"), 140,
             isBlackHole(s) ? QColor(255, 170, 80) : QColor(220, 235, 255), true,
             (side < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

QRectF cardBody(const QRectF& r) {
    // Cards stand upright at five to seven, centred in their control.
    double w = r.width(), h = w * 1.4;
    // A 100 x 200 control gives a 100 x 140 card. In a 100 x 100 control the height wins, and the
    // card is about 71 x 100.
    if (h > r.height()) {
        h = r.height();
        w = h / 1.4;
    }
    return {r.center().x() - w / 2, r.center().y() - h / 2, w, h};
}

void paintCardEdge(QPainter& p, const QRectF& body, const QBrush& face, const QColor& edge) {
    // The corner radius and pen width follow the card's width, and the pen is at least 1 pixel.
    const double round = body.width() * 0.12;
    p.setPen(QPen(edge, std::max(1.0, body.width() * 0.035)));
    p.setBrush(face);
    p.drawRoundedRect(
        body.adjusted(body.width() * 0.03, body.width() * 0.03, -body.width() * 0.03, -body.width() * 0.03),
        round, round);
}

const char* kindTitle(int kind) {
    static constexpr std::array<const char*, 10> titles{
        "BIG BANG", "HOLES", "EMF", "STRONG", "WEAK", "CURVED", "GALAXY", "HIDDEN", "WORM", "ANTHROPIC"};
    // Kinds 0 to 9 have a title; any other kind gets an empty one.
    return kind >= 0 && kind < 10 ? titles[static_cast<std::size_t>(kind)] : "";
}

// The face of a card: the sign of its kind in a window onto space, its name above, its number in the
// corners.
void paintCardFace(QPainter& p, const QRectF& r, int kind) {
    const QRectF body = cardBody(r);
    const double w = body.width();
    // The big bang has no kindColour entry, so it takes a fixed orange.
    const QColor ink = kind == kindBigBang ? QColor(255, 190, 60) : kindColour(kind);
    QLinearGradient paper(body.topLeft(), body.bottomRight());
    paper.setColorAt(0, QColor(255, 251, 238));
    paper.setColorAt(1, QColor(232, 224, 200));
    paintCardEdge(p, body, paper, QColor(40, 34, 80));
    const QRectF band(body.left() + w * 0.1, body.top() + w * 0.1, w * 0.8, w * 0.26);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.darker(115));
    p.drawRoundedRect(band, w * 0.05, w * 0.05);
    // With w = 100 the band is 80 wide. ANTHROPIC's 9 letters give 80 / (0.72 x 9), about 12.3,
    // which is under the cap of 13.
    const QString title = QString::fromLatin1(kindTitle(kind));
    // Long names shrink to fit their band.
    text(p, band, title, std::min(w * 0.13, band.width() / (0.72 * static_cast<double>(title.size()))),
         QColor(20, 16, 40));
    // The window sits a little below the middle of the card, at 58% of its height.
    const QPointF c(body.center().x(), body.top() + body.height() * 0.58);
    const double rad = w * 0.34;
    QRadialGradient window(c, rad);
    window.setColorAt(0, QColor(40, 30, 100));
    window.setColorAt(1, QColor(10, 8, 36));
    p.setBrush(window);
    p.setPen(QPen(ink, w * 0.03));
    p.drawEllipse(c, rad, rad);
    paintKindSign(p, c, rad * 0.7, kind, ink.lighter(120));
    // The kind's number is printed in both bottom corners.
    const QString n = QString::number(kind);
    text(p, QRectF(body.left() + w * 0.06, body.bottom() - w * 0.3, w * 0.3, w * 0.24), n, w * 0.18,
         QColor(40, 34, 80));
    text(p, QRectF(body.right() - w * 0.36, body.bottom() - w * 0.3, w * 0.3, w * 0.24), n, w * 0.18,
         QColor(40, 34, 80));
}

// The number side: a woven back with the signed value, cool for a gain, hot for a debt.
void paintCardNumber(QPainter& p, const QRectF& r, int value) {
    const QRectF body = cardBody(r);
    const double w = body.width();
    // A gain is blue, a debt red and zero yellow. The same tone colours the edge, the ring and the
    // number.
    const QColor tone = value > 0   ? QColor(60, 170, 255)
                        : value < 0 ? QColor(255, 96, 70)
                                    : QColor(255, 210, 80);
    QLinearGradient back(body.topLeft(), body.bottomRight());
    back.setColorAt(0, QColor(30, 24, 86));
    back.setColorAt(1, QColor(8, 6, 30));
    paintCardEdge(p, body, back, tone.lighter(130));
    p.save();
    // The clip keeps the weave inside the inset. The save and restore drop the clip before the
    // ring and number are drawn.
    p.setClipRect(body.adjusted(w * 0.08, w * 0.08, -w * 0.08, -w * 0.08));
    for (int thread = 0; thread < 2; ++thread) {
        QPainterPath weave;
        for (int k = 0; k <= 40; ++k) {
            const double y = body.top() + body.height() * k / 40.0;
            // There are three full waves down the card, with the second thread half a wave behind
            // the first.
            const QPointF q(body.center().x() + std::sin(k / 40.0 * 6 * pi + thread * pi) * w * 0.3, y);
            if (k == 0)
                weave.moveTo(q);
            else
                weave.lineTo(q);
        }
        QColor c = thread ? tone : QColor(200, 190, 255);
        c.setAlpha(90);
        p.setPen(QPen(c, w * 0.04));
        p.setBrush(Qt::NoBrush);
        p.drawPath(weave);
    }
    p.restore();
    const QPointF c = body.center();
    p.setPen(QPen(tone, w * 0.04));
    p.setBrush(QColor(10, 8, 30, 220));
    p.drawEllipse(c, w * 0.36, w * 0.36);
    // A debt gets the typographic minus U+2212 before its absolute value. Zero has no sign and is
    // drawn larger.
    const QString sign = value > 0 ? QStringLiteral("+") : value < 0 ? QStringLiteral("\u2212") : QString();
    text(p, QRectF(c.x() - w * 0.45, c.y() - w * 0.3, w * 0.9, w * 0.6),
         sign + QString::number(std::abs(value)), w * (value == 0 ? 0.4 : 0.32), tone.lighter(140));
}

// An empty place: the outline where a card would lie (0), or where the number-side stack grows (1).
void paintCardBlank(QPainter& p, const QRectF& r, int which) {
    const QRectF body = cardBody(r);
    const double w = body.width();
    const double round = w * 0.12;
    p.setBrush(QColor(255, 255, 255, 18));
    p.setPen(QPen(QColor(200, 190, 255, 150), std::max(1.0, w * 0.03), Qt::DashLine));
    const QRectF inner = body.adjusted(w * 0.05, w * 0.05, -w * 0.05, -w * 0.05);
    p.drawRoundedRect(inner, round, round);
    // Only 1 gets the stack lines and a five-point star; every other value gets the plain
    // four-point star.
    if (which == 1) {
        p.setPen(QPen(QColor(200, 190, 255, 90), std::max(1.0, w * 0.025)));
        for (int k = 1; k <= 3; ++k) {
            // The three lines sit at 12%, 24% and 36% of the height up from the bottom.
            const double y = inner.bottom() - inner.height() * 0.12 * k;
            p.drawLine(QPointF(inner.left() + w * 0.15, y), QPointF(inner.right() - w * 0.15, y));
        }
        p.fillPath(
            star(QPointF(inner.center().x(), inner.top() + inner.height() * 0.36), w * 0.2, w * 0.08, 5),
            QColor(200, 190, 255, 90));
    } else {
        p.fillPath(star(inner.center(), w * 0.22, w * 0.09, 4), QColor(200, 190, 255, 90));
    }
}

} // namespace

QPointF polar(const QPointF& c, double r, double degrees) {
    // Degrees run clockwise on screen because y grows downwards, so 90 degrees is straight below
    // c.
    const double a = degrees * pi / 180;
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}

QColor iconColour(int icon) {
    // Icons 0 to 3 have colours; any other icon gets grey.
    switch (icon) {
    case 0: return {0x3b, 0x82, 0xf6};
    case 1: return {0xec, 0x4f, 0xa0};
    case 2: return {0xd9, 0x3a, 0x2f};
    case 3: return {0x8e, 0x4f, 0xd8};
    default: return Qt::gray;
    }
}

void paintKindSign(QPainter& p, const QPointF& c, double r, int kind, const QColor& ink) {
    // The painter is saved and restored so that the pen and brush set here do not leak to the
    // caller.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, r * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (kind) {
    case kindBigBang: p.fillPath(star(c, r, r * 0.4, 8), ink); break;
    case kindWhiteHole:
        p.drawEllipse(c, r * 0.55, r * 0.55);
        for (int k = 0; k < 8; ++k) p.drawLine(polar(c, r * 0.75, k * 45.0), polar(c, r, k * 45.0));
        break;
    case kindEmf: {
        QPainterPath bolt;
        bolt.moveTo(c + QPointF(r * 0.2, -r));
        bolt.lineTo(c + QPointF(-r * 0.45, r * 0.1));
        bolt.lineTo(c + QPointF(r * 0.05, r * 0.1));
        bolt.lineTo(c + QPointF(-r * 0.2, r));
        bolt.lineTo(c + QPointF(r * 0.45, -r * 0.15));
        bolt.lineTo(c + QPointF(-r * 0.05, -r * 0.15));
        bolt.closeSubpath();
        p.fillPath(bolt, ink);
        break;
    }
    case kindStrongForce:
        for (int k = 0; k < 3; ++k) {
            // The lines between the points at -90, 30 and 150 degrees make a triangle. The brush
            // is set only for the filled dot at each corner.
            p.drawLine(polar(c, r * 0.7, -90 + 120.0 * k), polar(c, r * 0.7, 30 + 120.0 * k));
            p.setBrush(ink);
            p.drawEllipse(polar(c, r * 0.7, -90 + 120.0 * k), r * 0.22, r * 0.22);
            p.setBrush(Qt::NoBrush);
        }
        break;
    case kindWeakForce: {
        // 25 points run across the full width, making two sine periods with a height of 0.4 r.
        p.drawPath(throughPoints(24, [&](int k) {
            return c + QPointF(-r + 2 * r * k / 24.0, std::sin(k / 24.0 * 4 * pi) * r * 0.4);
        }));
        break;
    }
    case kindCurvedSpace:
        for (int k = 0; k < 3; ++k) {
            const double y = (k - 1) * r * 0.55;
            QPainterPath arc(c + QPointF(-r, y));
            arc.quadTo(c + QPointF(0, y + r * 0.7), c + QPointF(r, y));
            p.drawPath(arc);
        }
        break;
    // Two arms half a turn apart each grow to radius r while turning 30 x 12 = 360 degrees.
    case kindIntergalactic:
        for (int arm = 0; arm < 2; ++arm)
            p.drawPath(
                throughPoints(30, [&](int k) { return polar(c, r * k / 30.0, arm * 180.0 + k * 12.0); }));
        break;
    case kindHiddenDimension:
        // An outer square of side 1.6 r and an inner one of 0.7 r are joined by diagonals. These
        // run from 1.13 r, about 0.8 r x sqrt 2, to 0.5 r, about 0.35 r x sqrt 2, so they link the
        // corners like an edge-on cube.
        p.drawRect(QRectF(c - QPointF(r * 0.8, r * 0.8), QSizeF(r, r) * 1.6));
        p.drawRect(QRectF(c - QPointF(r * 0.35, r * 0.35), QSizeF(r, r) * 0.7));
        for (int k = 0; k < 4; ++k)
            p.drawLine(polar(c, r * 1.13, 45 + 90.0 * k), polar(c, r * 0.5, 45 + 90.0 * k));
        break;
    case kindWormHole:
        // Three nested ellipses, each flattened to 0.6 of its width.
        for (int k = 1; k <= 3; ++k) p.drawEllipse(c, r * k / 3.0, r * k / 3.0 * 0.6);
        break;
    case kindAnthropic: {
        QPainterPath eye(c + QPointF(-r, 0));
        eye.quadTo(c + QPointF(0, -r * 0.9), c + QPointF(r, 0));
        eye.quadTo(c + QPointF(0, r * 0.9), c + QPointF(-r, 0));
        p.drawPath(eye);
        p.setBrush(ink);
        p.drawEllipse(c, r * 0.28, r * 0.28);
        break;
    }
    // Kinds without a case, including -1, draw nothing.
    default: break;
    }
    p.restore();
}

void paintBoard(QPainter& p) {
    const QRectF board = layout::board();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(board, 220, 220);
    // Everything up to the captions is clipped to the rounded frame. The frame's own stroke is
    // drawn after clipping ends, so its outer half shows too.
    p.setClipPath(frame);
    paintSky(p, board, 1969);
    paintLoop(p);
    paintBubble(p, 0);
    paintBubble(p, 1);
    paintWormTunnel(p);
    // Spaces come after the loop, the bubbles and the tunnel, so they lie on top of them.
    for (int s = 0; s < spaceCount; ++s) paintSpace(p, s);

    paintCaptions(p);
    p.setClipping(false);
    p.setPen(QPen(QColor(150, 140, 220), 40));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    p.restore();
}

void paintIcon(QPainter& p, const QRectF& r, int icon, int variant) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // This transform is kept so that the arrow can be drawn later without the figure's extra
    // scale.
    const QTransform base = p.transform();
    // Drawn on a 100 x 120 grid.
    p.translate(r.topLeft());
    p.scale(r.width() / 100.0, r.height() / 120.0);
    const QColor robe = iconColour(icon);
    // The way the icon faces: six headings a sixth of a turn apart; a backward move turns it round.
    const double heading = (variant - 1) * 60.0;
    const QPointF centre(50, 64);
    // The halo is clear inside 0.6 of its radius, strongest at 0.85 and clear again at the rim,
    // giving a soft ring in the icon's colour.
    QRadialGradient halo(centre, 48);
    halo.setColorAt(0.6, QColor(robe.red(), robe.green(), robe.blue(), 0));
    halo.setColorAt(0.85, QColor(robe.red(), robe.green(), robe.blue(), 110));
    halo.setColorAt(1, QColor(robe.red(), robe.green(), robe.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, 48, 48);
    p.setPen(QPen(robe.lighter(150), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 42, 42);

    const double look = std::cos(heading * pi / 180); // -1 facing left, 1 facing right
    // The figure fills most of its halo, so that it reads on a small space.
    p.translate(50, 70);
    // Scaling by 1.12 about the point (50, 70) enlarges the figure while that point stays where it
    // is.
    p.scale(1.12, 1.12);
    p.translate(-50, -70);
    // Robe.
    QPainterPath body;
    body.moveTo(28, 108);
    body.quadTo(30, 80, 38, 66);
    body.quadTo(50, 58, 62, 66);
    body.quadTo(70, 80, 72, 108);
    body.closeSubpath();
    QLinearGradient cloth(QPointF(30, 60), QPointF(70, 110));
    cloth.setColorAt(0, robe.lighter(140));
    cloth.setColorAt(1, robe.darker(150));
    p.setPen(QPen(robe.darker(220), 1.5));
    p.setBrush(cloth);
    p.drawPath(body);
    // Ermine trim and sash.
    p.setPen(QPen(QColor(250, 248, 240), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 106), QPointF(70, 106));
    p.setPen(QPen(QColor(255, 214, 90), 3, Qt::SolidLine, Qt::RoundCap));
    // The sash shifts 4 units with the way the icon faces.
    p.drawLine(QPointF(40 + 4 * look, 68), QPointF(60 + 4 * look, 96));
    // Hair behind the head for the princess and the queen.
    if (icon == 1 || icon == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(icon == 1 ? QColor(240, 200, 90) : QColor(90, 50, 30));
        p.drawRoundedRect(QRectF(35 - 3 * look, 40, 30, 30), 12, 12);
    }
    // Head.
    p.setPen(QPen(QColor(150, 100, 70), 1.2));
    p.setBrush(QColor(250, 214, 180));
    p.drawEllipse(QPointF(50, 50), 12, 13);
    // Eyes look the way the icon goes.
    const QPointF gaze(5 * look, 2 * std::sin(heading * pi / 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 60));
    p.drawEllipse(QPointF(45, 49) + gaze, 1.9, 2.2);
    p.drawEllipse(QPointF(55, 49) + gaze, 1.9, 2.2);
    p.setPen(QPen(QColor(170, 80, 80), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(47, 57) + gaze * 0.6, QPointF(53, 57) + gaze * 0.6);
    if (icon == 2) { // the king's beard
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 240));
        QPainterPath beard;
        beard.moveTo(39, 54);
        beard.quadTo(50, 76, 61, 54);
        beard.quadTo(50, 62, 39, 54);
        p.drawPath(beard);
    }
    // Crowns: a circlet, a tiara, the tall crown and the arched crown.
    const QColor gold(255, 205, 60);
    p.setPen(QPen(gold.darker(160), 1.2));
    p.setBrush(gold);
    QPainterPath crown;
    // Icon 3 and any other number take the default arched crown.
    switch (icon) {
    case 0:
        crown.moveTo(39, 40);
        crown.lineTo(41, 32);
        crown.lineTo(45, 37);
        crown.lineTo(50, 30);
        crown.lineTo(55, 37);
        crown.lineTo(59, 32);
        crown.lineTo(61, 40);
        break;
    case 1:
        crown.moveTo(39, 40);
        crown.quadTo(50, 26, 61, 40);
        crown.quadTo(50, 35, 39, 40);
        break;
    case 2:
        crown.moveTo(37, 41);
        crown.lineTo(37, 26);
        crown.lineTo(43, 33);
        crown.lineTo(50, 22);
        crown.lineTo(57, 33);
        crown.lineTo(63, 26);
        crown.lineTo(63, 41);
        break;
    default:
        crown.moveTo(38, 41);
        crown.lineTo(38, 31);
        crown.quadTo(44, 24, 50, 30);
        crown.quadTo(56, 24, 62, 31);
        crown.lineTo(62, 41);
        break;
    }
    crown.closeSubpath();
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(icon == 1 ? QColor(80, 200, 255) : QColor(220, 30, 60));
    // The gem sits higher on icon 2's taller crown.
    p.drawEllipse(QPointF(50, icon == 2 ? 33 : 35), 2.4, 2.4);
    // The way the icon is going, in front of everything.
    p.setTransform(base);
    p.translate(r.topLeft());
    p.scale(r.width() / 100.0, r.height() / 120.0);
    const QPointF tip = polar(centre, 49, heading);
    // A dark, slightly larger head 1.5 units further out is drawn first, as a shadow under the
    // light one.
    arrowHead(p, polar(tip, 1.5, heading), heading, 21, QColor(20, 16, 48, 220));
    arrowHead(p, tip, heading, 17, robe.lighter(175));
    p.restore();
}

void paintDieFace(QPainter& p, const QRectF& r, int face) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The die is square, sized by the shorter side and centred in r.
    const double side = std::min(r.width(), r.height());
    const QRectF sq(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QRectF body = sq.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06);
    QLinearGradient ivory(body.topLeft(), body.bottomRight());
    ivory.setColorAt(0, QColor(255, 255, 255));
    ivory.setColorAt(1, QColor(215, 215, 230));
    p.setPen(QPen(QColor(60, 60, 90), side * 0.03));
    p.setBrush(ivory);
    p.drawRoundedRect(body, side * 0.16, side * 0.16);
    // The pips sit on a 3 x 3 grid, a quarter of the body's width apart.
    const double q = body.width() / 4;
    const QPointF c = body.center();
    std::vector<QPointF> pips;
    auto at = [&](int x, int y) { pips.push_back(c + QPointF(x * q, y * q)); };
    // Odd faces get the centre pip, 2 and up get one diagonal, 4 and up the other, and 6 the
    // middle pair. So 5 is the centre plus four corners, and face 0 gets no pips.
    if (face % 2 == 1) at(0, 0);
    if (face >= 2) {
        at(-1, -1);
        at(1, 1);
    }
    if (face >= 4) {
        at(1, -1);
        at(-1, 1);
    }
    if (face == 6) {
        at(-1, 0);
        at(1, 0);
    }
    p.setPen(Qt::NoPen);
    // A face of 1 gets a single pip that is red and larger.
    p.setBrush(face == 1 ? QColor(200, 30, 50) : QColor(25, 25, 45));
    for (const auto& pip : pips)
        p.drawEllipse(pip, side * (face == 1 ? 0.11 : 0.085), side * (face == 1 ? 0.11 : 0.085));
    p.restore();
}

void paintOrderPicture(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width() / 4;
    // Each icon is 1.2 slots wide and starts 0.1 slot left of its slot, so neighbours overlap. The
    // die below shows 6.
    for (int i = 0; i < playerCount; ++i)
        paintIcon(p, QRectF(r.left() + w * i - w * 0.1, r.top(), w * 1.2, r.height() * 0.62), i, 1);
    paintDieFace(p,
                 QRectF(r.center().x() - r.width() * 0.17, r.top() + r.height() * 0.58, r.width() * 0.34,
                        r.height() * 0.4),
                 6);
    p.restore();
}

// The deja vu picture: an hourglass inside a turning arrow (a second chance), or a die inside it
// (one more roll).
void paintDejaVu(QPainter& p, const QRectF& r, int face) {
    const double side = std::min(r.width(), r.height());
    const QPointF c = r.center();
    QRadialGradient glow(c, side / 2);
    glow.setColorAt(0, face == 0 ? QColor(120, 90, 220) : QColor(220, 140, 60));
    glow.setColorAt(1, QColor(20, 16, 48));
    p.setPen(QPen(QColor(230, 220, 255), side * 0.03));
    p.setBrush(glow);
    p.drawEllipse(c, side * 0.46, side * 0.46);
    // The arrow that comes round again.
    const QRectF ring(c - QPointF(side * 0.34, side * 0.34), QSizeF(side * 0.68, side * 0.68));
    p.setPen(QPen(QColor(255, 235, 150), side * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts sixteenths of a degree counter-clockwise on screen, so the arc runs from 110
    // through 410, that is 50, degrees, leaving a 60-degree gap. polar at -50 with y down is that
    // arc's end, and -140 is its direction of travel there.
    p.drawArc(ring, 110 * 16, 300 * 16);
    arrowHead(p, polar(c, side * 0.34, -50), -140, side * 0.14, QColor(255, 235, 150));
    if (face == 0) {
        const double w = side * 0.16, h = side * 0.22;
        QPainterPath glass;
        // The outline crosses itself (top edge, diagonal, bottom edge and back), which gives the
        // two triangles of an hourglass.
        glass.moveTo(c + QPointF(-w, -h));
        glass.lineTo(c + QPointF(w, -h));
        glass.lineTo(c + QPointF(-w, h));
        glass.lineTo(c + QPointF(w, h));
        glass.closeSubpath();
        p.setPen(QPen(QColor(240, 240, 255), side * 0.03));
        p.setBrush(QColor(250, 215, 120, 200));
        p.drawPath(glass);
    } else {
        // Any face other than 0 shows a die with five pips.
        paintDieFace(p, QRectF(c - QPointF(side * 0.2, side * 0.2), QSizeF(side * 0.4, side * 0.4)), 5);
    }
}

void paintPicture(QPainter& p, const QRectF& r, const Picture& picture) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // picture.a and picture.b are passed on as they stand; each kind's painter reads them in its
    // own way.
    switch (picture.kind) {
    case PicKind::None: break;
    case PicKind::Icon: paintIcon(p, r, picture.a, picture.b); break;
    case PicKind::Vacated: {
        // The footprint an icon leaves behind.
        const double rad = std::min(r.width(), r.height()) * 0.28;
        // The footprint is a dotted circle drawn low in r, at 62% of its height.
        p.setPen(QPen(QColor(230, 230, 255, 160), rad * 0.12, Qt::DotLine));
        p.setBrush(QColor(255, 255, 255, 25));
        p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.62), rad, rad);
        break;
    }
    case PicKind::DieFace: paintDieFace(p, r, picture.a); break;
    case PicKind::CardFace: paintCardFace(p, r, picture.a); break;
    case PicKind::CardNumber: paintCardNumber(p, r, picture.a); break;
    case PicKind::CardBlank: paintCardBlank(p, r, picture.a); break;
    case PicKind::DejaVu: paintDejaVu(p, r, picture.a); break;
    case PicKind::Show: paintShow(p, r, picture.a); break;
    case PicKind::Intro: paintIntro(p, r, picture.a); break;
    case PicKind::Whirl: paintWhirl(p, r, picture.a); break;
    case PicKind::Beast: paintBeast(p, r, picture.a, picture.b); break;
    case PicKind::Figure: paintFigure(p, r, picture.a, picture.b); break;
    case PicKind::Weapon: paintWeapon(p, r, picture.a); break;
    }
    p.restore();
}

void paintWelcome(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A different seed from the board's gives a different star field.
    paintSky(p, r, 137);
    paintBigBang(p, QPointF(r.center().x(), r.top() + r.height() * 0.36), r.height() * 0.14);
    // The weft of spacetime: threads fanning out from the first moment.
    for (int k = 0; k < 18; ++k) {
        // 18 threads run from the big bang to the bottom edge, ending evenly spaced from the left
        // edge (k = 0) to the right edge (k = 17).
        QPainterPath thread(QPointF(r.center().x(), r.top() + r.height() * 0.36));
        const double x = r.left() + r.width() * k / 17.0;
        thread.cubicTo(QPointF(r.center().x() + (x - r.center().x()) * 0.2, r.top() + r.height() * 0.6),
                       QPointF(x, r.top() + r.height() * 0.55), QPointF(x, r.bottom()));
        p.setPen(QPen(k % 2 ? QColor(140, 220, 255, 70) : QColor(255, 190, 120, 70), r.height() * 0.004));
        p.setBrush(Qt::NoBrush);
        p.drawPath(thread);
    }
    const double w = r.width() / 7;
    // The first two icons face right (variant 1) and the others face left (variant 4).
    for (int i = 0; i < playerCount; ++i)
        paintIcon(p, QRectF(r.left() + w * (1.4 + 1.1 * i), r.bottom() - w * 1.45, w, w * 1.2), i,
                  i < 2 ? 1 : 4);
    text(p, QRectF(r.left(), r.top() + r.height() * 0.02, r.width(), r.height() * 0.12),
         QStringLiteral("STARWEFT"), r.height() * 0.09, QColor(235, 225, 255));
    text(p, QRectF(r.left(), r.top() + r.height() * 0.56, r.width(), r.height() * 0.08),
         QStringLiteral("FROM THE BIG BANG TO THE FIRST THREE MINUTES"), r.height() * 0.032,
         QColor(255, 215, 120));
    p.restore();
}

namespace {

QPixmap renderCached(const QString& key, QSize pixels, qreal dpr,
                     const std::function<void(QPainter&)>& draw) {
    // The size and the device pixel ratio are part of the key, so each size of the same picture is
    // cached and drawn on its own.
    const QString full =
        QStringLiteral("%1:%2x%3@%4").arg(key).arg(pixels.width()).arg(pixels.height()).arg(dpr);
    QPixmap pm;
    // On a miss, including after the cache has dropped an entry, the pixmap is drawn afresh.
    if (QPixmapCache::find(full, &pm)) return pm;
    // The pixmap holds pixels x dpr device pixels but is painted in logical pixels, since its
    // ratio is set.
    pm = QPixmap(pixels * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it has ended before the pixmap is stored and
        // returned.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    QPixmapCache::insert(full, pm);
    return pm;
}

} // namespace

QPixmap cachedPicture(const Picture& picture, QSize pixels, qreal dpr) {
    // An empty size gives a null pixmap and caches nothing.
    if (pixels.isEmpty()) return {};
    // The key is made of the kind, a and b, so two pictures with the same three values share one
    // pixmap.
    const QString key = QStringLiteral("pic%1.%2.%3").arg(int(picture.kind)).arg(picture.a).arg(picture.b);
    return renderCached(key, pixels, dpr, [&](QPainter& p) {
        paintPicture(p, QRectF(QPointF(0, 0), QSizeF(pixels)), picture);
    });
}

// The board is drawn afresh on each call, with no cache.
QPixmap renderBoard(QSize pixels, qreal dpr) {
    if (pixels.isEmpty()) return {};
    QPixmap pm(pixels * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRectF b = layout::board();
    // The layout rectangle is scaled separately in each direction to fill the pixmap, so a size of
    // other proportions stretches the board.
    p.scale(pixels.width() / b.width(), pixels.height() / b.height());
    p.translate(-b.topLeft());
    paintBoard(p);
    return pm;
}

QPixmap cachedOrderPicture(QSize pixels, qreal dpr) {
    if (pixels.isEmpty()) return {};
    // The picture has no values of its own, so one fixed key plus the size and ratio names it.
    return renderCached(QStringLiteral("order"), pixels, dpr,
                        [&](QPainter& p) { paintOrderPicture(p, QRectF(QPointF(0, 0), QSizeF(pixels))); });
}

} // namespace sw::ui::art
