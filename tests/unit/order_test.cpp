#include "core/invariants.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "net/hosting.h"
#include "play/input.h"
#include "support/fixture.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace sw {
namespace {

using test::GameTest;

TEST_F(GameTest, QueriesRefuseIndicesOffTheTables) {
    for (int bad : {-1, 4, 1000}) {
        EXPECT_FALSE(isLocalPlayer(game, bad));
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

TEST_F(GameTest, LeaveOrderClosesTheGapWhereverTheLeaverStood) {
    // Slots 1..4 held by players 0..3; the turn is at slot 3 and the leaver is the player in slot k.
    struct Case {
        int leaver, turnSlot;
        std::array<int, 4> orderAfter;
        int turnSlotAfter;
    };
    for (const Case& c :
         {Case{0, 3, {0, 1, 2, 3}, 2}, Case{2, 3, {1, 2, 0, 3}, 2}, Case{3, 3, {1, 2, 3, 0}, 3},
          Case{0, 1, {0, 1, 2, 3}, 3}, Case{3, 4, {1, 2, 3, 0}, 3}}) {
        for (int p = 0; p < 4; ++p)
            game.players[static_cast<std::size_t>(p)].orderPos = static_cast<std::int16_t>(p + 1);
        game.turnSlot = c.turnSlot;
        game.players[static_cast<std::size_t>(c.leaver)].orderPos = 0;
        leaveOrder(game);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(game.players[static_cast<std::size_t>(p)].orderPos,
                      c.orderAfter[static_cast<std::size_t>(p)])
                << "leaver " << c.leaver << ", player " << p;
        EXPECT_EQ(game.turnSlot, c.turnSlotAfter) << "leaver " << c.leaver;
    }
}

TEST_F(GameTest, NextSlotEndsEvenWithNobodyInTheOrder) {
    game.turnSlot = 1;
    nextSlot(game);
    EXPECT_EQ(game.turnSlot, 1);
}

// The synergy line and the connection labels show what the rules read: a line or a label changed
// behind the rules' back is a fault.
TEST_F(GameTest, TheCardStepLineAndTheConnectionLabelsAgreeWithTheGame) {
    struct Case {
        const char* what;
        std::function<void(Game&)> change;
        const char* fault; // none when the two still agree
    };
    const Case cases[] = {
        {"a prompt shown", [](Game& g) { showCardPrompt(g, CardPrompt::Discard); }, nullptr},
        {"the synergy shown", [](Game& g) { showSynergyLine(g, "12 OMS"); }, nullptr},
        {"a prompt without its word", [](Game& g) { g.cardPrompt = CardPrompt::Draw; },
         "cardPrompt 1 with Label14.text \"\""},
        {"a word without its prompt", [](Game& g) { label(g, lbl::synergyAmount).text = "JUMP"; },
         "cardPrompt 0 with Label14.text \"JUMP\""},
        {"another word",
         [](Game& g) {
             showCardPrompt(g, CardPrompt::Draw);
             label(g, lbl::synergyAmount).text = "DISCARD";
         },
         "cardPrompt 1 with Label14.text \"DISCARD\""},
        {"a host shown",
         [](Game& g) {
             g.net.role = NetRole::Host;
             showConnection(g);
         },
         nullptr},
        {"a guest without its labels", [](Game& g) { g.net.role = NetRole::Guest; },
         "netRole 2 with lblhosting.visible 0 and lblConnected.visible 0"},
        {"a seat asked for, shown as a game",
         [](Game& g) {
             g.net.role = NetRole::Joining;
             g.display.lblConnected.visible = g.display.lblhosting.visible = true;
         },
         "netRole 1 with lblhosting.visible 1 and lblConnected.visible 1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        restart();
        k.change(game);
        EXPECT_EQ(inconsistencies(game),
                  k.fault ? std::vector<std::string>{k.fault} : std::vector<std::string>{});
    }
}

// Every way the order can fall apart is named, one line for each fault found.
TEST_F(GameTest, TheOrderCheckNamesEachBrokenSlot) {
    struct Case {
        const char* what;
        std::array<int, 4> orderPos;
        int turnSlot;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"two in one slot",
         {1, 1, 0, 0},
         1,
         {"order slot 2 of 2 is empty", "players[1] shares slot 1 with players[0]"}},
        {"a slot beyond the order",
         {0, 0, 3, 0},
         1,
         {"order slot 1 of 1 is empty", "players[2].orderPos 3 outside 0..1"}},
        {"a turn slot with nobody in the order", {0, 0, 0, 0}, 2, {"turnSlot 2 with 0 in the order"}},
        {"nobody's turn with players in the order", {2, 0, 1, 0}, 0, {"turnSlot 0 with 2 in the order"}},
        {"a whole order", {2, 0, 1, 3}, 3, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (std::size_t p = 0; p < 4; ++p)
            game.players[p].orderPos = static_cast<std::int16_t>(k.orderPos[p]);
        game.turnSlot = k.turnSlot;
        std::vector<std::string> faults;
        orderInconsistencies(game, faults);
        EXPECT_EQ(faults, k.faults);
    }
}

// The checked builds (Debug, sanitizers) stop at the first event after which the game does not hold
// together and name the fault; the other builds, and a harness that switched the stop off, go on.
TEST_F(GameTest, AnEventThatLeavesTheGameInconsistentStopsTheCheckedBuilds) {
    game.players[0].orderPos = 2; // slot 1 left empty
#ifdef STARWEFT_CHECK_EVERY_EVENT
    EXPECT_DEATH(doubleClickIcon(game, 9),
                 "inconsistent after the event just handled:\n  order slot 1 of 1 is empty");
#endif
    game.stopWhenInconsistent = false;
    doubleClickIcon(game, 9);
    EXPECT_FALSE(isConsistent(game));
}

} // namespace
} // namespace sw
