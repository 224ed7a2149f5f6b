/*
 * Unit tests for the point arithmetic: level and base points, refreshing a player's innergy and
 * the game's synergy, the avatar miracle and its 32-bit ceiling, realm balance, the infinite
 * cosmic check, banking and forfeiting innergy, and two menu boxes. Each test sets game.level
 * fields and the turn order directly, calls one scoring function, and compares the result with
 * numbers traced in its comments. A pushed random value fixes each die roll.
 */
#include "core/queries.h"
#include "play/input.h"
#include "scoring/levels.h"
#include "scoring/points.h"
#include "support/boxes.h"
#include "support/fixture.h"

namespace sw {
namespace {

using test::GameTest;
using test::okBox;

// Gives the first count players order positions 1 to count, which the point formulas count as
// participants; turnSlot becomes 1 when anyone is in.
class PointsTest : public GameTest {
  protected:
    void putInOrder(int count) {
        for (int i = 0; i < count; ++i)
            game.players[static_cast<std::size_t>(i)].orderPos = static_cast<std::int16_t>(i + 1);
        game.turnSlot = count > 0 ? 1 : 0;
    }
};

TEST_F(PointsTest, LevelAndBasePoints) {
    struct Case {
        int inOrder, humans, turns, step, saves;
        int level, base;
    };
    const Case cases[] = {
        {4, 0, 100, 1, 0, 1416, 1416}, // 236 x 6
        {4, 0, 100, 4, 3, 354, 354},   // 236 x 3 divided by 1 + 3/3
        {4, 0, 400, 1, 0, 384, 384},   // |336 - 400| x 6
        {2, 2, 100, 1, 0, 4248, 1416}, // two humans through triple the level points
        {1, 0, 0, 3, 1, 268, 268},     // 84 x 4 / 1.25 = 268.8, floored
        {0, 0, 0, 1, 0, 0, 0},
    };
    // Across these cases the level factor is 7 minus the step, the saves divide by 1 plus saves
    // over that factor, and level points are base points times (humans in plus 1): 1416 x 3 =
    // 4248.
    for (const auto& c : cases) {
        game.resetState();
        putInOrder(c.inOrder);
        game.level.humansIn = c.humans;
        game.level.turnsTaken = c.turns;
        game.level.levelStep = c.step;
        game.level.savesCount = c.saves;
        EXPECT_EQ(levelPoints(game), c.level) << c.turns << " turns at step " << c.step;
        EXPECT_EQ(basePoints(game), c.base) << c.turns << " turns at step " << c.step;
    }
}

TEST_F(PointsTest, InnergyCountsOnTheBigBangAndSpacesFourToFortyThree) {
    struct Case {
        int position, turnsUsed, journey, multiplier;
        std::int32_t innergy;
    };
    // Two players with 2 counted turns each; 948 base points (|168 - 10| x 6); 50 OMS banked.
    const Case cases[] = {
        {10, 2, 1, 1, 5738}, // 948 x 10 / 2 + 948 + 50
        {0, 2, 1, 1, 998},   {4, 2, 1, 1, 2894}, {43, 2, 1, 1, 21380}, {10, 2, 2, 2, 19958},
        {1, 2, 1, 1, 77},    {2, 2, 1, 1, 77},   {3, 2, 1, 1, 77},     {44, 2, 1, 1, 77},
        {56, 2, 1, 1, 77},   {-1, 2, 1, 1, 77},  {10, 0, 1, 1, 77}, // no counted turn yet
    };
    for (const auto& c : cases) {
        game.resetState();
        putInOrder(2);
        game.level.turnsTaken = 10;
        game.level.journeyPoints = 1000;
        game.level.omsBank[0] = 50;
        game.level.guruMultiplier = c.multiplier;
        // The second player gets 4 minus the first's count, so the pair always totals 4 turns and
        // averages 2.
        game.players[1].turnsUsed = static_cast<std::int16_t>(4 - c.turnsUsed);
        Player& p = game.players[0];
        p.position = static_cast<std::int16_t>(c.position);
        p.turnsUsed = static_cast<std::int16_t>(c.turnsUsed);
        p.journey = static_cast<std::int16_t>(c.journey);
        // A sentinel value that shows whether refreshPoints left the innergy alone.
        p.karmicInnergy = 77;
        refreshPoints(game, 0);
        EXPECT_EQ(p.karmicInnergy, c.innergy) << "position " << c.position;
        // 948 base points plus the 1000 journey points make 1948; the banked 50 is not part of the
        // synergy.
        EXPECT_EQ(game.level.karmicSynergy, 1948);
        // The three captions are written only once the refreshed player has a counted turn, and
        // are blanked otherwise.
        const bool captions = c.turnsUsed > 0;
        EXPECT_EQ(game.display.Label[15].text, captions ? "KARMIC SYNERGY" : "");
        EXPECT_EQ(game.display.Label[14].text, captions ? "1948 OMS" : "");
        EXPECT_EQ(game.display.Label[27].text,
                  captions ? "PRINCE'S\nKARMIC INNERGY\n" + std::to_string(c.innergy) + " OMS" : "");
    }
}

TEST_F(PointsTest, WithoutAnAverageTurnTheInnergyStays) {
    EXPECT_EQ(averageTurnsUsed(game), 0); // nobody in the order
    game.players[0].turnsUsed = 3;
    game.players[0].position = 10;
    game.players[0].karmicInnergy = 77;
    refreshPoints(game, 0);
    EXPECT_EQ(game.players[0].karmicInnergy, 77);

    // One counted turn between two players is less than one each.
    putInOrder(2);
    // A single turn over two players averages 0 by integer division, which leaves the innergy
    // unchanged.
    game.players[0].turnsUsed = 1;
    refreshPoints(game, 0);
    EXPECT_EQ(averageTurnsUsed(game), 0);
    EXPECT_EQ(game.players[0].karmicInnergy, 77);
    EXPECT_EQ(game.level.karmicSynergy, 1008); // 168 x 6: the synergy still follows the turns
}

TEST_F(PointsTest, NothingIsCountedInImaginarySpacetime) {
    putInOrder(1);
    // In imaginary spacetime the synergy is 0 even with 5 journey points.
    setImaginarySpacetime(game, true);
    game.level.journeyPoints = 5;
    refreshPoints(game, 0);
    EXPECT_EQ(game.level.karmicSynergy, 0);
}

TEST_F(PointsTest, AvatarMiracleMultipliesByTheCardsDrawn) {
    putInOrder(1);
    game.currentPlayer = 0;
    game.level.journeyPoints = 100;
    game.level.omsBank[0] = 10;
    game.level.cardAllowance = 20;
    game.level.cardsDrawn = 5;
    platform.random.push(0.5); // 4: |floor(4 x 5 / 15)| + 2 = 3
    avatarMiracle(game);
    EXPECT_EQ(game.level.journeyPoints, 300);
    // Journey points are multiplied by m (100 to 300), and the bank gains m times the base points.
    EXPECT_EQ(game.level.omsBank[0], 10 + 3 * basePoints(game));

    // No cards left in the allowance: the die is cast but nothing changes.
    game.level.cardsDrawn = 20;
    platform.random.push(0.9);
    avatarMiracle(game);
    EXPECT_EQ(game.level.journeyPoints, 300);
    // The die value was still taken, which shows that the roll happens before the empty allowance
    // is noticed.
    EXPECT_TRUE(platform.random.exhausted());
}

TEST_F(PointsTest, PointsHeldAtTheBoundsOfThirtyTwoBits) {
    game.level.journeyPoints = 2000000000;
    game.level.cardAllowance = 2;
    game.level.cardsDrawn = 1;
    platform.random.push(0.99); // 6: m = 8
    avatarMiracle(game);
    // 2,000,000,000 times 8 would overflow, so the result is held at the largest 32-bit value.
    EXPECT_EQ(game.level.journeyPoints, 2147483647);
}

TEST_F(PointsTest, RealmBalanceAndTheInfiniteCosmicGame) {
    game.players[0].cards = 1;
    game.players[1].cards = 1;
    game.players[2].cards = 1;
    game.players[2].hyper = 1;
    for (auto& p : game.players) p.jump = 0;
    EXPECT_EQ(realmBalance(game), 0); // (2 + 2) mod 4
    game.players[3].cards = 1;
    EXPECT_EQ(realmBalance(game), 1);
    // A synergy of one billion brings the balance back to 0 with the same card flags.
    game.level.karmicSynergy = 1000000000;
    EXPECT_EQ(realmBalance(game), 0);

    // With player 2 marked, hyper on and 3 icons in, the infinite game is due; journey state 4 on
    // that player stops it.
    game.servedPlayer = 2;
    drawTurnMarks(game);
    game.hyperOn = 1;
    game.level.iconsIn = 3;
    EXPECT_TRUE(infiniteCosmicDue(game));
    game.journeyState[2] = 4; // an avatar
    EXPECT_FALSE(infiniteCosmicDue(game));
}

TEST_F(PointsTest, BankingAndForfeitingFollowTheMarkedPlayer) {
    putInOrder(2);
    game.servedPlayer = 1;
    drawTurnMarks(game);
    game.players[1].karmicInnergy = 400;
    // The marked player's 400 innergy goes into its own bank slot.
    bankInnergy(game);
    EXPECT_EQ(game.level.omsBank[1], 400);
    game.level.journeyPoints = 1000;
    forfeitBank(game);
    // Forfeiting takes the marked player's banked 400 off the journey points, and the synergy is
    // rebuilt as journey plus level points.
    EXPECT_EQ(game.level.journeyPoints, 600);
    EXPECT_EQ(game.level.karmicSynergy, 600 + levelPoints(game));
}

TEST_F(PointsTest, PointsAndInnergyBoxes) {
    platform.dialogs.expect(
        okBox("POINTS",
              "*Players are given beginning points for each level of play.\n"
              " The level points are equal (288 minus the number of turns) times\n"
              "(the level and number of icons in) divided by (the number of times a game has been saved).\n"
              " These points decrease by a small amount with each turn and a larger amount with each level.\n"
              "*Players are awarded non-decreasing points each time they get an icon off the board.\n"
              " These points are equal the decreasing points on the board at the time a player completes\n"
              " their journey times a factor related to the level of entropy.\n"
              "*When playing Hyperstarweft, a player accumulates points each time they\n"
              " reach the First-Three-Minutes with a zero sum of cards, but those points are subtracted if\n"
              " a player misses the First-Three-Minutes or does not have a zero sum of cards."));
    menuCommand(game, "mnuscoring");

    // Player 1's empty name leaves two spaces between its title and its 0.
    game.userNames = {"Ann", "", "Kim", "Q"};
    game.players[0].karmicInnergy = 12;
    game.players[3].karmicInnergy = -4;
    platform.dialogs.expect(okBox(
        "PLAYER INNERGY", "PRINCE Ann 12\n\nPRINCESS  0\n\nKING Kim 0\n\nQUEEN Q -4", BoxIcon::Information));
    menuCommand(game, "mnuplaypoints");
}

} // namespace
} // namespace sw
