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
};

TEST(Board, TravelRules) {
    const TravelCase cases[] = {
        {40, 6, false, false, 3}, // wraps past 43 into the First Three Minutes
        {40, 6, false, true, 40}, // the anthropic player is reflected at 43 instead
        {43, 3, false, false, 3}, {43, 3, false, true, 40},   {5, -3, true, false, 6}, // reflected at 4
        {43, 6, false, false, 6}, {38, 12, false, false, 50}, // ending exactly on the worm hole does not wrap
        {10, 4, true, false, 14}, {50, 7, false, false, -1},  // nothing beyond 56
        {3, -2, false, false, 1}, // not reflected when the rule does not ask for it
    };
    for (const auto& c : cases)
        EXPECT_EQ(boardTarget(c.from, c.die, c.reflect, c.anthropic), c.target)
            << "from " << c.from << " by " << c.die << (c.anthropic ? " (anthropic)" : "");
}

TEST(Board, PathTablesAsOffsets) {
    // Curved space 12 with a 5 reaches the white hole on both paths, which bounces back to 12.
    EXPECT_EQ(pathTarget(12, 1, 5), 15);
    EXPECT_EQ(pathTarget(12, 0, 5), 15);
    EXPECT_EQ(bounceOffWhiteHole(12, pathTarget(12, 1, 5)), 12);
    EXPECT_EQ(arrowPath(12, 1, 5), (std::array<int, 6>{32, 33, 34, 2, 0, 4}));
    EXPECT_EQ(arrowPath(12, 1, 1), (std::array<int, 6>{32, 33, 34, 2, 3, 4}));
    EXPECT_EQ(pathTarget(45, 0, 1), 50);
    EXPECT_EQ(pathTarget(45, 1, 1), 50);
    EXPECT_EQ(pathTarget(51, 1, 6), 34);
    EXPECT_EQ(pathRow(51, 1)->blackHole, 6);
    EXPECT_EQ(pathRow(51, 0)->blackHole, 4);
    EXPECT_EQ(pathRow(56, 0)->blackHole, 0);
    EXPECT_EQ(pathRow(20, 0), nullptr);
    EXPECT_EQ(pathTarget(12, 0, 0), -1);
    EXPECT_EQ(pathTarget(12, 0, 7), -1);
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
        for (auto& c : game.display.space) c.visible = false;
        place(0, space);
        EXPECT_EQ(muv0(game, kindEmf, 0), distance) << "from " << space;
    }
    EXPECT_EQ(muv0(game, 42, 0), 60);
    EXPECT_EQ(kindList(game, kindStrongForce), (std::vector<int>{7, 19, 28, 36}));
    EXPECT_TRUE(kindList(game, -1).empty());
}

} // namespace
} // namespace sw
