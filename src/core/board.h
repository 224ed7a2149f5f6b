#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace sw {

struct Game;

// Space kinds; the same codes are the card kinds.
enum SpaceKind : int {
    kindBigBang = 0,
    kindWhiteHole = 1,
    kindEmf = 2,
    kindStrongForce = 3,
    kindWeakForce = 4,
    kindCurvedSpace = 5,
    kindIntergalactic = 6,
    kindHiddenDimension = 7,
    kindWormHole = 8,
    kindAnthropic = 9,
};
constexpr int kindCount = 10;

// The spaces the turn's rules name one by one: the two black holes, which hold an icon until it rolls
// the number that trapped it (n11, n34), and the three waiting spaces, the two intergalactic spaces
// and the worm hole, where an icon waits out the turns its first roll there gave it (z22, z43, z50).
constexpr int firstBlackHole = 11;
constexpr int secondBlackHole = 34;
constexpr int firstIntergalactic = 22;
constexpr int secondIntergalactic = 43;
constexpr int wormHole = 50;

// The ten kind lists (bigb, whole, emf, strgf, weakf, cspace, interspace, hidimen, wmhole, anthro)
// in the order the nearest-space search walks them.
std::array<std::vector<int>, kindCount> buildKindLists();

// The list of a kind as built on the board; empty for a code outside 0..9.
const std::vector<int>& kindList(const Game& g, int code);

bool isOrange(int s);
bool isGreen(int s);
bool isBlackHole(int s);
bool isWhiteHole(int s);
bool isFirstThreeMinutes(int s);
bool isBubble(int s); // 44..49 and 51..56
// Whether v is one of the listed numbers.
bool among(std::initializer_list<int> list, int v);

// The picture variant of an icon standing on s (space 35 has none of its own and borrows 0).
int pictureVariant(int s);
// Moving backward turns the picture round, unless the move starts in the bubbles and stays above
// 33, or ends on the Big Bang.
int movingVariant(int from, int to, bool backward);
// The hover hint of a space; empty where the space has none or s is off the board.
const char* spaceHint(int s);
// Height of a space picture in the window's logical units; spaces with no rule keep their own.
std::optional<int> spaceDisplayHeight(int s);

// The signed distance from icon's space to the nearest space of the kind (first entry wins a tie);
// 60 when the kind has no space.
int muv0(const Game& g, int code, int icon);

// How the travel rule turned a move: back at 4, past 43 round the ring into the First Three
// Minutes, or past 43 mirrored back for the anthropic player.
enum class TravelTurn { None, Reflected, Wrapped, Mirrored };
struct Travel {
    int target = -1; // the space the move ends on; -1 when there is no such space
    TravelTurn turn = TravelTurn::None;
};
// The travel rule: a move of n from s ends on s + n, reflected at 4 (8 - t) when `reflect`; a move
// from 34..43 that goes past 43 and does not end on the worm hole 50 goes round the ring (t - 43),
// or for the anthropic player is mirrored at 43 (86 - t).
Travel boardTravel(int s, int n, bool reflect, bool anthropic);
// Landing on a white hole bounces the icon back to where it started.
int bounceOffWhiteHole(int from, int target);
// The Big Bang lets an icon out only on 4, 5 or 6.
bool leavesBigBang(int d);

// Curved spaces, the bubbles and the worm hole move along the arrow paths.
bool usesPathTable(int s);
// `rightPath` holds for a right-button move from a curved space or from above 43.
bool selectsRightPath(int s, int button);
struct PathRow {
    std::array<std::int8_t, 6> offset; // target - from for d = 1..6
    std::int8_t blackHole;             // the number that traps an icon reaching 34, 0 none
};
// The row for s, or nothing when s has no path table.
const PathRow* pathRow(int s, bool rightPath);
// Target of a move of d (1..6) from a path space; -1 when s has no table or d is out of range.
int pathTarget(int s, bool rightPath, int d);
// The arrow path shown while the icon moves: the row's offsets, with the rolled value's entry 0
// when it reaches the white hole 15, so that the shown path ends where the bounce leaves the icon.
std::array<int, 6> arrowPath(int s, bool rightPath, int d);

} // namespace sw
