#include "core/board.h"
#include "core/game.h"
#include "support/fixture.h"

namespace sw {
namespace {

using test::GameTest;

struct TravelCase {
    int from, die;
    bool reflect, anthropic;
    int target;
    TravelTurn turn;
};

TEST(Board, TravelRules) {
    using enum TravelTurn;
    const TravelCase cases[] = {
        {40, 6, false, false, 3, Wrapped},   // round the ring past 43 into the First Three Minutes
        {43, 3, false, false, 3, Wrapped},   // from 43 itself
        {43, 6, false, false, 6, Wrapped},   // and on beyond them
        {40, 6, false, true, 40, Mirrored},  // the anthropic player is mirrored at 43 instead
        {43, 3, false, true, 40, Mirrored},  // from 43 itself
        {38, 12, false, false, 50, None},    // ending exactly on the worm hole goes no further
        {33, 12, false, false, 45, None},    // only a move from 34..43 goes round the ring
        {5, -3, true, false, 6, Reflected},  // reflected at 4
        {5, -5, true, false, 8, Reflected},  // the Big Bang is not reached backward either
        {10, 4, true, false, 14, None},      // a move that stays above 3 is not reflected
        {3, -2, false, false, 1, None},      // nor one whose rule does not ask for it
        {50, 7, false, false, -1, None},     // nothing beyond 56
        {1, -3, false, false, -1, None},     // nothing below the Big Bang
        {40, 50, false, true, -1, Mirrored}, // mirrored below the Big Bang: no such space
    };
    for (const auto& c : cases) {
        const Travel move = boardTravel(c.from, c.die, c.reflect, c.anthropic);
        EXPECT_EQ(move.target, c.target)
            << "from " << c.from << " by " << c.die << (c.anthropic ? " (anthropic)" : "");
        EXPECT_EQ(move.turn, c.turn) << "from " << c.from << " by " << c.die;
    }
}

TEST(Board, PathTablesAsOffsets) {
    // Curved space 12 with a 5 reaches the white hole on both paths, which bounces back to 12.
    EXPECT_EQ(pathTarget(12, true, 5), 15);
    EXPECT_EQ(pathTarget(12, false, 5), 15);
    EXPECT_EQ(bounceOffWhiteHole(12, pathTarget(12, true, 5)), 12);
    EXPECT_EQ(arrowPath(12, true, 5), (std::array<int, 6>{32, 33, 34, 2, 0, 4}));
    EXPECT_EQ(arrowPath(12, true, 1), (std::array<int, 6>{32, 33, 34, 2, 3, 4}));
    EXPECT_EQ(pathTarget(45, false, 1), 50);
    EXPECT_EQ(pathTarget(45, true, 1), 50);
    EXPECT_EQ(pathTarget(51, true, 6), 34);
    EXPECT_EQ(pathRow(51, true)->blackHole, 6);
    EXPECT_EQ(pathRow(51, false)->blackHole, 4);
    EXPECT_EQ(pathRow(56, false)->blackHole, 0);
    EXPECT_EQ(pathRow(20, false), nullptr);
    EXPECT_EQ(pathTarget(12, false, 0), -1);
    EXPECT_EQ(pathTarget(12, false, 7), -1);
    EXPECT_FALSE(selectsRightPath(20, 2));
    EXPECT_TRUE(selectsRightPath(44, 2));
    EXPECT_FALSE(selectsRightPath(12, 1));
}

TEST(Board, VariantsHintsAndSizes) {
    EXPECT_EQ(pictureVariant(35), 0);
    EXPECT_EQ(pictureVariant(29), 5);
    EXPECT_EQ(movingVariant(20, 17, true), 0); // variant 3 turned round
    EXPECT_EQ(movingVariant(50, 45, true), 4); // bubble moves keep their picture
    EXPECT_EQ(movingVariant(5, 0, true), 2);   // the Big Bang keeps its picture
    EXPECT_STREQ(
        spaceHint(10),
        "HIDDEN DIMENSION: May skip 10 turns until you roll desired #.  To skip turn click die again!");
    EXPECT_STREQ(spaceHint(5), "");
    EXPECT_STREQ(spaceHint(57), "");
    EXPECT_EQ(spaceDisplayHeight(19), 595);
    EXPECT_EQ(spaceDisplayHeight(26), 595);
    EXPECT_FALSE(spaceDisplayHeight(22).has_value());
    EXPECT_TRUE(isOrange(3));
    EXPECT_TRUE(isGreen(41));
    EXPECT_FALSE(isGreen(3));
}

TEST_F(GameTest, Muv0FindsTheNearestSpaceOfAKind) {
    const std::pair<int, int> cases[] = {{20, -16}, {23, -19}, {24, 18}};
    for (auto [space, distance] : cases) {
        for (int s = 0; s < spaceCount; ++s) setInView(game, s, false);
        place(0, space);
        EXPECT_EQ(muv0(game, kindEmf, 0), distance) << "from " << space;
    }
    EXPECT_EQ(muv0(game, 42, 0), 60);
    EXPECT_EQ(kindList(game, kindStrongForce), (std::vector<int>{7, 19, 28, 36}));
    EXPECT_TRUE(kindList(game, -1).empty());
}

} // namespace
} // namespace sw
