/*
 * Computes where every part of the window sits in fixed design units and maps those places onto a
 * window of any size. The board's space centres are built once. A closed smooth curve through
 * twelve control points is measured by arc length and cut into 43 equal steps for the main loop.
 * Two bubbles of eight spaces each are then laid on half-ellipses between loop spaces, and two
 * more spaces are fixed points. The remaining functions return constant rectangles and text places
 * keyed by player row, button name or label number; namedPlaces gathers them under their window
 * names, and scaleFor, letterbox and placed map design rectangles into window pixels with one
 * uniform scale.
 */
#include "core/window_layout.h"

#include "core/board_picture.h"
#include "core/player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sw::layout {

namespace {

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator-(Point a) {
    return {-a.x, -a.y};
}
Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
Point operator*(double k, Point a) {
    return a * k;
}
Point operator/(Point a, double k) {
    return {a.x / k, a.y / k};
}
double distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The board picture's size is the engine's: the battle's beasts roam it in the same units.
constexpr double boardLeft = 60, boardTop = 60, boardWidth = boardPictureWidth,
                 boardHeight = boardPictureHeight;
constexpr int mainSpaces = 43;

// Catmull-Rom segment from p1 at t = 0 to p2 at t = 1, shaped by the neighbours p0 and p3, so the
// curve passes through every control point.
Point catmullRom(Point p0, Point p1, Point p2, Point p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 *
           (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

// A closed smooth curve through the points, sampled finely.
std::vector<Point> closedCurve(const std::vector<Point>& p, int samplesPerSegment) {
    // Each point k starts a segment to point k + 1, with indices taken modulo n so the last
    // segment closes back to the first point. n points give n * samplesPerSegment samples, and
    // each segment's end is left to the next segment's first sample.
    std::vector<Point> out;
    const std::size_t n = p.size();
    for (std::size_t k = 0; k < n; ++k)
        for (int j = 0; j < samplesPerSegment; ++j)
            out.push_back(catmullRom(p[(k + n - 1) % n], p[k], p[(k + 1) % n], p[(k + 2) % n],
                                     static_cast<double>(j) / samplesPerSegment));
    return out;
}

struct Geometry {
    // Indexed by space number.
    std::array<Point, spaceCount> centre{};
};

// The loop runs clockwise round the board: the First Three Minutes at the top, down the right side
// past the first bubble, back along the bottom and up the left side past the second bubble.
const std::vector<Point>& loopControls() {
    static const std::vector<Point> c = [] {
        // The control points are written relative to the board and shifted by its top-left corner.
        const std::vector<Point> local{{1500, 600},  {3600, 520},  {5600, 600},  {6050, 1400},
                                       {6120, 3850}, {6050, 6300}, {5600, 7150}, {3600, 7230},
                                       {1600, 7150}, {1150, 6300}, {1080, 3850}, {1150, 1400}};
        std::vector<Point> out;
        for (const auto& p : local) out.push_back(p + Point{boardLeft, boardTop});
        return out;
    }();
    return c;
}

// Eight spaces round a bubble: `a` and `b` are the curved spaces on the loop, `inward` the three
// that lead towards the worm hole from a to b, `outward` the three on the far side from b to a.
void placeBubble(Geometry& g, int a, int b, std::array<int, 3> inward, std::array<int, 3> outward) {
    // u runs from a to b, and n is perpendicular to it.
    const Point pa = g.centre[static_cast<std::size_t>(a)], pb = g.centre[static_cast<std::size_t>(b)];
    const Point mid = (pa + pb) / 2;
    const Point u = (pb - pa) / distance(pa, pb);
    Point n{-u.y, u.x};
    const Point toCentre = Point{boardLeft + boardWidth / 2, boardTop + boardHeight / 2} - mid;
    // A negative dot product means n points away from the board's middle, so it is flipped; the
    // inward arc then always bulges toward the centre.
    if (n.x * toCentre.x + n.y * toCentre.y < 0) n = -n;
    const double along = distance(pa, pb) / 2, across = 640;
    auto onRim = [&](double degrees) {
        const double r = degrees * std::numbers::pi / 180;
        // An ellipse around mid with half-axes along (half the a-b gap) on u and 640 on n. 0
        // degrees gives mid - along * u = pa, 180 gives pb, angles below 180 lie on the centre
        // side and angles above lie on the far side.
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
        // at[i] is the arc length up to sample i. It has pts.size() + 1 entries, the last
        // including the closing segment, so at.back() is the whole loop's length.
        std::vector<double> at{0};
        for (std::size_t i = 1; i <= pts.size(); ++i)
            at.push_back(at.back() + distance(pts[i - 1], pts[i % pts.size()]));
        const double total = at.back(), step = total / mainSpaces;
        // Space 13 sits a little above the middle of the right side, on the fifth control point.
        const double start = at[4 * 200] - 12.5 * step;
        auto pointAt = [&](double s) {
            // Wrapping into 0..total lets a negative start find its place. The search finds the
            // segment that holds s and interpolates within it; the 1e-9 floor keeps a zero-length
            // segment from dividing by zero.
            s = std::fmod(s + total, total);
            std::size_t i = 0;
            while (i + 1 < at.size() && at[i + 1] < s) ++i;
            const double f = (s - at[i]) / std::max(1e-9, at[i + 1] - at[i]);
            return pts[i] + (pts[(i + 1) % pts.size()] - pts[i]) * f;
        };
        for (int k = 1; k <= mainSpaces; ++k)
            g.centre[static_cast<std::size_t>(k)] = pointAt(start + (k - 1) * step);
        // The first bubble spans loop spaces 12 and 14 and the second spans 31 and 33, filling
        // spaces 44..49 and 51..56.
        placeBubble(g, 12, 14, {44, 45, 46}, {47, 48, 49});
        placeBubble(g, 31, 33, {51, 52, 53}, {54, 55, 56});
        const Point gateA = g.centre[45], gateB = g.centre[52];
        // Space 50 sits midway between the two bubbles' innermost spaces, the 90-degree points of
        // their inward arcs.
        g.centre[50] = (gateA + gateB) / 2;
        g.centre[0] = Point{boardLeft + 3700, boardTop + 1850};
        return g;
    }();
    return geo;
}

// Row i of the side column starts at 1330 + 1080 * i; row 2, for example, starts at 3490.
constexpr double columnLeft = 7380, columnWidth = 2925;
constexpr double rowTop = 1330, rowHeight = 1080;
double rowOf(int i) {
    return rowTop + rowHeight * i;
}

// Every button writes its caption in the same size.
constexpr int buttonPoints = 8;

} // namespace

Rect board() {
    return {boardLeft, boardTop, boardWidth, boardHeight};
}

Point spaceCentre(int s) {
    // A number out of range falls back to space 0 instead of reading outside the array.
    if (s < 0 || s >= spaceCount) s = 0;
    return geometry().centre[static_cast<std::size_t>(s)];
}

double markRadius(int s) {
    if (s == 0) return 520;
    if (s == 50) return 330;
    if (s >= 1 && s <= 3) return 225;
    return 200;
}

Rect spaceRect(int s) {
    // Every overlay is as wide as space 20; the heights grow along the first half of the loop and
    // shrink along the second.
    constexpr double width = 520;
    double height = 560;
    // For example, space 10 is 550 high, spaces 20..25 keep 560, space 30 is 575 and space 43 is
    // 510. Space 0 is 500 high before the enlargement below, 750 after it.
    if (s >= 0 && s <= 19) height = 500 + 5 * s;
    if (s >= 26 && s <= 43) height = 725 - 5 * s;
    const Point c = spaceCentre(s);
    // The Big Bang's overlay is half as large again, around its centre.
    if (s == 0) return {c.x - width * 0.75, c.y - height * 0.75, width * 1.5, height * 1.5};
    // The box reaches 62% of its height above the centre, so the centre sits below the box's
    // middle.
    return {c.x - width / 2, c.y - height * 0.62, width, height};
}

std::vector<Point> mainLoop() {
    std::vector<Point> through;
    // The curve goes through the space centres, not through the control points, so the drawn path
    // meets every space exactly.
    for (int s = 1; s <= mainSpaces; ++s) through.push_back(spaceCentre(s));
    return closedCurve(through, 24);
}

std::vector<Point> bubbleRim(int bubble) {
    // The rim order is a, the inward three, b, then the outward three: the angle order used by
    // placeBubble, so the closed curve runs round the ellipse without crossing itself. Bubble 0
    // takes the first list; any other number takes the second.
    const std::array<int, 8> a{12, 44, 45, 46, 14, 47, 48, 49};
    const std::array<int, 8> b{31, 51, 52, 53, 33, 54, 55, 56};
    std::vector<Point> through;
    for (int s : bubble == 0 ? a : b) through.push_back(spaceCentre(s));
    return closedCurve(through, 24);
}

Rect playersArea() {
    // The area starts 270 above row 0 to hold the heading, then covers four rows plus 40: 270 +
    // 4320 + 40 = 4630 high.
    return {columnLeft, 1060, columnWidth, rowTop - 1060 + rowHeight * 4 + 40};
}
Rect icon(int i) {
    return {columnLeft + 70, rowOf(i) + 70, 740, 888};
}
TextPlace iconName(int i) {
    return {{columnLeft + 1060, rowOf(i) + 40, 1840, 300}, 8, false, false};
}
Rect faceCard(int i) {
    return {columnLeft + 1060, rowOf(i) + 370, 500, 660};
}
Rect numberStack(int i) {
    return {columnLeft + 1620, rowOf(i) + 370, 500, 660};
}
TextPlace cardCount(int i) {
    return {{columnLeft + 2170, rowOf(i) + 400, 700, 290}, 8, false, true};
}
TextPlace cardPoints(int i) {
    return {{columnLeft + 2170, rowOf(i) + 720, 700, 290}, 8, false, true};
}
// The three squares stack 250 apart: power 0 at the row top + 170, power 2 at + 670.
Rect powerSquare(int power, int i) {
    return {columnLeft + 840, rowOf(i) + 170 + 250.0 * power, 170, 170};
}
Rect cardArea() {
    return {columnLeft, 5750, columnWidth, 1480};
}
Rect deckCard() {
    return {columnLeft + 80, 5820, 560, 760};
}
Rect discardStack() {
    return {columnLeft + 700, 5820, 560, 760};
}
TextPlace pileCount(int k) {
    // Count 0 sits under the deck card; any other k sits under the discard stack, at the same x as
    // that stack.
    return {{columnLeft + (k == 0 ? 80 : 700), 6600, 560, 240}, 8, false, true};
}
Rect advanceImage() {
    return {columnLeft + 2420, 6850, 440, 360};
}
TextPlace button(std::string_view n) {
    const double x = columnLeft + 1330, w = columnWidth - 1330 - 70;
    // Three rows of buttons beside the piles, and ADVANCE PLAYER under them all, clear of SELECT
    // CARD, which shows with it.
    Rect r;
    // The two deck buttons share w (2925 - 1330 - 70 = 1525) with a 60-unit gap, so each is 732.5
    // wide.
    if (n == "deck0") r = {x, 5800, w / 2 - 30, 300};
    if (n == "deck1") r = {x + w / 2 + 30, 5800, w / 2 - 30, 300};
    if (n == "shuffle") r = {x, 6140, w, 300};
    if (n == "Command4") r = {x, 6480, w, 300};
    if (n == "nxt") r = {columnLeft + 80, 6880, 2280, 300};
    if (n == "Command1") r = {7760, 10010, 2545, 400};
    return {r, buttonPoints, false, true};
}
Rect die() {
    return {columnLeft + 60, 160, 820, 820};
}
Rect orderPicture() {
    return {columnLeft + 2000, 120, 920, 880};
}
Rect statusArea() {
    return {60, 7860, 10245, 2600};
}
Rect angelDie() {
    // The angel die sits in the board's bottom-left corner and the deja vu in its bottom-right,
    // each 260 in from both edges.
    return {boardLeft + 260, boardTop + boardHeight - 260 - 640, 640, 640};
}
Rect dejaVu() {
    return {boardLeft + boardWidth - 260 - 760, boardTop + boardHeight - 260 - 760, 760, 760};
}
Rect guruEditor() {
    return {boardLeft + 900, boardTop + 2000, 5400, 3500};
}
TextPlace guruEditorPart(std::string_view n) {
    // Every part is placed relative to the editor frame; any name not matched gets the caption
    // strip at the top.
    const Rect f = guruEditor();
    // The box being written takes 12 pixels at the design size.
    if (n == "Text1") return {{f.left + 200, f.top + 450, f.width - 400, 1350}, 9, false, false};
    if (n == "Text2") return {{f.left + 200, f.top + 1900, f.width - 400, 900}, 8, true, false};
    if (n == "Command2") return {{f.left + 600, f.bottom() - 560, 1800, 380}, buttonPoints, false, true};
    if (n == "Command3") return {{f.right() - 2400, f.bottom() - 560, 1800, 380}, buttonPoints, false, true};
    return {{f.left + 200, f.top + 80, f.width - 400, 320}, 10, false, true}; // the caption
}
TextPlace connectionLabel(int k) {
    const Rect area = playersArea();
    // Place 0 is at the left end of the players area's top edge; any other k is at its right end.
    return {{k == 0 ? area.left : area.right() - 700, area.top + 10, 700, 250}, 7, false, true};
}

Rect deadUniverse() {
    return {boardLeft + 2200, boardTop + 2750, 2800, 2300};
}

std::optional<TextPlace> label(int n) {
    // Labels are placed in rows of the status area at 7880, 8400, 8840, 9240, 9640 and 10040, and
    // W is that area's width. A number not listed gives nothing, and namedPlaces relies on this to
    // skip unused numbers while it loops over 1..31.
    constexpr double L = 60, W = 10245;
    switch (n) {
    // Beside the die.
    case 6: return TextPlace{{columnLeft + 940, 200, 1020, 330}, 9, true, true};
    case 5: return TextPlace{{columnLeft + 940, 560, 1020, 460}, 6, false, true};
    // The players' heading, and the fixed hints under the card area.
    case 2: return TextPlace{{columnLeft + 700, 1070, columnWidth - 1400, 250}, 10, false, true};
    case 7: return TextPlace{{columnLeft, 7250, columnWidth, 270}, 6, false, true};
    case 3: return TextPlace{{columnLeft, 7520, columnWidth, 300}, 6, false, true};
    // The status area under the board.
    case 4: return TextPlace{{L, 7880, 5400, 460}, 13, true, true};
    case 1: return TextPlace{{L + 5500, 7880, W - 5500, 460}, 13, false, true};
    case 8: return TextPlace{{L, 8400, 5400, 380}, 10, true, true};
    case 25: return TextPlace{{L + 5500, 8400, 1500, 380}, 10, true, true};
    case 26: return TextPlace{{L + 7060, 8400, 1500, 380}, 10, true, true};
    case 27: return TextPlace{{L + 8620, 8400, W - 8620, 380}, 7, false, true};
    case 11: return TextPlace{{L, 8840, 1300, 340}, 9, false, true};
    case 12: return TextPlace{{L + 1350, 8840, 1300, 340}, 9, false, true};
    case 13: return TextPlace{{L + 2700, 8840, 1500, 340}, 9, false, true};
    case 23: return TextPlace{{L + 4250, 8840, 1300, 340}, 9, false, true};
    case 9: return TextPlace{{L + 5600, 8840, 600, 340}, 9, false, true};
    case 10: return TextPlace{{L + 6250, 8840, 600, 340}, 9, false, true};
    case 14: return TextPlace{{L + 6900, 8840, 1600, 340}, 10, true, true};
    case 15: return TextPlace{{L + 8550, 8840, W - 8550, 340}, 10, true, true};
    case 16: return TextPlace{{L, 9240, 2000, 340}, 8, false, true};
    case 17: return TextPlace{{L + 2050, 9240, 2000, 340}, 8, false, true};
    case 18: return TextPlace{{L + 4100, 9240, 2000, 340}, 8, false, true};
    case 19: return TextPlace{{L + 6150, 9240, 2000, 340}, 8, true, true};
    case 20: return TextPlace{{L + 8200, 9240, W - 8200, 340}, 8, true, true};
    case 28: return TextPlace{{L, 9640, 5000, 340}, 8, false, true};
    case 29: return TextPlace{{L + 5100, 9640, W - 5100, 340}, 8, true, true};
    case 31: return TextPlace{{L, 10040, 7600, 340}, 8, false, true};
    // The dead universe is announced over the middle of the board.
    case 24: return TextPlace{{boardLeft + 2350, boardTop + 2900, 2500, 1900}, 14, true, true};
    default: return std::nullopt;
    }
}

const std::vector<NamedPlace>& namedPlaces() {
    // Built once. Rows are named with an index, as in "Image1[2]". Text places carry their point
    // size, while pictures carry 0.
    static const std::vector<NamedPlace> places = [] {
        std::vector<NamedPlace> out;
        auto picture = [&](std::string name, const Rect& r) { out.push_back({std::move(name), r, 0}); };
        auto text = [&](std::string name, const TextPlace& t) {
            out.push_back({std::move(name), t.rect, t.points});
        };
        auto at = [](const char* row, int i) { return std::string(row) + "[" + std::to_string(i) + "]"; };
        picture("Picture1", board());
        for (int s = 0; s < spaceCount; ++s) picture(at("space", s), spaceRect(s));
        for (int i = 0; i < playerCount; ++i) {
            picture(at("Image1", i), icon(i));
            picture(at("Image5", i), faceCard(i));
            picture(at("Image12", i), numberStack(i));
            text(at("Label21", i), cardCount(i));
            text(at("Label22", i), cardPoints(i));
            picture(at("Picture2", i), powerSquare(0, i));
            picture(at("Picture3", i), powerSquare(1, i));
            picture(at("Picture4", i), powerSquare(2, i));
        }
        picture("Image2", die());
        picture("Image17", orderPicture());
        picture("Image6", deckCard());
        picture("Image13", discardStack());
        for (int k = 0; k < 2; ++k) text(at("Label30", k), pileCount(k));
        picture("Image9", advanceImage());
        text("deck[0]", button("deck0"));
        text("deck[1]", button("deck1"));
        for (const char* b : {"shuffle", "Command4", "nxt", "Command1"}) text(b, button(b));
        for (int n = 1; n <= 31; ++n)
            if (const auto l = label(n)) text("Label" + std::to_string(n), *l);
        picture("Shape1", deadUniverse());
        picture("Image4", angelDie());
        picture("Image28", dejaVu());
        // The frame takes the whole editor rectangle but the caption's point size.
        text("Frame1", {guruEditor(), guruEditorPart("caption").points});
        for (const char* part : {"Text1", "Text2", "Command2", "Command3"}) text(part, guruEditorPart(part));
        text("lblConnected", connectionLabel(0));
        text("lblhosting", connectionLabel(1));
        return out;
    }();
    return places;
}

Scale scaleFor(double width, double height) {
    // One factor serves both axes, the smaller of the two ratios, so the design fits without
    // stretching. A window twice the design's width but the same height gets k = 1.
    const double k = std::min(width / designWidth, height / designHeight);
    return {k, k};
}

Point letterbox(double width, double height) {
    const Scale s = scaleFor(width, height);
    // The unused width or height is split evenly on both sides. In the window above, half a design
    // width of margin goes on each side.
    return {(width - designWidth * s.x) / 2, (height - designHeight * s.y) / 2};
}

Rect scaled(const Rect& design, Scale s) {
    return {design.left * s.x, design.top * s.y, design.width * s.x, design.height * s.y};
}

Rect placed(const Rect& design, double width, double height) {
    const Rect r = scaled(design, scaleFor(width, height));
    const Point at = letterbox(width, height);
    return {r.left + at.x, r.top + at.y, r.width, r.height};
}

double scaledPoints(int points, Scale s) {
    return points * s.font() * twipsPerPixel;
}

// Rounded and held at 1 or more, so text never vanishes in a tiny window.
int fontPixels(int points, Scale s) {
    // A point is 20 twips.
    return std::max(1, static_cast<int>(std::lround(points * twipsPerPoint * s.font())));
}

} // namespace sw::layout
