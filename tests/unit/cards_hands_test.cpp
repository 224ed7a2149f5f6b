/*
 * Unit tests for playing from the hands. They cover the nearest-space search, jumps made with a
 * face card or a zero pair, the five-card winning hand, emptying a hand, leafing through face-up
 * and number-side cards, the card-area hints and the full redraw. JumpTest seats PRINCE and
 * PRINCESS and gives PRINCE the turn. Card play is driven the way input arrives: a press on a
 * hand's face or stack, then a drop on a stack. A die roll is scripted by pushing (n - 0.5) / 6 to
 * platform.random. Refusals are expected as dialog boxes queued with expectBox.
 */
#include "cards/card_input.h"
#include "cards/card_jumps.h"
#include "cards/hands.h"
#include "cards_fixture.h"
#include "core/labels.h"

namespace sw {
namespace {

using test::CardTest;

// muv measures from the raised space, and a negative result lies backward. With nothing raised it
// measures from 0. Codes 10 and -1 from space 9 both give 60.
TEST_F(CardTest, MuvFindsTheNearestSpaceOfAKindFromTheRaisedSpace) {
    struct Case {
        int raised, code, want;
    };
    const Case cases[] = {
        {23, 2, -19}, // 4 and 42 are both 19 away: the earlier entry wins
        {45, 8, 5},   {9, 4, 0},   {9, 5, 3},   {9, 2, -5},
        {9, 10, 60},  {9, -1, 60}, {-1, 9, 21}, // no raised space measures from 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.raised) + " kind " + std::to_string(k.code));
        // Only the case's space is raised; raised -1 leaves every space lowered.
        for (int s = 0; s < spaceCount; ++s) setRaised(game, s, s == k.raised);
        EXPECT_EQ(muv(game, k.code), k.want);
    }
}

// PRINCE (0) has the turn on weak-force space 9; PRINCESS (1) stands on orange 13.
class JumpTest : public CardTest {
  protected:
    void SetUp() override {
        seat(0, 9);
        seat(1, 13);
        giveTurn(0);
    }
    // The press picks up player 0's face card, and the drop on player 0's own stack plays it.
    void playOwnFaceCard() {
        ASSERT_TRUE(pressHandFace(game, 0));
        dropOnHandStack(game, 0, DragSource{DragSource::FaceCard, 0});
    }
};

// A face 2 finds EMF 5 back at space 4: dieNumber is -5 with no roll, and the match flags stay 0.
// A face -4 names weak force, the kind of space 9 itself, so the die rolls at once; (2 - 0.5) / 6
// gives a 2, and both match flags become 1.
TEST_F(JumpTest, OwnFaceCardJumpsToItsKindAndTurnsOver) {
    struct Case {
        int faceValue, dieNumber, match;
    };
    // EMF lies 5 back at 4; weak force is the kind of space 9 itself, so the die rolls at once (a 2).
    for (const Case k : {Case{2, -5, 0}, Case{-4, 2, 1}}) {
        SCOPED_TRACE(k.faceValue);
        emptyHand(game, 0);
        setFaceShown(game, 0, std::nullopt);
        game.cardAction = CardAction::None;
        game.dieNumber = game.card.cardMatchMove = game.card.cardMatchTurn = 0;
        game.turnPhase = TurnPhase::CardStepOpen;
        showCardPrompt(game, CardPrompt::None);
        const auto numbers = give(0, {3, 5}, 1);
        // give left the 5 on show; moving the shown place back to the 3 makes the played card land
        // between the 3 and the 5.
        game.card.shownPos[0] = 1;
        showCard(game, 0, 1); // the 3 is on show
        const auto played = give(0, {k.faceValue}, 0);
        if (k.match == 1) platform.random.push((k.dieNumber - 0.5) / 6);
        playOwnFaceCard();
        EXPECT_EQ(game.dieNumber, k.dieNumber);
        EXPECT_EQ(game.card.cardMatchMove, k.match);
        EXPECT_EQ(game.card.cardMatchTurn, k.match);
        EXPECT_EQ(game.cardAction, CardAction::Jump);
        EXPECT_EQ(label(14), "JUMP");
        EXPECT_EQ(game.turnPhase, TurnPhase::CardStepDone);
        // Right after the shown number-side card, number side up.
        EXPECT_EQ(pile(0), (std::vector<int>{numbers[0], played[0], numbers[1]}));
        EXPECT_EQ(game.card.cardTable[played[0]].side, 1);
        EXPECT_EQ(stack(0).picture, Picture::cardNumber(k.faceValue));
        EXPECT_EQ(face(0).picture, Picture::blankFace());
    }
}

// The played face -4 is held as dragFaceValue 4. With a shown 4 the pair makes zero and is
// accepted whatever the caption says. With a shown 3, a caption of 4 less 4 is zero and accepted,
// while 6 less 4 is refused.
TEST_F(JumpTest, PassingJumpNeedsAZeroWithTheShownCardOrTheCardPoints) {
    struct Case {
        int shown;
        const char* points;
        bool accepted;
    };
    const Case cases[] = {{4, "9", true}, {3, "6", false}, {3, "4", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.shown) + " with CARD POINTS " + k.points);
        emptyHand(game, 0);
        emptyHand(game, 1);
        for (int s = 0; s < spaceCount; ++s) setInView(game, s, false);
        // SetUp runs again to re-seat both players after the spaces were cleared from view.
        SetUp();
        setFaceShown(game, 0, std::nullopt);
        setFaceShown(game, 1, std::nullopt);
        game.cardAction = CardAction::None;
        game.dieNumber = 0;
        game.turnPhase = TurnPhase::CardStepOpen;
        const auto played = give(0, {-4}, 0);
        const auto theirs = give(1, {k.shown}, 1);
        setPointsCaption(game, 1, k.points);
        // A refused drop must leave the table exactly as it was.
        const CardTable before = game.card.cardTable;
        if (!k.accepted) expectBox(text::arithmetic, BoxIcon::Exclamation);
        ASSERT_TRUE(pressHandFace(game, 0));
        EXPECT_EQ(game.card.dragFaceValue, 4);
        dropOnHandStack(game, 1, DragSource{DragSource::FaceCard, 0});
        if (!k.accepted) {
            EXPECT_EQ(game.card.cardTable, before);
            EXPECT_EQ(game.turnPhase, TurnPhase::CardStepOpen);
            continue;
        }
        // Weak force from 13: 9 and 17 are 4 away, the earlier wins. PRINCESS jumps there at once
        // and takes PRINCE's space; he is bounced to hers.
        EXPECT_EQ(game.dieNumber, 0);
        EXPECT_EQ(iconSpace(game, 1), 9);
        EXPECT_EQ(iconSpace(game, 0), 13);
        EXPECT_EQ(pile(1), (std::vector<int>{theirs[0], played[0]}));
        EXPECT_EQ(game.card.cardTable[played[0]].side, 1);
        EXPECT_EQ(stack(1).picture, Picture::cardNumber(-4));
        EXPECT_EQ(face(0).picture, Picture::blankFace());
        EXPECT_EQ(game.card.otherParty, 1);
        EXPECT_EQ(game.turnPhase, TurnPhase::CardStepDone);
        EXPECT_EQ(game.cardAction, CardAction::None);
    }
}

TEST_F(JumpTest, PassingJumpIsRefusedFromColouredSpaces) {
    struct Case {
        int space;
        CardAction cardAction;
        bool box;
    };
    // From spaces 20 and 8 the pass is refused with a box. At 20 with a discard offered it is
    // refused without one; the table never changes.
    for (const Case k : {Case{20, CardAction::None, true}, Case{20, CardAction::DiscardOffered, false},
                         Case{8, CardAction::None, true}}) {
        SCOPED_TRACE(k.space);
        emptyHand(game, 0);
        emptyHand(game, 1);
        setFaceShown(game, 0, std::nullopt);
        setInView(game, game.players[0].position, false);
        place(0, k.space);
        giveTurn(0);
        give(0, {-4}, 0);
        give(1, {4}, 1);
        game.cardAction = k.cardAction;
        const CardTable before = game.card.cardTable;
        if (k.box) expectBox(text::tryAnything, BoxIcon::Exclamation);
        ASSERT_TRUE(pressHandFace(game, 0));
        dropOnHandStack(game, 1, DragSource{DragSource::FaceCard, 0});
        EXPECT_EQ(game.card.cardTable, before);
    }
}

TEST_F(JumpTest, PairJumpUsesAZeroPairWithoutMovingACard) {
    struct Case {
        std::initializer_list<int> numbers;
        int rolled, dieNumber, match;
    };
    // Each case checks the die number, the match flag and the JUMP label, and every card's holder
    // stays the same.
    const Case cases[] = {
        {{5, -5}, 0, 3, 0}, // curved space 12 is 3 ahead
        {{5, 2}, 0, 5, 1},  // no pair and no roll: the die rolls at once (a 5)
        {{5, 2}, 4, 4, 0},  // no pair: the rolled number is jumped
    };
    for (const Case& k : cases) {
        emptyHand(game, 0);
        game.dieNumber = k.rolled;
        game.cardAction = CardAction::None;
        game.card.cardMatchMove = game.card.cardMatchTurn = 0;
        give(0, k.numbers, 1);
        const CardTable before = game.card.cardTable;
        if (k.match == 1) platform.random.push((k.dieNumber - 0.5) / 6);
        pairJump(game, 0);
        EXPECT_EQ(game.dieNumber, k.dieNumber);
        EXPECT_EQ(game.card.cardMatchMove, k.match);
        EXPECT_EQ(game.cardAction, CardAction::Jump);
        EXPECT_EQ(label(14), "JUMP");
        for (int c = 1; c <= 40; ++c) EXPECT_EQ(game.card.cardTable[c].holder, before[c].holder);
    }
}

TEST_F(JumpTest, AfterAFailedHypercosmicJourneyARightPressIsAPairJump) {
    // With hyperOn set and player 0's pass flag raised, a press with button 2 on the stack acts as
    // a pair jump and returns false.
    game.hyperOn = 1;
    game.level.hyperPassFlag[0] = 1;
    give(0, {5, -5}, 1);
    EXPECT_FALSE(pressHandStack(game, 0, 2));
    EXPECT_EQ(game.dieNumber, 3); // curved space 12 is 3 ahead
    EXPECT_EQ(game.cardAction, CardAction::Jump);
    EXPECT_EQ(label(14), "JUMP");

    // From a coloured space the press is refused.
    game.cardAction = CardAction::None;
    game.dieNumber = 0;
    showCardPrompt(game, CardPrompt::None);
    // Raising space 13 makes the press come from a coloured space, so it is refused with a box and
    // nothing changes.
    for (int s = 0; s < spaceCount; ++s) setRaised(game, s, s == 13);
    expectBox(text::tryAnything, BoxIcon::Exclamation);
    EXPECT_FALSE(pressHandStack(game, 0, 2));
    EXPECT_EQ(game.cardAction, CardAction::None);
    EXPECT_EQ(game.dieNumber, 0);
}

TEST_F(CardTest, WinningHandIsFiveNumberSideCardsAddingToZero) {
    seat(3, 30);
    giveTurn(3);
    struct Case {
        std::initializer_list<int> numbers, faces;
        bool want;
    };
    // Only five number-side cards summing to zero win. A fifth card lying face up, or only four
    // cards, fails.
    const Case cases[] = {
        {{0, 3, -3, 9, -9}, {}, true},
        {{0, 3, -3, 9}, {-9}, false},
        {{3, -3, 9, -9}, {}, false},
    };
    for (const Case& k : cases) {
        emptyHand(game, 3);
        give(3, k.numbers, 1);
        give(3, k.faces, 0);
        hum(game);
        EXPECT_EQ(holdsWinningHand(game, 5), k.want);
    }
    // Clearing the turn owner and the raised spaces leaves nobody raised, so the check is false
    // for player 4 as well.
    game.turnOwner = game.servedPlayer = -1;
    drawTurnMarks(game);
    for (int s = 0; s < spaceCount; ++s) setRaised(game, s, false);
    EXPECT_FALSE(holdsWinningHand(game, 4)); // nobody raised
}

TEST_F(CardTest, EmptyHandPutsTheCardsAtTheEndOfTheDeck) {
    const auto numbers = give(2, {6, -1}, 1);
    const auto faces = give(2, {8}, 0);
    game.players[2].spare20 = 7;
    // The hand goes to the deck's end in hand order, face side down and not shown, and spare20 is
    // reset. The face picture is left as it was.
    emptyHand(game, 2);
    const std::vector<int> deck = pile(HOLDER_DECK);
    ASSERT_EQ(deck.size(), 40U);
    EXPECT_EQ(std::vector<int>(deck.end() - 3, deck.end()),
              (std::vector<int>{numbers[0], numbers[1], faces[0]}));
    for (int c : {numbers[0], numbers[1], faces[0]}) {
        EXPECT_EQ(game.card.cardTable[c].side, 0);
        EXPECT_EQ(game.card.cardTable[c].shown, 0);
    }
    EXPECT_EQ(game.players[2].spare20, 0);
    EXPECT_EQ(stack(2).picture, Picture::blankStack());
    EXPECT_EQ(face(2).picture, Picture::cardFace(8)); // left as it was
}

TEST_F(CardTest, LeafingThroughAHandHidesAnotherPlayersZeroPair) {
    seat(0, 9);
    seat(1, 26);
    giveTurn(0);
    for (int p : {0, 1}) {
        SCOPED_TRACE(p);
        const auto cards = give(p, {2, 6, -6}, 1);
        // For player 0, the turn player, the double click shows the 6 at place 2. For player 1 the
        // same 6 and -6 pair makes the stack go blank. In both cases the 6 ends up shown and the
        // phase is HandStepped.
        doubleClickHandStack(game, p);
        // The shown -6 and the 6 before it make zero.
        if (p == 1) {
            EXPECT_EQ(stack(p).picture, Picture::blankStack());
        } else {
            EXPECT_EQ(stack(p).picture, Picture::cardNumber(6));
            EXPECT_EQ(game.card.shownPos[at(p)], 2);
        }
        EXPECT_EQ(game.card.cardTable[cards[1]].shown, 1);
        EXPECT_EQ(game.turnPhase, TurnPhase::HandStepped);
    }
    // A blank stack cannot be drawn from.
    EXPECT_FALSE(pressHandStack(game, 1, 1));
}

TEST_F(CardTest, LeafingThroughFaceUpCardsWrapsAndSkipsNumberSides) {
    give(1, {3, 7}, 0);
    give(1, {4}, 1);
    // Start on the face-up 3: the first step shows the 7 at place 2, and the next wraps past the
    // number-side 4 back to the 3.
    game.card.shownPos[1] = 1;
    doubleClickHandFace(game, 1);
    EXPECT_EQ(face(1).picture, Picture::cardFace(7)); // wrapped past the number-side 4
    EXPECT_EQ(game.card.shownPos[1], 2);
    doubleClickHandFace(game, 1);
    EXPECT_EQ(face(1).picture, Picture::cardFace(3));
    emptyHand(game, 1);
    give(1, {5}, 1);
    // A hand with no face-up card steps to a blank face.
    stepFaceView(game, 1);
    EXPECT_EQ(face(1).picture, Picture::blankFace());
}

TEST_F(CardTest, TurnStartHidesTheTurnPlayersZeroPair) {
    seat(2, 9);
    giveTurn(2);
    give(2, {4, -4}, 1);
    turnStartCardView(game, 2);
    // The shown 4 and -4 make a zero pair, so the stack is blank. Once a 1 is added and shown, it
    // appears.
    EXPECT_EQ(stack(2).picture, Picture::blankStack());
    give(2, {1}, 1);
    turnStartCardView(game, 2);
    EXPECT_EQ(stack(2).picture, Picture::cardNumber(1));
}

TEST_F(CardTest, CardAreaHintsFollowTheModes) {
    struct Case {
        int cardsOn, jumpOn;
        const char *face, *stack;
    };
    const Case cases[] = {
        {1, 0, text::faceHint, text::stackHint},
        {0, 1, text::faceHint, text::cardsOff},
        {0, 0, text::cardsOff, text::cardsOff},
    };
    // With cards on, both hints are shown. With only jump on, the face hint stays and the stack
    // reads cardsOff. With both off, both read cardsOff.
    for (const Case& k : cases) {
        game.cardsOn = k.cardsOn;
        game.jumpOn = k.jumpOn;
        setCardAreaHints(game);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(face(p).hint, k.face);
            EXPECT_EQ(stack(p).hint, k.stack);
        }
    }
}

TEST_F(CardTest, RefreshAllCardsRedrawsHandsDeckAndDiscards) {
    give(1, {9}, 0);
    give(1, {2, -2}, 1);
    give(HOLDER_DISCARDS, {4}, 1);
    game.card.discardPos = 1;
    game.card.lastCutPos = 12;
    game.display.Image5[1].picture = game.display.Image12[1].picture = Picture{}; // drawn over, then redrawn
    game.display.Image13.picture = Picture{};
    // The redraw restores player 1's face 9 and the discard 4. The stack stays blank because the
    // shown -2 pairs with the 2. Label30[1] counts one discard, and lastCutPos is reset to -1.
    refreshAllCards(game);
    EXPECT_EQ(face(1).picture, Picture::cardFace(9));
    EXPECT_EQ(stack(1).picture, Picture::blankStack()); // a zero pair
    EXPECT_EQ(game.display.Image13.picture, Picture::cardNumber(4));
    EXPECT_EQ(game.display.Label30[1].text, "1");
    EXPECT_EQ(game.card.lastCutPos, -1);
}

} // namespace
} // namespace sw
