/*
 * Tests the turn cycle through TurnTest. After an action, the turn passes to the next slot and is
 * counted, or it is kept with the move reset; the labels are refreshed; the anthropic state is
 * inherited; and a remote action takes the sender's slot. The tests also cover the advance
 * control, the 'J' key, and the consistency checks that tie the turn marks and the icons to the
 * figures on the board. Each test seats players with seat(), then gives a turn with giveTurn(),
 * which itself runs afterAction, and then drives the code under test. Table-driven cases call
 * restart() first, so no state carries over from one case to the next.
 */
#include "core/invariants.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "turn_fixture.h"

#include <array>

namespace sw {
namespace {

using test::TurnTest;

// One turn pass: turnsCount of the mover (player 0) and of player 1, the acting player, and how
// much the acting player's turnsUsed should grow.
struct PassCase {
    const char* what;
    int turnsCountOfMover, turnsCountOfCurrent;
    int currentPlayer;
    int counted; // turnsUsed added to currentPlayer
};

TEST_F(TurnTest, TurnPassesAndCountsUnlessPowerOne) {
    const PassCase cases[] = {
        {"a counted turn", 1, 1, 0, 1},
        {"POWER 1 passes without counting", 0, 0, 0, 0},
        {"POWER 1 of the mover, but the acting player counts", 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        seat(0, 20, 1);
        // Player 1 stands on 27, so after the pass space 27 is raised and 20 is flattened.
        seat(1, 30 - 3, 2);
        giveTurn(0);
        // Set after giveTurn, so they only affect the afterAction below; in the third case the
        // mover's count is 0 but acting player 1's is 1, so player 1's turnsUsed still grows by
        // one.
        game.turnsCount[0] = c.turnsCountOfMover;
        game.turnsCount[1] = c.turnsCountOfCurrent;
        game.currentPlayer = c.currentPlayer;
        const int before = game.players[static_cast<std::size_t>(c.currentPlayer)].turnsUsed;
        // advanceTurn 1 asks afterAction to pass the turn; it is back at 0 afterwards.
        game.advanceTurn = 1;
        afterAction(game);
        EXPECT_EQ(game.players[static_cast<std::size_t>(c.currentPlayer)].turnsUsed, before + c.counted);
        EXPECT_EQ(game.turnPlayer, 1);
        EXPECT_EQ(turnIcon(game), 1);
        EXPECT_TRUE(space(27).raised);
        EXPECT_FALSE(space(20).raised);
        EXPECT_EQ(game.advanceTurn, 0);
        expectConsistent();
    }
}

TEST_F(TurnTest, AfterActionWithoutAdvanceKeepsTheTurnAndResetsTheMove) {
    seat(0, 20, 1);
    seat(1, 27, 2);
    giveTurn(0);
    // The roll sets dieNumber and a card draw is asked; afterAction without an advance clears both
    // and reopens the card step for player 0.
    roll(4);
    game.cardAction = CardAction::DrawAsked;
    afterAction(game);
    EXPECT_EQ(game.turnPlayer, 0);
    EXPECT_EQ(game.dieNumber, 0);
    EXPECT_EQ(game.cardAction, CardAction::None);
    EXPECT_EQ(game.turnPhase, TurnPhase::CardStepOpen);
    EXPECT_EQ(labelText(lbl::prompt), "SELECT PLAYER OR TO ROLL");
    EXPECT_TRUE(game.display.Label[lbl::clickDie].visible);
    EXPECT_EQ(labelText(lbl::playerCount), "2 PLAYERS");
    EXPECT_EQ(labelText(lbl::iconsOnBoard), "2");
    EXPECT_EQ(labelText(lbl::anthropicNumber), "0");
    EXPECT_EQ(labelText(lbl::standing), "HUMAN");
    EXPECT_EQ(labelText(lbl::iconName), "PRINCE");
    EXPECT_EQ(labelText(lbl::innergy), "PRINCE'S\nKARMIC INNERGY\n0 OMS");
    EXPECT_EQ(labelText(lbl::synergyCaption), "KARMIC SYNERGY");
    EXPECT_EQ(game.display.Picture1.hint, "AFTER YOU ROLL CLICK AND DRAG ICON TO MOVE.");
}

TEST_F(TurnTest, FourPlayersAskToPostAndAvatarsStandOut) {
    for (int i = 0; i < 4; ++i) seat(i, 20 + i, i + 1);
    // journeyState 2 makes player 0 an AVATAR; with four players seated, the prompt reads POST
    // instead of SELECT.
    game.journeyState[0] = 2;
    giveTurn(0);
    EXPECT_EQ(labelText(lbl::prompt), "POST PLAYER OR TO ROLL");
    EXPECT_EQ(labelText(lbl::standing), "AVATAR");
    // hyper 1 on player 1 shows as BODHISATTVA once the turn has passed to that player.
    game.players[1].hyper = 1;
    game.advanceTurn = 1;
    afterAction(game);
    EXPECT_EQ(labelText(lbl::standing), "BODHISATTVA");
}

TEST_F(TurnTest, BouncedOntoAnAnthropicSpaceInheritsTheState) {
    seat(0, 20, 1);
    seat(1, 40, 2);
    // Player 0 holds the anthropic state; the pass to player 1 on space 40 moves it to player 1.
    game.anthropicPlayer = 0;
    giveTurn(0);
    game.advanceTurn = 1;
    afterAction(game);
    EXPECT_EQ(game.anthropicPlayer, 1);
    EXPECT_EQ(labelText(lbl::message), "ANTHROPIC STATE");
    EXPECT_EQ(labelText(lbl::anthropicNumber), "1"); // written before the inheritance
}

TEST_F(TurnTest, RemoteAfterActionTakesTheSendersSlot) {
    seat(0, 20, 1);
    seat(1, 27, 2);
    seat(2, 5, 3);
    giveTurn(0);
    // Player 1 is the sender, in slot 2, so the turn goes to slot 3, which is player 2, not to the
    // slot after turn player 0.
    game.currentPlayer = 1;
    game.advanceTurn = 1;
    afterRemoteAction(game);
    EXPECT_EQ(game.turnPlayer, 2);
    // A sender outside the order leaves the slot as it is.
    game.players[3].orderPos = 0;
    game.currentPlayer = 3;
    game.advanceTurn = 1;
    afterRemoteAction(game);
    // The slot stays at player 2's slot 3, and the pass wraps round the three slots to slot 1,
    // which is player 0.
    EXPECT_EQ(game.turnPlayer, 0);
    expectConsistent();
}

TEST_F(TurnTest, AdvancePlayerNeedsTwoPlayers) {
    seat(0, 20, 1);
    giveTurn(0);
    // With one player seated, nxt counts the advance but cannot pass the turn, and advanceTurn
    // drops back to 0.
    nxt(game);
    EXPECT_EQ(game.advanceCount, 1);
    EXPECT_EQ(game.advanceTurn, 0);
    seat(1, 27, 2);
    game.dieNumber = 4;
    // With two players seated, the second nxt passes the turn to player 1 and clears the die.
    nxt(game);
    EXPECT_EQ(game.advanceCount, 2);
    EXPECT_EQ(game.turnPlayer, 1);
    EXPECT_EQ(game.dieNumber, 0);
}

TEST_F(TurnTest, UpperCaseJTogglesTheHiddenControls) {
    auto& d = game.display;
    // A lower-case j changes nothing; only 'J' toggles the five hidden controls and advanceShown
    // together.
    keyPress(game, 'j');
    EXPECT_FALSE(d.nxt.visible);
    keyPress(game, 'J');
    for (const Control* c : {&d.nxt, &d.Command4, &d.Label[9], &d.Label[10], &d.Image9})
        EXPECT_TRUE(c->visible);
    EXPECT_TRUE(game.advanceShown);
    keyPress(game, 'J');
    for (const Control* c : {&d.nxt, &d.Command4, &d.Label[9], &d.Label[10], &d.Image9})
        EXPECT_FALSE(c->visible);
    EXPECT_FALSE(game.advanceShown);
}

// The turn owner names the turn icon, or right after an entry (no icon bears the mark under the
// raised Big Bang) the newcomer served; the raised icon and face-up card show the two and nothing
// else.
TEST_F(TurnTest, TheTurnMarksNameTheTurnIcon) {
    // One marking: the turn owner and the served player written before drawTurnMarks, -1 for none.
    struct Case {
        const char* what;
        int owner, served;
        int alsoRaised; // an icon drawn raised besides the marks, -1 none
        bool consistent;
    };
    const Case cases[] = {
        {"the turn player's icon", 1, 1, -1, true},
        {"an entry: only the player served", -1, 1, -1, true},
        {"another player's icon", 0, 0, -1, false},
        {"nothing marked", -1, -1, -1, false},
        {"a second icon drawn raised", 1, 1, 0, false},
        {"an icon drawn raised with no owner", -1, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        seat(0, 20, 1);
        // Player 1 stands on 0, the Big Bang, so the served-only case is an entry.
        seat(1, 0, 2);
        giveTurn(1);
        game.turnOwner = c.owner;
        game.servedPlayer = c.served;
        drawTurnMarks(game);
        // The extra icon is raised after drawTurnMarks, so only the consistency check can notice
        // it.
        if (c.alsoRaised >= 0) game.display.Image1[static_cast<std::size_t>(c.alsoRaised)].raised = true;
        EXPECT_EQ(inconsistencies(game).empty(), c.consistent);
        if (c.consistent) {
            EXPECT_EQ(turnIcon(game), 1);
        }
    }
}

// An icon stands where its figure is, whatever an overlay shows: an overlay drawn or hidden on its
// own moves no icon, and the check names the space where the two disagree. A double image (the
// figure in view on two spaces) puts the icon on the lower one.
TEST_F(TurnTest, AnIconStandsWhereItsFigureIsNotWhereAnOverlayShowsIt) {
    // change is a plain function pointer, which the captureless lambdas below convert to.
    struct Case {
        const char* what;
        void (*change)(Game&);
        int standsOn; // iconSpace of the PRINCE afterwards; -1 off the board
        bool consistent;
    };
    const Case cases[] = {
        {"a figure walks to 24",
         [](Game& g) {
             setFigure(g, 24, Picture::icon(0, 1));
             setInView(g, 24, true);
             setInView(g, 20, false);
         },
         24, true},
        {"a double image on 12",
         [](Game& g) {
             setFigure(g, 12, Picture::icon(0, 0));
             setInView(g, 12, true);
         },
         12, true},
        {"the figure hidden", [](Game& g) { setInView(g, 20, false); }, -1, true},
        {"an overlay drawn on 12 alone",
         [](Game& g) {
             g.display.space[12].picture = Picture::icon(0, 0);
             g.display.space[12].visible = true;
         },
         20, false},
        {"the overlay of 20 hidden alone", [](Game& g) { g.display.space[20].visible = false; }, 20, false},
        {"the overlay of 20 raised or flattened alone",
         [](Game& g) { g.display.space[20].raised = !isRaised(g, 20); }, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        seat(0, 20, 1);
        giveTurn(0);
        // The starting state must pass the check, so any inconsistency found later comes from
        // change.
        ASSERT_TRUE(inconsistencies(game).empty());
        c.change(game);
        EXPECT_EQ(iconOffBoard(game, 0) ? -1 : iconSpace(game, 0), c.standsOn);
        EXPECT_EQ(inconsistencies(game).empty(), c.consistent);
    }
}

} // namespace
} // namespace sw
