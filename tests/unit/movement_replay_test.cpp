/*
 * Replays moves made on another computer through replayPress and replayDrop, and checks that they
 * walk the icon without sending anything back. ReplayTest puts this computer, number 1, in a
 * connected game where player 0 belongs to computer 0. The remaining tests use the plain fixture
 * for drag-over feedback on spaces and icons, and for the hover that fills the player panels.
 */
#include "core/labels.h"
#include "core/queries.h"
#include "turn_fixture.h"

namespace sw {
namespace {

using test::TurnTest;

// This computer watches PRINCE, who is played elsewhere.
class ReplayTest : public TurnTest {
  protected:
    // Player 0 owns the turn on 20 and player 1 stands on 24. Each is owned by a different
    // computer, so player 0's actions can only arrive as replays.
    void SetUp() override {
        seat(0, 20, 1);
        seat(1, 24, 2);
        giveTurn(0);
        platform.socket.setState(SocketState::Connected);
        game.netNumber = 1;
        game.players[0].owner = 0;
        game.players[1].owner = 1;
    }
};

// The replayed press with 3 and button 2 shows target 23 and records the button. The replayed drop
// walks the icon there and passes the turn. Nothing is sent, since the action came from the
// socket.
TEST_F(ReplayTest, ReplayedMoveWalksWithoutSending) {
    game.dieNumber = 3;
    replayPress(game, 20, 2);
    EXPECT_TRUE(space(23).visible);
    EXPECT_EQ(game.moveButton, 2);
    replayDrop(game, 23, 20, "space");
    EXPECT_FALSE(space(0).visible);
    walk();
    EXPECT_EQ(position(0), 23);
    EXPECT_EQ(game.turnPlayer, 1);
    EXPECT_TRUE(platform.socket.sent.empty());
}

// A replayed press with no roll passes the turn at once and writes nothing to the viewer.
TEST_F(ReplayTest, ReplayedPressWithNothingRolledPassesTheTurn) {
    game.dieNumber = 0;
    replayPress(game, 20, 1);
    EXPECT_EQ(game.turnPlayer, 1);
    EXPECT_TRUE(platform.viewer.texts.empty());
}

// From 40 a 6 wraps to 3 (40 + 6 = 46, 46 - 43 = 3). The replayed drop counts as a hit even though
// it names space 5.
TEST_F(ReplayTest, ReplayedWrapIsAlwaysAHit) {
    place(0, 40);
    setInView(game, 20, false);
    game.dieNumber = 6;
    replayPress(game, 40, 1);
    replayDrop(game, 5, 40, "space"); // wherever it was dropped there
    EXPECT_FALSE(game.missedDrop);
    EXPECT_EQ(game.landing, 3);
}

// A drop from an unknown control, or onto space 99, off the board, starts no walk, so Timer1 stays
// off.
TEST_F(ReplayTest, ReplayedDropFromAnUnknownControlIsIgnored) {
    game.dieNumber = 3;
    replayPress(game, 20, 2);
    replayDrop(game, 23, 20, "Label4");
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer1));
    replayDrop(game, 99, 20, "space");
    EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer1));
}

// An empty target shows the vacated picture while the pointer is over it, and the border goes on
// leaving. An occupied target keeps its icon picture and is only bordered while the pointer is
// over it.
TEST_F(TurnTest, DragOverTheTargetMarksIt) {
    seat(0, 20, 1);
    seat(1, 24, 2);
    giveTurn(0);
    roll(3);
    ASSERT_TRUE(pressSpace(game, 20, 2));
    const DragSource from{DragSource::Space, 20};
    dragOverSpace(game, 23, from, DragState::Over);
    EXPECT_EQ(space(23).picture, Picture::vacated());
    dragOverSpace(game, 23, from, DragState::Leave);
    EXPECT_FALSE(space(23).border);
    // An occupied target only gets a border while the pointer is over it.
    game.dieNumber = 4;
    game.targetShown = true;
    dragOverSpace(game, 24, from, DragState::Over);
    EXPECT_TRUE(space(24).border);
    EXPECT_TRUE(space(24).picture.showsIcon(1));
    dragOverSpace(game, 24, from, DragState::Leave);
    EXPECT_FALSE(space(24).border);
}

// Dragging over an icon resets the Big Bang to the vacated picture with no border, and raises it
// until the pointer leaves. While a sound plays it only asks for patience.
TEST_F(TurnTest, DragOverAnIconResetsTheBigBang) {
    setInView(game, 0, true);
    setRaised(game, 0, true);
    space(0).border = true;
    dragOverIcon(game, 2, DragState::Over);
    EXPECT_EQ(space(0).picture, Picture::vacated());
    EXPECT_FALSE(space(0).border);
    EXPECT_TRUE(space(0).raised);
    dragOverIcon(game, 2, DragState::Leave);
    EXPECT_FALSE(space(0).raised);
    platform.sound.playing = true;
    dragOverIcon(game, 2, DragState::Over);
    EXPECT_EQ(labelText(lbl::prompt), "FOR HEAVEN'S SAKE, WAIT!");
}

// Hovering an icon names its owner in the hint, shows its innergy and journey, loads cardsOn, and
// shows its name and standing. The anthropic tag is appended to the hyper label only once. Icon 7
// has no player, and the call is expected to return without effect.
TEST_F(TurnTest, HoverShowsThePlayerAndLoadsItsSwitches) {
    seat(1, 24, 1);
    giveTurn(1);
    game.players[1].owner = 3;
    game.players[1].karmicInnergy = 120;
    game.players[1].journey = 2;
    game.players[1].cards = 1;
    game.anthropicPlayer = 1;
    hoverIcon(game, 1, true);
    EXPECT_EQ(game.display.Image1[1].hint, "DRAG PLAYER 3 TO BIG BANG");
    EXPECT_EQ(labelText(lbl::innergy), "PRINCESS'S\nKARMIC INNERGY\n120 OMS\nJOURNEY 2");
    EXPECT_EQ(game.cardsOn, 1);
    EXPECT_EQ(labelText(lbl::iconName), "PRINCESS");
    EXPECT_EQ(labelText(lbl::standing), "HUMAN");
    const std::string tagged = labelText(lbl::hyper);
    EXPECT_TRUE(tagged.ends_with("\nANTHROPIC STATE"));
    hoverIcon(game, 1, false); // tagged once only
    EXPECT_EQ(labelText(lbl::hyper), tagged);
    hoverIcon(game, 7, true); // no such icon
    // An icon no computer has taken keeps the hint it was drawn with: there is no player number to
    // name.
    hoverIcon(game, 0, true);
    EXPECT_EQ(game.display.Image1[0].hint, "CLICK AND DRAG TO BIG BANG");
}

} // namespace
} // namespace sw
