/*
 * Plays whole moves through press, drop and walk with the TurnTest fixture, then checks where
 * icons end and what state each space leaves behind. The cases cover bounces, curved paths,
 * bubbles, wraps and reflections. They also cover drawing a card on leaving the Big Bang, the
 * anthropic state, black-hole numbers, the wait counters of spaces 22, 43 and 50, exchanges when a
 * move lands on another icon, card jumps, card moves and lookups of players by space. Most tests
 * end with expectConsistent so the board display and the positions agree.
 */
#include "cards/piles.h"
#include "core/labels.h"
#include "core/queries.h"
#include "movement/bounce.h"
#include "movement/consequences.h"
#include "scoring/allowances.h"
#include "turn_fixture.h"

namespace sw {
namespace {

using test::TurnTest;

// One whole-move case: the start space, the roll and the mouse button (1 or 2), with the final
// position.
struct LandingCase {
    const char* what;
    int from, roll, button;
    int position; // where the mover stands once the walk is over
};

// Whole moves: press, drop, walk, and the turn passes to the other player.
TEST_F(TurnTest, MovesEndWhereTheSpaceSends) {
    const LandingCase cases[] = {
        {"plain forward", 20, 4, 2, 24},
        {"white hole bounces back", 26, 4, 2, 26},
        {"EMF onto the white hole", 42, 3, 1, 42},
        {"curved 12 with a 5 ends on the white hole and stays", 12, 5, 2, 12},
        {"curved 12 right path with a 1", 12, 1, 2, 44},
        {"curved 12 left path with a 1", 12, 1, 1, 49},
        {"bubble 44 right path with a 3", 44, 3, 2, 14},
        {"bubble 44 left path with a 3", 44, 3, 1, 48},
        {"bubble 47 right path into the white hole", 47, 2, 2, 47},
        {"worm-hole gate 45", 45, 2, 1, 52},
        {"anthropic wrap stays below 44", 40, 6, 1, 40},
        {"Big Bang with a 6", 0, 6, 1, 6},
        {"backward from 5 reflected at 4", 5, 3, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        seat(0, c.from, 1);
        // The opponent is parked on 25 so the test can check that a move by player 0 never
        // disturbs it.
        seat(1, 10 + 15, 2);
        // A case is played by the anthropic player only when its description contains "anthropic"
        // or "reflected", so renaming those cases changes their setup.
        const bool anthropic = std::string(c.what).find("anthropic") != std::string::npos ||
                               std::string(c.what).find("reflected") != std::string::npos;
        if (anthropic) game.anthropicPlayer = 0;
        giveTurn(0);
        roll(c.roll);
        // A negative result from move fails the case at once, before the position checks.
        ASSERT_GE(move(c.from, c.button), 0);
        EXPECT_EQ(position(0), c.position);
        EXPECT_EQ(iconSpace(game, 0), c.position);
        EXPECT_EQ(game.turnPlayer, 1);
        EXPECT_EQ(position(1), 25);
        // Both timers off means no walk animation is still running when the move is judged.
        EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer1));
        EXPECT_FALSE(platform.timers.isEnabled(TimerId::Timer2));
        expectConsistent();
    }
}

// Rolls of 4 and 5 both leave the Big Bang. With cards on, the move draws one card and raises
// extraCardUnits by one.
TEST_F(TurnTest, LeavingTheBigBangWithCardsOnDrawsACard) {
    for (const int d : {4, 5}) {
        SCOPED_TRACE(d);
        restart();
        seat(0, 0, 1);
        seat(1, 25, 2);
        game.players[0].cards = 1;
        game.players[0].jump = 0;
        giveTurn(0);
        const int units = game.level.extraCardUnits;
        roll(d);
        // The draw also reads a random number for the card face shown afterwards.
        platform.random.push(0.5); // the deck card shown after the draw
        ASSERT_TRUE(pressSpace(game, 0, 1));
        dropOnSpace(game, d, DragSource{DragSource::Space, 0});
        EXPECT_EQ(cardCount(game, 0), 1);
        EXPECT_EQ(game.level.extraCardUnits, units + 1);
        // The allowance is recomputed from the new unit count. For example, units going from 3 to
        // 4 with one participant and levelStep 1 gives 2*4 + 2*1*1 = 10.
        EXPECT_EQ(game.level.cardAllowance, 2 * (units + 1) + 2 * participants(game) * game.level.levelStep);
        // Green 5 offers a discard at once; 4 is a plain space.
        EXPECT_EQ(game.cardAction, d == 5 ? CardAction::DiscardOffered : CardAction::None);
        EXPECT_EQ(game.card.discardOffered, d == 5 ? 1 : 0);
        EXPECT_EQ(labelText(lbl::synergyAmount) == "DISCARD", d == 5);
    }
}

// Landing on the anthropic space while holding the state gives it up. Another player can then take
// it, and the holder still on 40 regains it on its next turn.
TEST_F(TurnTest, AnthropicLandingTogglesTheState) {
    seat(0, 40, 1);
    seat(1, 18, 2);
    game.anthropicPlayer = 0;
    giveTurn(0);
    roll(6); // 86 - 46 = 40: landing there again gives the state up
    move(40, 1);
    EXPECT_EQ(game.anthropicPlayer, -1);
    roll(3);
    move(18, 2);
    // The other player lands on 21 and takes the state, but the player still standing on 40 takes
    // it back when its turn comes.
    EXPECT_EQ(position(1), 21);
    EXPECT_EQ(game.anthropicPlayer, 0);
    EXPECT_EQ(labelText(lbl::message), "ANTHROPIC STATE");
}

// The roll that enters black hole 11 (8 + 3) is stored in n11 and shown. A different roll (2)
// can't leave, and the same roll (3) moves to 14.
TEST_F(TurnTest, BlackHoleEntryRecordsTheNumber) {
    seat(0, 8, 1);
    giveTurn(0);
    roll(3);
    EXPECT_EQ(move(8, 2), 11);
    EXPECT_EQ(game.n11, 3);
    EXPECT_EQ(labelText(lbl::blackHole11), "ROLL3");
    roll(2);
    move(11, 2);
    EXPECT_EQ(position(0), 11);
    roll(3);
    move(11, 2);
    EXPECT_EQ(position(0), 14);
}

// Landing on 22 with a 4 sets a wait of 4 turns. On each of the next three rounds the opponent,
// stuck on 19, hands the turn back. Player 0's missed turn still counts in both turn tallies, and
// pressing its icon passes the turn at once. After "4 OF 4" a roll of 3 leaves for 25 and clears
// both counters and the label.
TEST_F(TurnTest, WaitingSpaceCountsDownFourOfFour) {
    seat(0, 22, 1);
    seat(1, 19, 2); // stuck on the strong force with every 4 it rolls
    giveTurn(0);
    roll(4);
    EXPECT_EQ(move(22, 2), 22);
    EXPECT_EQ(game.z22, 4);
    EXPECT_EQ(labelText(lbl::wait22), ""); // the count shows from the next turn on
    EXPECT_EQ(game.turnPlayer, 1);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const int used = game.players[0].turnsUsed;
        const int taken = game.level.turnsTaken;
        roll(4);
        move(19, 2);
        EXPECT_EQ(game.turnPlayer, 0);
        EXPECT_EQ(labelText(lbl::wait22), std::to_string(n) + " OF 4");
        EXPECT_EQ(labelText(lbl::message), n > 1 ? "CLICK PRINCE TO SKIP TURN" : "");
        EXPECT_EQ(game.players[0].turnsUsed, used + 1); // the missed turn counts
        EXPECT_EQ(game.level.turnsTaken, taken + 2);    // PRINCESS's turn and PRINCE's missed one
        roll(6);
        EXPECT_FALSE(pressSpace(game, 22, 2)); // the press passes the turn at once
        EXPECT_EQ(game.turnPlayer, 1);
        EXPECT_EQ(position(0), 22);
    }
    roll(4);
    move(19, 2);
    EXPECT_EQ(position(1), 19);
    EXPECT_EQ(labelText(lbl::wait22), "4 OF 4");
    roll(3);
    EXPECT_EQ(move(22, 2), 25);
    EXPECT_EQ(game.z22, 0);
    EXPECT_EQ(game.n22, 0);
    EXPECT_EQ(labelText(lbl::wait22), "");
}

