/*
 * Checks the rules applied where a move ends. The table tests call dropRules or cardJumpRules
 * directly on a seated player who has the turn, then compare cardAction, n11, anthropicPlayer,
 * dieNumber and the synergy and black-hole labels with each case. restart() before every case
 * stops one case's state from leaking into the next. The single-scenario tests drive the real
 * roll, press, drop and walk helpers to check what follows a move.
 */
#include "cards/piles.h"
#include "core/labels.h"
#include "movement/consequences.h"
#include "turn_fixture.h"

namespace sw {
namespace {

using test::TurnTest;

struct ColourCase {
    const char* what;
    int from, die, cards;
    CardAction cardAction; // after the drop rules
    const char* stepLabel; // empty: the label keeps the synergy the turn start wrote there
};

TEST_F(TurnTest, OrangeSpacesAskForACardWithCardsOn) {
    const ColourCase cases[] = {
        {"orange 8 from 5", 5, 3, 1, CardAction::DrawAsked, "DRAW"},
        {"orange 8 without cards", 5, 3, 0, CardAction::None, ""},
        {"orange 3 through the wrap from 40", 40, 6, 1, CardAction::DrawAsked, "DRAW"},
        {"a waiting space first sets its wait", 43, 3, 1, CardAction::None, ""},
        {"plain 9 from 5", 5, 4, 1, CardAction::None, ""},
        {"orange 37 from the Big Bang needs more than 3", 0, 3, 1, CardAction::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        seat(0, c.from, 1);
        // The cast is needed because cards is a std::int16_t while the case stores an int.
        game.players[0].cards = static_cast<std::int16_t>(c.cards);
        giveTurn(0);
        game.dieNumber = c.die;
        const std::string synergy = labelText(lbl::synergyAmount);
        // Confirms the premise of the last check: before the drop the label reads the level's
        // karmicSynergy followed by " OMS".
        EXPECT_EQ(synergy, std::to_string(game.level.karmicSynergy) + " OMS");
        dropRules(game, c.from);
        EXPECT_EQ(game.cardAction, c.cardAction);
        // A non-empty stepLabel is compared as text. An empty one (first byte zero) means the
        // label must still equal the synergy text read before dropRules.
        EXPECT_EQ(labelText(lbl::synergyAmount), *c.stepLabel ? std::string(c.stepLabel) : synergy);
    }
}

TEST_F(TurnTest, DrawingAfterTheMoveKeepsTheTurn) {
    seat(0, 5, 1);
    seat(1, 20, 2);
    game.players[0].cards = 1;
    giveTurn(0);
    roll(3);
    // 5 plus the rolled 3 lands on orange 8, the same landing as the first case of the table
    // above.
    EXPECT_EQ(move(5, 2), 8);
    EXPECT_EQ(position(0), 8);
    EXPECT_EQ(game.cardAction, CardAction::DrawAsked);
    EXPECT_EQ(game.turnPlayer, 0); // the card step of the draw passes the turn
    // The draw the orange space asks for is made, although the move began on the green space 5 and
    // the press of the move hid the Big Bang.
    ASSERT_TRUE(pressDeckCard(game));
    // Scripts the next random draw as 0.0 for the card taken from the deck.
    platform.random.push(0.0);
    dropOnHandFace(game, 0, DragSource{DragSource::DeckCard, 0});
    EXPECT_EQ(cardCount(game, 0), 1);
    EXPECT_EQ(game.cardAction, CardAction::None);
    // Once the card is placed, the turn passes to player 1, seated on 20.
    EXPECT_EQ(game.turnPlayer, 1);
}

struct JumpCase {
    const char* what;
    int from, die;
    JumpStage stage;
    int anthropicBefore, anthropicAfter;
    int n11, label16;
    int dieAfter;
};

TEST_F(TurnTest, CardJumpRulesByStage) {
    // In the first case, 5 plus a die of 6 reaches the black hole, so n11 becomes 6 and label16
    // requires the label to read "ROLL6".
    const JumpCase cases[] = {
        {"into the black hole records the jump", 5, 6, JumpStage::Drop, -1, -1, 6, 1, 6},
        {"onto the white hole does not move", 10, 5, JumpStage::Drop, -1, -1, 0, 0, 0},
        {"the Big Bang's jump to the white hole", 0, 15, JumpStage::Drop, -1, -1, 0, 0, 0},
        {"anthropic at the drop", 15, 6, JumpStage::Drop, -1, 0, 0, 0, 6},
        {"anthropic not at the press", 15, 6, JumpStage::Press, -1, -1, 0, 0, 6},
        {"anthropic at once for another player", 36, 4, JumpStage::Immediate, 0, -1, 0, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        seat(0, c.from, 1);
        giveTurn(0);
        game.anthropicPlayer = c.anthropicBefore;
        // Every case enters cardJumpRules as though a jump card had been played.
        game.cardAction = CardAction::Jump;
        game.dieNumber = c.die;
        cardJumpRules(game, c.from, c.stage);
        EXPECT_EQ(game.anthropicPlayer, c.anthropicAfter);
        EXPECT_EQ(game.n11, c.n11);
        // label16 zero means the black-hole label must stay empty. Otherwise it must read "ROLL"
        // followed by n11.
        EXPECT_EQ(labelText(lbl::blackHole11), c.label16 ? "ROLL" + std::to_string(c.n11) : "");
        EXPECT_EQ(game.dieNumber, c.dieAfter);
    }
}

TEST_F(TurnTest, CardJumpAtThePressLeavesAColouredTargetForTheDrop) {
    seat(0, 20, 1);
    game.players[0].cards = 1;
    giveTurn(0);
    game.cardAction = CardAction::Jump;
    game.dieNumber = 7; // onto orange 27
    game.display.Label[lbl::blackHole11].text = "ROLL2";
    cardJumpRules(game, 20, JumpStage::Press);
    // At the press the jump is still pending. Only the drop resolves it, on orange 27 (20 + 7),
    // into a draw request.
    EXPECT_EQ(game.cardAction, CardAction::Jump);
    cardJumpRules(game, 20, JumpStage::Drop);
    EXPECT_EQ(game.cardAction, CardAction::DrawAsked);
    EXPECT_EQ(labelText(lbl::synergyAmount), "DRAW");
}

TEST_F(TurnTest, AvatarIgnoresTheRulesBelowTheBubbles) {
    seat(0, 19, 1);
    // journeyState 2 on player 0 is the condition under test. With it, the press keeps the rolled
    // 4 and the walk reaches 19 + 4 = 23.
    game.journeyState[0] = 2;
    giveTurn(0);
    roll(4); // the strong force would hold a human
    EXPECT_TRUE(pressSpace(game, 19, 1));
    EXPECT_EQ(game.dieNumber, 4);
    dropOnSpace(game, 23, DragSource{DragSource::Space, 19});
    walk();
    EXPECT_EQ(position(0), 23);
}

} // namespace
} // namespace sw
