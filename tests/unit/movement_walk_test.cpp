/*
 * Checks the walk animation that follows a drop. The move runs on Timer1 or Timer2, and each
 * onTimer tick shows the icon one space further. shownSteps records the icon's space after each
 * tick until both timers are off. The cases compare these traces, including the wrap past 43, the
 * white hole return and arrow paths, and check that an occupied space keeps its own icon. The last
 * tests cover a tick with no walk running, clearDouble and chanceTest.
 */
#include "cards/card_display.h"
#include "core/board.h"
#include "core/queries.h"
#include "movement/walk.h"
#include "turn_fixture.h"

namespace sw {
namespace {

using test::TurnTest;

// Where the walking icon is seen after each tick.
std::vector<int> shownSteps(Game& g, test::Platform& platform, int icon) {
    std::vector<int> seen;
    // The 50-tick cap ends the loop even if a walk never turns its timers off, so the test fails
    // instead of hanging.
    for (int tick = 0; tick < 50; ++tick) {
        const bool straight = platform.timers.isEnabled(TimerId::Timer1);
        if (!straight && !platform.timers.isEnabled(TimerId::Timer2)) break;
        // When both timers are enabled, Timer1 is served first.
        onTimer(g, straight ? TimerId::Timer1 : TimerId::Timer2);
        seen.push_back(iconSpace(g, icon));
    }
    return seen;
}

struct WalkCase {
    const char* what;
    int from, roll, button, occupied;
    std::vector<int> seen; // the icon's space after each tick, the last one after the arrival
};

TEST_F(TurnTest, WalkShowsOneSpacePerTickAndPassesOccupiedSpaces) {
    // Example: from 41 with a roll of 5, the trace is 42, 43, then 1, 2, 3. The last space repeats
    // because the arrival shows it once more.
    const WalkCase cases[] = {
        {"straight", 40, 2, 1, 10, {41, 42, 42}},
        {"over an occupied space in one step", 40, 2, 1, 41, {42, 42}},
        {"backward", 20, 3, 1, 10, {19, 18, 17, 17}},
        {"past 43 into the First Three Minutes", 41, 5, 1, 10, {42, 43, 1, 2, 3, 3}},
        {"white hole: back to the start", 26, 4, 2, 10, {27, 28, 29, 30, 26}},
        {"arrow path", 44, 3, 2, 10, {45, 46, 14, 14}},
        {"arrow path over an occupied space", 44, 3, 2, 45, {46, 14, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        seat(0, c.from, 1);
        seat(1, c.occupied, 2);
        if (c.from == 20) game.reverseLocked[0] = 0; // POWER 3: the left button moves back
        // A hypercosmic arrival on 3 is only recorded: the journey's end is not this test's concern.
        if (c.from == 41) game.players[0].hyper = 1;
        giveTurn(0);
        roll(c.roll);
        ASSERT_TRUE(pressSpace(game, c.from, c.button));
        // The drop target comes from moveTravel, so it matches the destination the game itself
        // works out, including wraps and arrow paths.
        dropOnSpace(game, moveTravel(game, c.from, game.dieNumber, c.from).target,
                    DragSource{DragSource::Space, c.from});
        EXPECT_EQ(shownSteps(game, platform, 0), c.seen);
        EXPECT_EQ(iconSpace(game, 1), c.occupied);
        // Only for arrivals above 3 must the turn pass to player 1. Otherwise turnPlayer is
        // compared with itself and nothing is checked.
        EXPECT_EQ(game.turnPlayer, c.seen.back() > 3 ? 1 : game.turnPlayer);
        expectConsistent();
    }
}

TEST_F(TurnTest, WalkFacesTheWayItGoes) {
    seat(0, 20, 1);
    game.reverseLocked[0] = 0;
    giveTurn(0);
    roll(1);
    ASSERT_TRUE(pressSpace(game, 20, 1));
    dropOnSpace(game, 19, DragSource{DragSource::Space, 20});
    onTimer(game, TimerId::Timer1);
    // The picture faces the way of travel: the space's variant shifted by 3 modulo 6, so variant 4
    // would give variant 1.
    EXPECT_EQ(space(19).picture, Picture::icon(0, (pictureVariant(19) + 3) % 6));
    EXPECT_EQ(game.display.Image1[0].picture, space(19).picture);
}

TEST_F(TurnTest, StaleTickAndClearDouble) {
    seat(0, 20, 1);
    giveTurn(0);
    onTimer(game, TimerId::Timer1); // not running: nothing happens
    EXPECT_EQ(position(0), 20);
    setInView(game, 21, true);
    setFigure(game, 21, space(20).picture);
    // Space 21 holds a copy of the figure on 20. Clearing with a different space hides the copy,
    // while clearing 20 against itself leaves it visible.
    clearDouble(game, 21, 20);
    EXPECT_FALSE(space(21).visible);
    clearDouble(game, 20, 20);
    EXPECT_TRUE(space(20).visible);
}

TEST_F(TurnTest, ChanceTestReadsTheMarkedHand) {
    seat(0, 20, 1);
    giveTurn(0);
    // With the points caption at "0" and no faces marked, the test expects 0.
    setPointsCaption(game, 0, "0");
    EXPECT_EQ(chanceTest(game), 0); // no faces and nothing on the card points
}

} // namespace
} // namespace sw
