/*
 * Holds the board's fixed layout and the arithmetic of moving on it: which spaces are orange,
 * green or of each kind, each space's picture variant, hover hint and display height, the travel
 * rule, and the arrow paths of the curved spaces, bubbles and worm hole. The arrow paths are
 * written as absolute targets in pathTargets and turned into per-space offset rows once, on the
 * first call to tables(). usesPathTable, pathRow, pathTarget and arrowPath all read those rows.
 * Apart from that table and the kind lists read back from Game, every function here is a lookup on
 * its arguments alone.
 */
#include "core/board.h"

#include "core/game.h"
#include "core/queries.h"

#include <algorithm>
#include <cstdlib>

namespace sw {

namespace {

constexpr std::array<int, 7> orange{3, 8, 13, 18, 27, 32, 37};
constexpr std::array<int, 9> green{1, 5, 6, 20, 23, 24, 26, 39, 41};

// Indexed by space number, each entry is the Icon picture variant of an icon standing there;
// pictureVariant reads it and movingVariant turns it round.
constexpr std::array<std::int8_t, spaceCount> variants{
    2, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, //  0..19
    3, 3, 3, 3, 3, 3, 3, 4, 4, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 5, // 20..39
    5, 0, 0, 0, 4, 4, 1, 0, 2, 1, 0, 3, 1, 4, 0, 5, 4};         // 40..56

constexpr const char* SF = "STRONG FORCE: Must Roll 3 or 6 to move!";
constexpr const char* WF = "WEAK FORCE: Must move back the difference of top# and bottom#";
constexpr const char* CS = "CURVED SPACE: Must follow path of arrows!";
constexpr const char* AP =
    "ANTHROPIC PRINCIPLE: You may move forward or backward, but may not enter first 3 min.!";
constexpr const char* IG = "INTERGALACTIC SPACE: Miss the # of turn shown on die!";
constexpr const char* EMF = "EMF: Multiplies top # times bottom # of die";
constexpr const char* HD2 =
    "HIDDEN DIMENSION: May skip 10 turns until you roll desired # To skip turn click die again!";

// There is one hint per space by number, and an empty string means no hint, the same as spaceHint
// gives off the board. Spaces under the same rule share the strings above.
constexpr std::array<const char*, spaceCount> hints{
    "Big bang: Must roll #>3 to leave!",
    "FIRST MINUTE",
    "SECOND MINUTE",
    "THIRD MINUTE",
    EMF,
    "",
    "",
    SF,
    "",
    WF,
    "HIDDEN DIMENSION: May skip 10 turns until you roll desired #.  To skip turn click die again!",
    "BLACK HOLE: Stuck here until you roll same # that stuck you here!  Below is a white hole land "
    "there and bounce back!",
    CS,
    "",
    CS,
    "",
    HD2,
    WF,
    "",
    SF,
    "",
    AP,
    IG,
    "",
    "",
    WF,
    "",
    "",
    SF,
    HD2,
    "",
    CS,
    "",
    CS,
    "BLACK HOLE: Stuck here until you roll same # that stuck you here! Below is a white hole land "
    "there and bounce back!",
    "HIDDEN DIMENSION: May skip 10 turns until you roll desired #. To skip turn click die again!",
    SF,
    "",
    WF,
    "",
    AP,
    "",
    EMF,
    IG,
    "",
    "",
    "",
    "",
    "",
    "",
    "WORM HOLE: Miss the # of turn shown on die!",
    "",
    "",
    "",
    "",
    "",
    ""};

// Targets of the arrow paths for d = 1..6, right button first, then left.
struct PathTargets {
    // Each departure space appears once in pathTargets, since tables() indexes the rows by it.
    int from;
    std::array<int, 6> right;
    // The d that lands this path on 34, stored as the trap number: 50's right path reaches 34 on a
    // 4 and stores 4.
    int rightBlackHole;
    std::array<int, 6> left;
    int leftBlackHole;
};
constexpr std::array<PathTargets, 17> pathTargets{{
    {12, {44, 45, 46, 14, 15, 16}, 0, {49, 48, 47, 14, 15, 16}, 0},
    {14, {46, 45, 44, 12, 49, 48}, 0, {47, 48, 49, 12, 44, 45}, 0},
    {31, {56, 55, 54, 33, 34, 35}, 5, {51, 52, 53, 33, 34, 35}, 5},
    {33, {54, 55, 56, 31, 51, 52}, 0, {53, 52, 51, 31, 56, 55}, 0},
    {44, {45, 46, 14, 15, 16, 17}, 0, {12, 49, 48, 47, 14, 15}, 0},
    {45, {50, 52, 53, 33, 34, 35}, 5, {50, 52, 53, 33, 34, 35}, 5},
    {46, {45, 44, 12, 49, 48, 47}, 0, {14, 15, 16, 17, 18, 19}, 0},
    {47, {14, 15, 16, 17, 18, 19}, 0, {48, 49, 12, 44, 45, 46}, 0},
    {48, {49, 12, 44, 45, 46, 14}, 0, {47, 14, 15, 16, 17, 18}, 0},
    {49, {12, 44, 45, 46, 14, 15}, 0, {48, 47, 14, 15, 16, 17}, 0},
    {50, {52, 53, 33, 34, 35, 36}, 4, {45, 46, 14, 15, 16, 17}, 0},
    {51, {31, 56, 55, 54, 33, 34}, 6, {52, 53, 33, 34, 35, 36}, 4},
    {52, {50, 45, 46, 14, 15, 16}, 0, {50, 45, 46, 14, 15, 16}, 0},
    {53, {33, 34, 35, 36, 37, 38}, 2, {52, 51, 31, 56, 55, 54}, 0},
    {54, {55, 56, 31, 51, 52, 53}, 0, {33, 34, 35, 36, 37, 38}, 2},
    {55, {56, 31, 51, 52, 53, 33}, 0, {54, 33, 34, 35, 36, 37}, 3},
    // 56 reaches 34 on both paths with no number of its own: the die value that took it there counts.
    {56, {55, 54, 33, 34, 35, 36}, 0, {31, 51, 52, 53, 33, 34}, 0},
}};

// The stored form: offsets from the departure space.
struct PathTables {
    std::array<PathRow, spaceCount> right{};
    std::array<PathRow, spaceCount> left{};
    // Marks the spaces that have rows; the rows of every other space stay zeroed.
    std::array<bool, spaceCount> has{};
};

PathRow toRow(int from, const std::array<int, 6>& targets, int blackHole) {
    PathRow row{};
    // Each offset is target minus departure, and the largest here is 37 (12 to 49), which fits in
    // int8. Example: 12's right path for d = 1 targets 44 and stores 32.
    for (std::size_t i = 0; i < 6; ++i) row.offset[i] = static_cast<std::int8_t>(targets[i] - from);
    row.blackHole = static_cast<std::int8_t>(blackHole);
    return row;
}

const PathTables& tables() {
    // Built once, on the first call, as a function-local static, and read by every path lookup
    // after.
    static const PathTables t = [] {
        PathTables p;
        for (const auto& e : pathTargets) {
            const auto s = static_cast<std::size_t>(e.from);
            p.right[s] = toRow(e.from, e.right, e.rightBlackHole);
            p.left[s] = toRow(e.from, e.left, e.leftBlackHole);
            p.has[s] = true;
        }
        return p;
    }();
    return t;
}

template <std::size_t N> bool contains(const std::array<int, N>& list, int s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

} // namespace

// The index equals the SpaceKind code, so kindList(code) picks that kind's list; the intergalactic
// and worm hole entries come from the named constants.
std::array<std::vector<int>, kindCount> buildKindLists() {
    return {{
        {0},              // bigb
        {15, 30},         // whole: the white holes; the black holes are reached through them
        {4, 42},          // emf
        {7, 19, 28, 36},  // strgf
        {9, 17, 25, 38},  // weakf
        {12, 14, 31, 33}, // cspace
        {firstIntergalactic, secondIntergalactic}, // interspace
        {10, 16, 29, 35},                          // hidimen
        {wormHole},                                // wmhole
        {21, 40},                                  // anthro
    }};
}

const std::vector<int>& kindList(const Game& g, int code) {
    static const std::vector<int> none;
    // An out-of-range code gets a shared empty list instead of an index past the array, and muv0
    // turns that into 60.
    if (code < 0 || code >= kindCount) return none;
    return g.kinds[static_cast<std::size_t>(code)];
}

bool isOrange(int s) {
    return contains(orange, s);
}
bool isGreen(int s) {
    return contains(green, s);
}
bool isBlackHole(int s) {
    return s == firstBlackHole || s == secondBlackHole;
}
bool isWhiteHole(int s) {
    return s == 15 || s == 30;
}
bool isFirstThreeMinutes(int s) {
    return s >= 1 && s <= 3;
}
bool isBubble(int s) {
    return (s >= 44 && s <= 49) || (s >= 51 && s <= 56);
}

bool among(std::initializer_list<int> list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

int pictureVariant(int s) {
    return validSpace(s) ? variants[static_cast<std::size_t>(s)] : 0;
}

int movingVariant(int from, int to, bool backward) {
    const int v = pictureVariant(to);
    // Example: moving backward onto a space of variant 1 shows variant 4, and variant 4 shows 1; a
    // move from 44 to 40 keeps v.
    if (!backward || (from > 43 && to > 33) || to == 0) return v;
    return (v + 3) % 6;
}

const char* spaceHint(int s) {
    return validSpace(s) ? hints[static_cast<std::size_t>(s)] : "";
}

std::optional<int> spaceDisplayHeight(int s) {
    // Heights rise 5 per space from 500 at 0 to 595 at 19, and fall from 595 at 26 to 510 at 43;
    // spaces 20..25 and 44 up give nothing.
    if (s >= 0 && s <= 19) return 500 + 5 * s;
    if (s >= 26 && s <= 43) return 725 - 5 * s;
    return std::nullopt;
}

int muv0(const Game& g, int code, int icon) {
    const auto& list = kindList(g, code);
    if (list.empty()) return 60;
    const int from = iconSpace(g, icon);
    int best = list.front();
    // The strict < keeps the earlier space on a tie. Example: from space 20 with the list {9, 17,
    // 25, 38}, the distances are 11, 3, 5 and 18, so 17 wins and -3 is returned.
    for (int s : list)
        if (std::abs(s - from) < std::abs(best - from)) best = s;
    return best - from;
}

Travel boardTravel(int s, int n, bool reflect, bool anthropic) {
    Travel move;
    int t = s + n;
    // Backward moves count too: t = 3 becomes 5, and t = -1 becomes 9.
    if (t < 4 && reflect) {
        t = 8 - t;
        move.turn = TravelTurn::Reflected;
    }
    // Applies only from 34..43. A 5 from 40 gives t = 45, which wraps to 2, or mirrors to 41 for
    // the anthropic player; ending exactly on 50 keeps the worm hole.
    if (t > 43 && s > 33 && s < 44 && t != 50) {
        t = anthropic ? 86 - t : t - 43;
        move.turn = anthropic ? TravelTurn::Mirrored : TravelTurn::Wrapped;
    }
    // Any t that validSpace rejects gives -1 instead of a space.
    move.target = validSpace(t) ? t : -1;
    return move;
}

int bounceOffWhiteHole(int from, int target) {
    return isWhiteHole(target) ? from : target;
}

bool leavesBigBang(int d) {
    return d >= 4 && d <= 6;
}

bool usesPathTable(int s) {
    // validSpace is checked first so that has[] is only indexed in range.
    return validSpace(s) && tables().has[static_cast<std::size_t>(s)];
}

bool selectsRightPath(int s, int button) {
    // Any other button, or another departure space, takes the left row.
    return button == 2 && (s == 12 || s == 14 || s == 31 || s == 33 || s > 43);
}

const PathRow* pathRow(int s, bool rightPath) {
    if (!usesPathTable(s)) return nullptr;
    const auto i = static_cast<std::size_t>(s);
    return rightPath ? &tables().right[i] : &tables().left[i];
}

int pathTarget(int s, bool rightPath, int d) {
    const PathRow* row = pathRow(s, rightPath);
    // Example: 12 on the right path with d = 4 adds offset 2 and gives 14.
    if (!row || d < 1 || d > 6) return -1;
    return s + row->offset[static_cast<std::size_t>(d - 1)];
}

std::array<int, 6> arrowPath(int s, bool rightPath, int d) {
    std::array<int, 6> path{};
    const PathRow* row = pathRow(s, rightPath);
    // With no table, all six offsets stay 0.
    if (!row) return path;
    for (std::size_t i = 0; i < 6; ++i) path[i] = row->offset[i];
    // Only the rolled entry changes. Example: 12's right path with d = 5 reaches 15, so that entry
    // becomes 0 and the shown path stays on 12.
    if (d >= 1 && d <= 6 && s + path[static_cast<std::size_t>(d - 1)] == 15)
        path[static_cast<std::size_t>(d - 1)] = 0;
    return path;
}

} // namespace sw
