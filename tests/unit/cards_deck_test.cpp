/*
 * Unit tests for the deck and discard piles and for how a hand's cards are shown, built on the
 * CardTest fixture. The fixture deals cards by value out of the deck and, at teardown, reports
 * every inconsistency left in the card table. Each test sets the table, display or turn phase
 * directly, calls one operation and compares fields and drawn pictures: the deal, showing and
 * selecting, the cut, flipping the discards, stepping through number sides, hum, the invariant
 * check, named variables and the pile index. Cut draws are scripted through platform.random. Tests
 * that break state put it back before the next case so the teardown check passes.
 */
#include "cards/card_display.h"
#include "cards/deck_controls.h"
#include "cards/hands.h"
#include "cards_fixture.h"
#include "core/state_vars.h"

#include <algorithm>

namespace sw {
namespace {

using test::CardTest;

// The deal leaves card c at deck place c, face side down, with id c + 1. Values run row1 then
// row2, twice over: place 3 holds row1[2] = 2, place 11 holds row2[0] = 0, and place 21 starts the
// second round with row1[0] = 0.
TEST_F(CardTest, FreshDealLaysTheDeckInTableOrder) {
    const std::vector<int> row1{0, -1, 2, -3, 4, -5, 6, -7, 8, -9};
    const std::vector<int> row2{0, 1, -2, 3, -4, 5, -6, 7, -8, 9};
    std::vector<int> values;
    for (int place = 1; place <= 40; ++place) {
        const int c = findCard(game, HOLDER_DECK, place);
        ASSERT_EQ(c, place);
        EXPECT_EQ(game.card.cardTable[c].id, c + 1);
        EXPECT_EQ(game.card.cardTable[c].side, 0);
        values.push_back(value(c));
    }
    std::vector<int> want;
    for (int k = 0; k < 2; ++k) {
        want.insert(want.end(), row1.begin(), row1.end());
        want.insert(want.end(), row2.begin(), row2.end());
    }
    EXPECT_EQ(values, want);
    // Nobody holds a card yet, so every player's card points are 0.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(cardPoints(game, p), 0);
    // The deal's draw of 0.5 shows place 21, a zero, on the hidden deck card.
    EXPECT_EQ(game.card.deckPos, 21);
    EXPECT_EQ(game.card.cardTable[21].shown, 1);
    // Image6 already carries place 21's face-side picture, but it stays hidden until the deck card
    // is made visible.
    EXPECT_EQ(game.display.Image6.picture, Picture::cardFace(0));
    EXPECT_FALSE(game.display.Image6.visible);
    EXPECT_FALSE(game.display.Image13.visible);
    EXPECT_EQ(face(0).picture, Picture::blankFace());
    EXPECT_EQ(stack(3).picture, Picture::blankStack());
}

// Each case gives player 1 one card. A number-side card appears on the stack Image12 and leaves
// the face blank; a face-side card appears on Image5 with the same picture for 7 and -7 and leaves
// the stack blank. cardp reads the stack in each number set: 7 reads 7 positive and 0 negative, -7
// the reverse, and zero or a blank stack reads 0 in both.
TEST_F(CardTest, CardPicturesFollowSideAndSign) {
    struct Case {
        int value, side;
        Picture face, stack;
        int positive, negative; // cardp of the number-side stack in the two number sets
    };
    const Case cases[] = {
        {0, 1, Picture::blankFace(), Picture::cardNumber(0), 0, 0},
        {-7, 1, Picture::blankFace(), Picture::cardNumber(-7), 0, 7},
        {7, 1, Picture::blankFace(), Picture::cardNumber(7), 7, 0},
        {-7, 0, Picture::cardFace(7), Picture::blankStack(), 0, 0},
        {7, 0, Picture::cardFace(7), Picture::blankStack(), 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.value) + " side " + std::to_string(k.side));
        emptyHand(game, 1);
        setFaceShown(game, 1, std::nullopt);
        give(1, {k.value}, k.side);
        EXPECT_EQ(face(1).picture, k.face);
        EXPECT_EQ(stack(1).picture, k.stack);
        EXPECT_EQ(cardp(CardPictures::Positive, stack(1)), k.positive);
        EXPECT_EQ(cardp(CardPictures::Negative, stack(1)), k.negative);
        // card() reads 7 while the face-up card is in the hand and 0 when only a number side is
        // held.
        EXPECT_EQ(card(game, 1), k.side == 0 ? 7 : 0);
    }
    // These read the last case, a face-up 7: the Faces set gives 7, and the blank stack has no
    // number in the Positive set.
    EXPECT_EQ(cardnumb(game, CardPictures::Faces, 1), 7);
    EXPECT_EQ(cardnumb(game, CardPictures::Positive, 1), std::nullopt);
}

// Place 41 lies past the 40 cards and player 2's hand is empty. The only effect expected is that
// the phase moves from DeckCut to CardStepOpen; lookupMiss stays 0 and neither picture changes.
TEST_F(CardTest, ShowCardOnAnEmptyPlaceOpensTheCutAndChangesNothingElse) {
    game.turnPhase = TurnPhase::DeckCut;
    const Picture before = game.display.Image6.picture;
    showCard(game, HOLDER_DECK, 41);
    showCard(game, 2, 1);
    EXPECT_EQ(game.turnPhase, TurnPhase::CardStepOpen);
    EXPECT_EQ(game.card.lookupMiss, 0);
    EXPECT_EQ(game.display.Image6.picture, before);
    EXPECT_EQ(face(2).picture, Picture::blankFace());
}

// Place 40 holds row2's last value, 9. Stepping to 41, past the end, shows nothing new, so Image6
// keeps the 9. The next step wraps to place 1, a zero, and the shown flag ends on card 1, not on
// card 40.
TEST_F(CardTest, SelectCardStepsPastTheEndToNothingThenToPlaceOne) {
    game.card.deckPos = 39;
    selectCard(game);
    EXPECT_EQ(game.card.deckPos, 40);
    EXPECT_EQ(game.display.Image6.picture, Picture::cardFace(9));
    selectCard(game);
    EXPECT_EQ(game.card.deckPos, 41);
    EXPECT_EQ(game.display.Image6.picture, Picture::cardFace(9));
    selectCard(game);
    EXPECT_EQ(game.card.deckPos, 1);
    EXPECT_EQ(game.display.Image6.picture, Picture::cardFace(0));
    EXPECT_EQ(game.card.cardTable[1].shown, 1);
    EXPECT_EQ(game.card.cardTable[40].shown, 0);
}

// Player 0 stands on space 9 with the turn and the deck card visible; each case of the next test
// but one undoes one of these.
class CutTest : public CardTest {
  protected:
    void SetUp() override {
        seat(0, 9);
        giveTurn(0);
        setDeckCardVisible(game, true);
    }
};

TEST_F(CutTest, CutShowsAnotherPlaceOnceAndBlocksASecondCut) {
    // The first draw hits the place already shown and is drawn again.
    platform.random.push((21 - 0.5) / 40);
    platform.random.push((7 - 0.5) / 40);
    menuCommand(game, "shuffle");
    // lastCutPos records 21, the place on show before the cut.
    EXPECT_EQ(game.card.lastCutPos, 21);
    EXPECT_EQ(game.card.deckPos, 7);
    EXPECT_EQ(game.display.Image6.picture, Picture::cardFace(6));
    EXPECT_EQ(game.turnPhase, TurnPhase::DeckCut);
    // The shown flag stays with the card displayed before the cut.
    EXPECT_EQ(game.card.cardTable[21].shown, 1);
    // The phase is now DeckCut, which must stop the second cut before it reads a draw.
    menuCommand(game, "shuffle"); // no draw scripted: a second cut would fail the test
    EXPECT_EQ(game.card.deckPos, 7);
}

// Each case removes one condition the cut needs. deckPos must not move and lastCutPos must stay
// -1.
TEST_F(CutTest, CutDoesNothingWhereItIsNotOffered) {
    struct Case {
        const char* what;
        std::function<void(Game&)> setup;
    };
    const Case cases[] = {
        {"deck card hidden", [](Game& g) { setDeckCardVisible(g, false); }},
        {"after a cut", [](Game& g) { g.turnPhase = TurnPhase::DeckCut; }},
        {"on the Big Bang", [](Game& g) { g.players[0].position = 0; }},
        {"rolled without a draw", [](Game& g) { g.dieNumber = 3; }},
        {"one card left",
         [](Game& g) {
             // Cards 2..40 go to the discards number side up at places 1..39, so card 1 is all
             // that is left in the deck.
             for (int c = 2; c <= 40; ++c) {
                 g.card.cardTable[c].holder = HOLDER_DISCARDS;
                 g.card.cardTable[c].side = 1;
                 g.card.cardTable[c].pilePos = static_cast<std::int16_t>(c - 1);
             }
             g.card.deckPos = 1;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const CardState before = game.card;
        const TurnPhase phase = game.turnPhase;
        k.setup(game);
        // Read after the setup, because the one-card case sets deckPos to 1.
        const int deckPos = game.card.deckPos;
        cutDeck(game);
        EXPECT_EQ(game.card.deckPos, deckPos);
        EXPECT_EQ(game.card.lastCutPos, -1);
        // Restore the card state, phase, visibility, position and die, so each case starts from
        // SetUp's state.
        game.card = before;
        game.turnPhase = phase;
        setDeckCardVisible(game, true);
        game.players[0].position = 9;
        game.dieNumber = 0;
    }
}

TEST_F(CutTest, CutEndsEvenWhenTheDrawsKeepHittingTheShownPlace) {
    // Every draw returns place 1, the place shown; the cut must still end, on another place.
    game.card.deckPos = 1;
    // Sixty-four zeros all select place 1. Only the outcome is checked: some place other than 1,
    // with the phase at DeckCut.
    for (int k = 0; k < 64; ++k) platform.random.push(0.0);
    cutDeck(game);
    EXPECT_NE(game.card.deckPos, 1);
    EXPECT_EQ(game.turnPhase, TurnPhase::DeckCut);
}

// Giving two cards leaves 38 in the deck. Flipping the 5 and -5 puts cards[0] at place 39 and
// cards[1] at 40, both face side up. The discard picture goes blank, and Label30 then shows 40
// deck cards and 0 discards.
TEST_F(CardTest, FlipDiscardsPutsTheStackUnderTheDeck) {
    const auto cards = give(HOLDER_DISCARDS, {5, -5}, 1);
    game.card.discardPos = 2;
    menuCommand(game, "mnuflip");
    EXPECT_EQ(cardCount(game, HOLDER_DISCARDS), 0);
    EXPECT_EQ(pile(HOLDER_DECK).back(), cards[1]);
    EXPECT_EQ(game.card.cardTable[cards[0]].pilePos, 39);
    EXPECT_EQ(game.card.cardTable[cards[0]].side, 0);
    EXPECT_EQ(game.display.Image13.picture, Picture::blankStack());
    EXPECT_EQ(game.display.Label30[0].text, "40");
    EXPECT_EQ(game.display.Label30[1].text, "0");
}

// Player 2's places are 1 face 3, 2 number 2, 3 number 5, 4 face 4, and 5 number -7, which is
// shown. Stepping forward from place 5 wraps to place 2, so the next pair is 2 + 5 = 7.
TEST_F(CardTest, NumberSideStepsSkipFaceUpCardsAndWrap) {
    give(2, {3}, 0);
    const auto b = give(2, {2, 5}, 1);
    give(2, {4}, 0);
    give(2, {-7}, 1);                         // places: face 3, 2, 5, face 4, -7 (on show)
    EXPECT_EQ(nextPairSum(game, 2), 7);       // 2 and 5, after wrapping
    EXPECT_EQ(nextNumberCard(game, 2), b[0]); // wraps past the end
    EXPECT_EQ(game.card.shownPos[2], 2);
    EXPECT_EQ(prevNumberCard(game, 2), b[1]); // back from the shown -7 over the face-up 4
    EXPECT_EQ(game.card.shownPos[2], 3);
    emptyHand(game, 2);
    give(2, {6}, 1);
    // With one number card there is no pair. The next number card is that same card, at place 1.
    EXPECT_EQ(nextPairSum(game, 2), 1); // fewer than two
    EXPECT_EQ(nextNumberCard(game, 2), pile(2)[0]);
}

TEST_F(CardTest, MovingFromAnEmptyShownPlaceMovesNothing) {
    give(0, {8}, 0);
    const CardTable before = game.card.cardTable;
    // The only card given is player 0's face-up 8, and shownPos[2] points at place 5 of an empty
    // hand; neither call may change the table.
    moveShownCard(game, 0, 1);
    game.card.shownPos[2] = 5;
    moveShownCard(game, 0, 2);
    EXPECT_EQ(game.card.cardTable, before);
}

// hum is false while no player is highlighted. For player 2 it is true with no cards and with 4
// and -4, whose points are 0. Adding a face-up 3 makes it false, and so does a further number-side
// 5, which brings the points to 5. Label21 and cardsDrawn both count the four cards in the hand.
TEST_F(CardTest, HumIsBalancedForTheHighlightedPlayerOnly) {
    EXPECT_FALSE(hum(game)); // nobody highlighted
    seat(2, 9);
    giveTurn(2);
    EXPECT_TRUE(hum(game)); // no cards at all
    give(2, {4, -4}, 1);
    EXPECT_TRUE(hum(game));
    EXPECT_EQ(game.display.Label22[2].text, "0");
    give(2, {3}, 0);
    EXPECT_FALSE(hum(game));
    give(2, {5}, 1);
    EXPECT_FALSE(hum(game));
    EXPECT_EQ(game.display.Label22[2].text, "5");
    EXPECT_EQ(game.display.Label21[2].text, "4");
    EXPECT_EQ(game.level.cardsDrawn, 4);
}

// Each case breaks one field and looks for its message among inconsistencies(). Holder 6 is the
// deck in these messages, and pilePos 39 on card 40 collides with card 39. The card state is
// restored after each case, so the final isConsistent and the teardown see a sound table.
TEST_F(CardTest, InvariantCheckCatchesBrokenPiles) {
    struct Case {
        const char* what;
        std::function<void(Game&)> breakIt;
        const char* fault; // one of the lines the check names it with
    };
    const Case cases[] = {
        {"gap", [](Game& g) { g.card.cardTable[40].pilePos = 42; },
         "cardTable[40].pilePos 42 outside 1..40 of holder 6"},
        {"double", [](Game& g) { g.card.cardTable[40].pilePos = 39; }, "holder 6 has 2 cards at place 39"},
        {"no holder", [](Game& g) { g.card.cardTable[3].holder = 5; }, "cardTable[3].holder 5 is no holder"},
        {"value changed", [](Game& g) { g.card.cardTable[2].value = 1; },
         "cardTable[2].value 1 is not the value it was dealt"},
        {"number side in the deck", [](Game& g) { g.card.cardTable[5].side = 1; },
         "cardTable[5] lies number side up in the deck"},
        {"shown neither on nor off", [](Game& g) { g.card.cardTable[7].shown = 2; }, "cardTable[7].shown 2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const CardState before = game.card;
        k.breakIt(game);
        const auto faults = inconsistencies(game);
        EXPECT_NE(std::find(faults.begin(), faults.end(), k.fault), faults.end());
        game.card = before;
    }
    EXPECT_TRUE(isConsistent(game));
}

// The deck card and the discard stack are in view where their fields hold them on show, and the hands
// show the cards their fields hold: the setters and the scenario names keep the two in step, and the
// check names a picture drawn or hidden alone.
TEST_F(CardTest, TheCardsOnShowAreDrawnFromTheFields) {
    struct Case {
        const char* what;
        void (*change)(Game&);
        bool consistent;
    };
    // Changes made through setters or writeVar keep the field and its picture together and are
    // expected to be consistent. Direct writes to one side alone are expected to fail the check.
    const Case cases[] = {
        {"the deck card shown", [](Game& g) { setDeckCardVisible(g, true); }, true},
        {"the discard stack shown by its name", [](Game& g) { writeVar(g, "Image13.visible", "1"); }, true},
        {"the deck card shown by its field's name", [](Game& g) { writeVar(g, "deckCardShown", "1"); }, true},
        {"the deck card drawn alone", [](Game& g) { g.display.Image6.visible = true; }, false},
        {"the discard stack's field set alone", [](Game& g) { g.card.discardStackShown = true; }, false},
        {"the shown discard stack hidden alone",
         [](Game& g) {
             setDiscardStackVisible(g, true);
             g.display.Image13.visible = false;
         },
         false},
        {"a face-up zero shown", [](Game& g) { setFaceShown(g, 2, 0); }, true},
        {"a face-up card drawn alone", [](Game& g) { g.display.Image5[2].picture = Picture::cardFace(4); },
         false},
        {"a shown number blanked alone",
         [](Game& g) {
             setNumberShown(g, 1, -3);
             g.display.Image12[1].picture = Picture::blankStack();
         },
         false},
        {"a CARD POINTS caption set by name", [](Game& g) { writeVar(g, "Label22[3].text", "-7"); }, true},
        {"a caption written alone", [](Game& g) { g.display.Label22[3].text = "5"; }, false},
        {"a power square shown by name", [](Game& g) { writeVar(g, "Picture3[2].visible", "1"); }, true},
        {"a power square drawn alone", [](Game& g) { g.display.Picture4[0].visible = true; }, false},
        {"a power on show with its square hidden",
         [](Game& g) {
             setPowerShown(g, 1, PowerSquare::White, true);
             g.display.Picture2[1].visible = false;
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const GameState before = game;
        k.change(game);
        EXPECT_EQ(isConsistent(game), k.consistent);
        // Assigning through the GameState base copies back only the game state, which undoes each
        // case.
        static_cast<GameState&>(game) = before;
    }
}

// Named reads come back as strings, and pile() lists table indexes separated by spaces. Writing 1
// to a shown flag is accepted, 70000 is refused, and index 41 lies outside the 40 cards.
TEST_F(CardTest, CardValuesAreNamedForScenarios) {
    give(1, {3, -3}, 1);
    EXPECT_EQ(readVar(game, "cardCount(1)"), "2");
    EXPECT_EQ(readVar(game, "cardPoints(1)"), "0");
    EXPECT_EQ(readVar(game, "pile(1)"), std::to_string(pile(1)[0]) + " " + std::to_string(pile(1)[1]));
    EXPECT_TRUE(writeVar(game, "cardTable[4].shown", "1"));
    EXPECT_FALSE(writeVar(game, "cardTable[4].shown", "70000"));
    EXPECT_FALSE(readVar(game, "cardTable[41].value").has_value());
}

// The walks over a pile read it through an index made in one look at the cards: on a pile whose
// places are out of order, doubled, missing or out of range it gives what findCard gives.
TEST_F(CardTest, PileIndexFindsWhatFindCardFinds) {
    const std::vector<int> given = give(2, {1, -2, 3, -4, 5}, 1);
    const CardTable kept = game.card.cardTable;     // the fixture's check at the end wants a sound table
    // Two cards share place 3. Then there is place -1, place 41, and place 1.
    const std::vector<int> places{3, 3, -1, 41, 1}; // a doubled place, one below 1, one past the deck
    for (std::size_t k = 0; k < given.size(); ++k)
        game.card.cardTable[given[k]].pilePos = static_cast<std::int16_t>(places[k]);
    for (const int h : {2, 0, HOLDER_DECK}) {
        const PileIndex pile(game, h);
        EXPECT_EQ(pile.count(), cardCount(game, h)) << "holder " << h;
        for (int place = -2; place <= 42; ++place)
            EXPECT_EQ(pile.card(place), findCard(game, h, place)) << "holder " << h << " place " << place;
    }
    // At the doubled place 3, both the index and findCard yield the smaller of the two table
    // indexes.
    EXPECT_EQ(PileIndex(game, 2).card(3), std::min(given[0], given[1]));
    // The table is put back so the fixture's teardown check passes.
    game.card.cardTable = kept;
}

} // namespace
} // namespace sw
