#include "core/invariants.h"
#include "core/order.h"
#include "core/queries.h"
#include "support/fixture.h"

namespace sw {
namespace {

using test::GameTest;

TEST_F(GameTest, QueriesRefuseIndicesOffTheTables) {
    for (int bad : {-1, 4, 1000}) {
        EXPECT_EQ(isLocalPlayer(game, bad), 0);
        EXPECT_EQ(iconSpace(game, bad), 0);
        EXPECT_EQ(playerInSlot(game, bad), 4);
        EXPECT_EQ(name0(game, bad), "");
        entropyz(game, bad, 0); // ignored
        joinOrder(game, bad);
    }
    EXPECT_EQ(playersInOrder(game), 0);
}

TEST_F(GameTest, NextSlotWrapsAndLeaveOrderKeepsTheCycle) {
    for (int p : {0, 1, 2}) joinOrder(game, p);
    // Each newcomer takes the current slot: the last to join plays first.
    EXPECT_EQ(playerInSlot(game, 1), 2);
    EXPECT_EQ(playerInSlot(game, 2), 1);
    EXPECT_EQ(playerInSlot(game, 3), 0);
    game.turnSlot = 3;
    nextSlot(game);
    EXPECT_EQ(game.turnSlot, 1);

    // The slot-1 player leaves: the others move down and the turn slot becomes the new last slot.
    game.players[2].orderPos = 0;
    leaveOrder(game);
    EXPECT_EQ(playerInSlot(game, 1), 1);
    EXPECT_EQ(playerInSlot(game, 2), 0); // the last slot moves down too: no gap is left
    EXPECT_TRUE(isConsistent(game)) << inconsistencies(game).front();
    EXPECT_EQ(game.turnSlot, 2);
    nextSlot(game);
    EXPECT_EQ(game.turnSlot, 1);
    EXPECT_EQ(slotPlayer(game), 1);
}

TEST_F(GameTest, NextSlotEndsEvenWithNobodyInTheOrder) {
    game.turnSlot = 1;
    nextSlot(game);
    EXPECT_EQ(game.turnSlot, 1);
}

} // namespace
} // namespace sw
