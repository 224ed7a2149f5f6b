#include "ui/board_layout.h"

#include "core/board_picture.h"
#include "core/player.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace sw::ui::layout {

namespace {

// The board picture's size is the engine's: the battle's beasts roam it in the same units.
constexpr double boardLeft = 60, boardTop = 60, boardWidth = boardPictureWidth,
                 boardHeight = boardPictureHeight;
constexpr int mainSpaces = 43;

QPointF catmullRom(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 *
           (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

// A closed smooth curve through the points, sampled finely.
std::vector<QPointF> closedCurve(const std::vector<QPointF>& p, int samplesPerSegment) {
    std::vector<QPointF> out;
    const std::size_t n = p.size();
    for (std::size_t k = 0; k < n; ++k)
        for (int j = 0; j < samplesPerSegment; ++j)
            out.push_back(catmullRom(p[(k + n - 1) % n], p[k], p[(k + 1) % n], p[(k + 2) % n],
                                     static_cast<double>(j) / samplesPerSegment));
    return out;
}

QPainterPath smoothClosedPath(const std::vector<QPointF>& through) {
    const auto pts = closedCurve(through, 24);
    QPainterPath path(pts.front());
    for (std::size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
    path.closeSubpath();
    return path;
}

struct Geometry {
    std::array<QPointF, spaceCount> centre{};
};

// The loop runs clockwise round the board: the First Three Minutes at the top, down the right side
// past the first bubble, back along the bottom and up the left side past the second bubble.
const std::vector<QPointF>& loopControls() {
    static const std::vector<QPointF> c = [] {
        const std::vector<QPointF> local{{1500, 600},  {3600, 520},  {5600, 600},  {6050, 1400},
                                         {6120, 3850}, {6050, 6300}, {5600, 7150}, {3600, 7230},
                                         {1600, 7150}, {1150, 6300}, {1080, 3850}, {1150, 1400}};
        std::vector<QPointF> out;
        for (const auto& p : local) out.push_back(p + QPointF(boardLeft, boardTop));
        return out;
    }();
    return c;
}

// Eight spaces round a bubble: `a` and `b` are the curved spaces on the loop, `inward` the three
// that lead towards the worm hole from a to b, `outward` the three on the far side from b to a.
void placeBubble(Geometry& g, int a, int b, std::array<int, 3> inward, std::array<int, 3> outward) {
    const QPointF pa = g.centre[static_cast<std::size_t>(a)], pb = g.centre[static_cast<std::size_t>(b)];
    const QPointF mid = (pa + pb) / 2;
    const QPointF u = (pb - pa) / QLineF(pa, pb).length();
    QPointF n(-u.y(), u.x());
    const QPointF toCentre = QPointF(boardLeft + boardWidth / 2, boardTop + boardHeight / 2) - mid;
    if (n.x() * toCentre.x() + n.y() * toCentre.y() < 0) n = -n;
    const double along = QLineF(pa, pb).length() / 2, across = 640;
    auto onRim = [&](double degrees) {
        const double r = degrees * M_PI / 180;
        return mid + u * (along * -std::cos(r)) + n * (across * std::sin(r));
    };
    // a sits at 0 degrees, b at 180; the inward arc runs through 45, 90, 135 and the outward back
    // through 225, 270, 315.
    for (std::size_t k = 0; k < 3; ++k) {
        g.centre[static_cast<std::size_t>(inward[k])] = onRim(45.0 * static_cast<double>(k + 1));
        g.centre[static_cast<std::size_t>(outward[k])] = onRim(225.0 + 45.0 * static_cast<double>(k));
    }
}

const Geometry& geometry() {
    static const Geometry geo = [] {
        Geometry g;
        const auto pts = closedCurve(loopControls(), 200);
        std::vector<double> at{0};
        for (std::size_t i = 1; i <= pts.size(); ++i)
            at.push_back(at.back() + QLineF(pts[i - 1], pts[i % pts.size()]).length());
        const double total = at.back(), step = total / mainSpaces;
        // Space 13 sits a little above the middle of the right side, on the fifth control point.
        const double start = at[4 * 200] - 12.5 * step;
        auto pointAt = [&](double s) {
            s = std::fmod(s + total, total);
            std::size_t i = 0;
            while (i + 1 < at.size() && at[i + 1] < s) ++i;
            const double f = (s - at[i]) / std::max(1e-9, at[i + 1] - at[i]);
            return pts[i] + (pts[(i + 1) % pts.size()] - pts[i]) * f;
        };
        for (int k = 1; k <= mainSpaces; ++k)
            g.centre[static_cast<std::size_t>(k)] = pointAt(start + (k - 1) * step);
        placeBubble(g, 12, 14, {44, 45, 46}, {47, 48, 49});
        placeBubble(g, 31, 33, {51, 52, 53}, {54, 55, 56});
        const QPointF gateA = g.centre[45], gateB = g.centre[52];
        g.centre[50] = (gateA + gateB) / 2;
        g.centre[0] = QPointF(boardLeft + 3700, boardTop + 1850);
        return g;
    }();
    return geo;
}

} // namespace

QRectF board() {
    return {boardLeft, boardTop, boardWidth, boardHeight};
}

QPointF spaceCentre(int s) {
    if (s < 0 || s >= spaceCount) s = 0;
    return geometry().centre[static_cast<std::size_t>(s)];
}

double markRadius(int s) {
    if (s == 0) return 520;
    if (s == 50) return 330;
    if (s >= 1 && s <= 3) return 225;
    return 200;
}

QRectF spaceRect(int s) {
    // Every overlay is as wide as space 20; the heights grow along the first half of the loop and
    // shrink along the second.
    constexpr double width = 520;
    double height = 560;
    if (s >= 0 && s <= 19) height = 500 + 5 * s;
    if (s >= 26 && s <= 43) height = 725 - 5 * s;
    if (s == 0)
        return QRectF(spaceCentre(0) - QPointF(width * 0.75, height * 0.75), QSizeF(width, height) * 1.5);
    const QPointF c = spaceCentre(s);
    return {c.x() - width / 2, c.y() - height * 0.62, width, height};
}

QPainterPath mainLoop() {
    std::vector<QPointF> through;
    for (int s = 1; s <= mainSpaces; ++s) through.push_back(spaceCentre(s));
    return smoothClosedPath(through);
}

QPainterPath bubbleRim(int bubble) {
    const std::array<int, 8> a{12, 44, 45, 46, 14, 47, 48, 49};
    const std::array<int, 8> b{31, 51, 52, 53, 33, 54, 55, 56};
    std::vector<QPointF> through;
    for (int s : bubble == 0 ? a : b) through.push_back(spaceCentre(s));
    return smoothClosedPath(through);
}

namespace {
constexpr double columnLeft = 7380, columnWidth = 2925;
constexpr double rowTop = 1330, rowHeight = 1080;
double rowOf(int i) {
    return rowTop + rowHeight * i;
}
} // namespace

QRectF playersArea() {
    return {columnLeft, 1060, columnWidth, rowTop - 1060 + rowHeight * 4 + 40};
}
QRectF icon(int i) {
    return {columnLeft + 70, rowOf(i) + 70, 740, 888};
}
QRectF iconName(int i) {
    return {columnLeft + 1060, rowOf(i) + 40, 1840, 300};
}
QRectF faceCard(int i) {
    return {columnLeft + 1060, rowOf(i) + 370, 500, 660};
}
QRectF numberStack(int i) {
    return {columnLeft + 1620, rowOf(i) + 370, 500, 660};
}
QRectF cardCount(int i) {
    return {columnLeft + 2170, rowOf(i) + 400, 700, 290};
}
QRectF cardPoints(int i) {
    return {columnLeft + 2170, rowOf(i) + 720, 700, 290};
}
QRectF powerSquare(int power, int i) {
    return {columnLeft + 840, rowOf(i) + 170 + 250.0 * power, 170, 170};
}
QRectF cardArea() {
    return {columnLeft, 5750, columnWidth, 1480};
}
QRectF deckCard() {
    return {columnLeft + 80, 5820, 560, 760};
}
QRectF discardStack() {
    return {columnLeft + 700, 5820, 560, 760};
}
QRectF pileCount(int k) {
    return {columnLeft + (k == 0 ? 80 : 700), 6600, 560, 240};
}
QRectF advanceImage() {
    return {columnLeft + 2420, 6850, 440, 360};
}
QRectF button(const char* name) {
    const std::string_view n(name);
    const double x = columnLeft + 1330, w = columnWidth - 1330 - 70;
    // Three rows of buttons beside the piles, and ADVANCE PLAYER under them all, clear of SELECT
    // CARD, which shows with it.
    if (n == "deck0") return {x, 5800, w / 2 - 30, 300};
    if (n == "deck1") return {x + w / 2 + 30, 5800, w / 2 - 30, 300};
    if (n == "shuffle") return {x, 6140, w, 300};
    if (n == "Command4") return {x, 6480, w, 300};
    if (n == "nxt") return {columnLeft + 80, 6880, 2280, 300};
    if (n == "Command1") return {7760, 10010, 2545, 400};
    return {};
}
QRectF die() {
    return {columnLeft + 60, 160, 820, 820};
}
QRectF orderPicture() {
    return {columnLeft + 2000, 120, 920, 880};
}
QRectF statusArea() {
    return {60, 7860, 10245, 2600};
}
QRectF angelDie() {
    return {boardLeft + 260, boardTop + boardHeight - 260 - 640, 640, 640};
}
QRectF dejaVu() {
    return {boardLeft + boardWidth - 260 - 760, boardTop + boardHeight - 260 - 760, 760, 760};
}
QRectF guruEditor() {
    return {boardLeft + 900, boardTop + 2000, 5400, 3500};
}
QRectF guruEditorPart(const char* name) {
    const QRectF f = guruEditor();
    const std::string_view n(name);
    if (n == "Text1") return {f.left() + 200, f.top() + 450, f.width() - 400, 1350};
    if (n == "Text2") return {f.left() + 200, f.top() + 1900, f.width() - 400, 900};
    if (n == "Command2") return {f.left() + 600, f.bottom() - 560, 1800, 380};
    if (n == "Command3") return {f.right() - 2400, f.bottom() - 560, 1800, 380};
    return {f.left() + 200, f.top() + 80, f.width() - 400, 320}; // the caption
}

QRectF deadUniverse() {
    return {boardLeft + 2200, boardTop + 2750, 2800, 2300};
}

Scale scaleFor(QSizeF window) {
    // One scale for both axes, the smaller of the two: circles stay round and texts keep their
    // shape in a window of any proportions, and the board is centred in the room left over.
    const double k = std::min(window.width() / designWidth, window.height() / designHeight);
    return {k, k};
}

QRectF scaled(const QRectF& design, Scale s) {
    return {design.left() * s.x, design.top() * s.y, design.width() * s.x, design.height() * s.y};
}

std::optional<LabelPlace> label(int n) {
    constexpr double L = 60, W = 10245;
    switch (n) {
    // Beside the die.
    case 6: return LabelPlace{{columnLeft + 940, 200, 1020, 330}, 9, true, true};
    case 5: return LabelPlace{{columnLeft + 940, 560, 1020, 460}, 6, false, true};
    // The players' heading, and the fixed hints under the card area.
    case 2: return LabelPlace{{columnLeft + 700, 1070, columnWidth - 1400, 250}, 10, false, true};
    case 7: return LabelPlace{{columnLeft, 7250, columnWidth, 270}, 6, false, true};
    case 3: return LabelPlace{{columnLeft, 7520, columnWidth, 300}, 6, false, true};
    // The status area under the board.
    case 4: return LabelPlace{{L, 7880, 5400, 460}, 13, true, true};
    case 1: return LabelPlace{{L + 5500, 7880, W - 5500, 460}, 13, false, true};
    case 8: return LabelPlace{{L, 8400, 5400, 380}, 10, true, true};
    case 25: return LabelPlace{{L + 5500, 8400, 1500, 380}, 10, true, true};
    case 26: return LabelPlace{{L + 7060, 8400, 1500, 380}, 10, true, true};
    case 27: return LabelPlace{{L + 8620, 8400, W - 8620, 380}, 7, false, true};
    case 11: return LabelPlace{{L, 8840, 1300, 340}, 9, false, true};
    case 12: return LabelPlace{{L + 1350, 8840, 1300, 340}, 9, false, true};
    case 13: return LabelPlace{{L + 2700, 8840, 1500, 340}, 9, false, true};
    case 23: return LabelPlace{{L + 4250, 8840, 1300, 340}, 9, false, true};
    case 9: return LabelPlace{{L + 5600, 8840, 600, 340}, 9, false, true};
    case 10: return LabelPlace{{L + 6250, 8840, 600, 340}, 9, false, true};
    case 14: return LabelPlace{{L + 6900, 8840, 1600, 340}, 10, true, true};
    case 15: return LabelPlace{{L + 8550, 8840, W - 8550, 340}, 10, true, true};
    case 16: return LabelPlace{{L, 9240, 2000, 340}, 8, false, true};
    case 17: return LabelPlace{{L + 2050, 9240, 2000, 340}, 8, false, true};
    case 18: return LabelPlace{{L + 4100, 9240, 2000, 340}, 8, false, true};
    case 19: return LabelPlace{{L + 6150, 9240, 2000, 340}, 8, true, true};
    case 20: return LabelPlace{{L + 8200, 9240, W - 8200, 340}, 8, true, true};
    case 28: return LabelPlace{{L, 9640, 5000, 340}, 8, false, true};
    case 29: return LabelPlace{{L + 5100, 9640, W - 5100, 340}, 8, true, true};
    case 31: return LabelPlace{{L, 10040, 7600, 340}, 8, false, true};
    // The dead universe is announced over the middle of the board.
    case 24: return LabelPlace{{boardLeft + 2350, boardTop + 2900, 2500, 1900}, 14, true, true};
    default: return std::nullopt;
    }
}

} // namespace sw::ui::layout