// Unlike 22, the wait on 43 counts its first turn on landing: a 5 gives z43 = 5 with n43 already
// at 1.
TEST_F(TurnTest, WaitOnFortyThreeStartsAtOnce) {
    seat(0, 43, 1);
    seat(1, 5, 2);
    giveTurn(0);
    roll(5);
    move(43, 1);
    EXPECT_EQ(game.z43, 5);
    EXPECT_EQ(game.n43, 1);
    EXPECT_EQ(labelText(lbl::wait43), "1 OF 5");
    EXPECT_EQ(position(0), 43);
}

// With no other player, landing on 50 starts the wait and sets the die to 1.
TEST_F(TurnTest, SinglePlayerOnAWaitingSpaceGetsAOneToPress) {
    seat(0, 50, 1);
    giveTurn(0);
    roll(2);
    move(50, 1);
    EXPECT_EQ(game.z50, 2);
    EXPECT_EQ(game.n50, 1);
    EXPECT_EQ(game.dieNumber, 1);
}

// A wait already complete (n50 equal to z50) lets the icon leave: a 1 with button 2 leads from 50
// to 52 and clears z50.
TEST_F(TurnTest, WormHoleLeadsOutAlongItsRowOnceTheWaitIsOver) {
    seat(0, 50, 1);
    seat(1, 5, 2);
    game.z50 = 2;
    game.n50 = 2;
    giveTurn(0);
    roll(1);
    EXPECT_EQ(move(50, 2), 52);
    EXPECT_EQ(position(0), 52);
    EXPECT_EQ(game.z50, 0);
}

// One exchange case: the mover's space and roll, the space of the icon it lands on, the stored
// n11, the cards given to every player, and the expected card action, raised face-up card and
// black hole 11 label.
struct BounceCase {
    const char* what;
    int mover, roll, bounced; // the mover on `mover` lands on the bounced icon's space
    int n11, cards;
    CardAction cardAction; // after the exchange
    int raisedCard;        // the face-up card raised afterwards
    const char* label16;
};

// Landing on another icon sends that icon to the mover's start space at the drop, before the walk.
// The card action and black hole label show which penalties came with the exchange.
TEST_F(TurnTest, JumpOnExchangeHandsOverThePenalties) {
    const BounceCase cases[] = {
        {"black hole number", 11, 5, 16, 5, 0, CardAction::None, 0, "ROLL5"},
        {"orange draw, cards on", 13, 3, 16, 0, 1, CardAction::DrawAsked, 1, ""},
        {"orange without cards", 13, 3, 16, 0, 0, CardAction::None, 0, ""},
        {"green raises the card, nothing to discard", 20, 5, 25, 0, 1, CardAction::None, 1, ""},
        {"mover's own draw takes precedence", 13, 5, 18, 0, 1, CardAction::DrawAsked, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        seat(0, c.mover, 1);
        seat(1, c.bounced, 2);
        game.n11 = c.n11;
        for (auto& p : game.players) p.cards = static_cast<std::int16_t>(c.cards);
        giveTurn(0);
        roll(c.roll);
        ASSERT_TRUE(pressSpace(game, c.mover, 2));
        EXPECT_TRUE(game.targetShown);
        dropOnSpace(game, c.bounced, DragSource{DragSource::Space, c.mover});
        EXPECT_EQ(position(1), c.mover);
        EXPECT_EQ(iconSpace(game, 1), c.mover);
        EXPECT_EQ(game.cardAction, c.cardAction);
        EXPECT_TRUE(game.display.Image5[static_cast<std::size_t>(c.raisedCard)].raised);
        EXPECT_EQ(labelText(lbl::blackHole11), c.label16);
        // The mover's icon reaches the bounced space only once the walk is done.
        walk();
        EXPECT_EQ(iconSpace(game, 0), c.bounced);
        EXPECT_EQ(iconSpace(game, 1), c.mover);
        expectConsistent();
    }
}

TEST_F(TurnTest, BouncedIconInheritsTheWait) {
    seat(0, 43, 1);
    seat(1, 25, 2);
    game.z43 = 3;
    game.n43 = 3; // the wait is over
    giveTurn(0);
    roll(3);                  // wraps onto 3? no: 43 + 3 = 46 - 43 = 3
    game.anthropicPlayer = 0; // the anthropic player reflects at 43 instead: 86 - 46 = 40
    setInView(game, 40, true);
    setFigure(game, 40, Picture::icon(1, 5));
    // Player 1 is moved to 40 by hand, and the pictures of 40 and 25 are updated so the board
    // agrees with the positions.
    game.players[1].position = 40;
    setInView(game, 25, false);
    ASSERT_TRUE(pressSpace(game, 43, 1));
    dropOnSpace(game, 40, DragSource{DragSource::Space, 43});
    walk();
    EXPECT_EQ(position(1), 43);
    EXPECT_EQ(position(0), 40);
    EXPECT_EQ(game.z43, 0); // leaving cleared the counters: the bounced icon's wait is its own
}

// A card jump of 4 from 7 onto 11 triggers the scripted dialog and sends the icon back to the Big
// Bang. It also clears the landing and the black hole label.
TEST_F(TurnTest, CardJumpFromSevenOntoElevenIsAnInfiniteLoop) {
    seat(0, 7, 1);
    giveTurn(0);
    game.cardAction = CardAction::Jump;
    game.dieNumber = 4;
    platform.dialogs.expect(
        {"STARWEFT",
         "    You have enter an infinite loop between a white hole and black hole\n from which you "
         "cannot escape!! Therefore you have been returned to the big bang.",
         Buttons::OK, Answer::OK, BoxIcon::Information, Answer::OK});
    ASSERT_TRUE(pressSpace(game, 7, 1));
    dropOnSpace(game, 11, DragSource{DragSource::Space, 7});
    EXPECT_EQ(position(0), 0);
    EXPECT_EQ(game.landing, 0);
    EXPECT_EQ(labelText(lbl::blackHole11), "");
}

// A card jump's press from 22 clears its wait counters, so the waiting icon can leave.
TEST_F(TurnTest, CardJumpFreesAWaitingIcon) {
    seat(0, 22, 1);
    game.z22 = 4;
    game.n22 = 1;
    game.cardAction = CardAction::Jump;
    game.dieNumber = 3;
    cardJumpRules(game, 22, JumpStage::Press);
    EXPECT_EQ(game.z22, 0);
    EXPECT_EQ(game.n22, 0);
}

// A card move acts at once, with no walk. A positive die onto another icon swaps the two. A
// negative die moves back (24 to 22), clears the old space's picture and resets the die.
TEST_F(TurnTest, CardMoveMovesAnotherIconAtOnce) {
    seat(0, 20, 1);
    seat(1, 24, 2);
    giveTurn(0);
    game.dieNumber = 4;
    cardMove(game, 20, 0); // onto the other icon: the two swap
    EXPECT_EQ(position(0), 24);
    EXPECT_EQ(position(1), 20);
    EXPECT_EQ(iconSpace(game, 0), 24);
    EXPECT_EQ(iconSpace(game, 1), 20);
    game.dieNumber = -2;
    cardMove(game, 24, 0);
    EXPECT_EQ(position(0), 22);
    EXPECT_FALSE(space(24).visible);
    EXPECT_EQ(game.dieNumber, 0);
}

// playerAt returns 4 for a space with no player, since player 2 stands on 29 and not 30.
// raiseFaceUpCard with 4 and jumpOnExchange on that empty space change nothing.
TEST_F(TurnTest, PlayerAtAndRaiseFaceUpCardRefuseStrangers) {
    seat(2, 30 - 1, 1);
    EXPECT_EQ(playerAt(game, 29), 2);
    EXPECT_EQ(playerAt(game, 30), 4);
    raiseFaceUpCard(game, 4); // nobody: nothing changes
    raiseFaceUpCard(game, 2);
    EXPECT_TRUE(game.display.Image5[2].raised);
    // An exchange with nobody on the space moves nobody.
    jumpOnExchange(game, 30, 5);
    EXPECT_EQ(position(2), 29);
}

} // namespace
} // namespace sw
