/*
 * Tests for the card step of a turn: drawing from the deck with or without a cut, declining or
 * making a discard, taking the top discard, passing cards between hands when they make zero, and
 * the drag-and-drop actions that are refused. StepTest seats two players and gives PRINCE the
 * turn, and standOn puts him on a coloured space with that space's card action already open. Each
 * random draw a call uses is pushed onto platform.random before the call. Boxes are scripted with
 * expectBox, and any the code did not show are reported afterwards. The network test compares the
 * exact action strings sent over the socket.
 */
#include "cards/card_input.h"
#include "cards/card_step.h"
#include "cards/deck_controls.h"
#include "cards/hands.h"
#include "cards_fixture.h"
#include "core/labels.h"

namespace sw {
namespace {

using test::CardTest;

// PRINCE (0) has the turn on weak-force space 9, PRINCESS (1) stands on 26.
class StepTest : public CardTest {
  protected:
    // Runs before every test, so each one starts with PRINCE on 9 holding the turn and PRINCESS on
    // 26.
    void SetUp() override {
        seat(0, 9);
        seat(1, 26);
        giveTurn(0);
    }
    // The landings of the coloured spaces open their card steps this way.
    void standOn(int s, CardAction cardAction) {
        // Space 9 is taken out of view before PRINCE is moved off it to the landing space.
        setInView(game, 9, false);
        place(0, s);
        giveTurn(0);
        game.cardAction = cardAction;
        game.turnPhase = TurnPhase::CardStepOpen;
        // Only the discard landing marks a discard as offered; a draw landing leaves
        // discardOffered as it was.
        if (cardAction == CardAction::DiscardOffered) game.card.discardOffered = 1;
        // DrawAsked gets the draw prompt; every other action gets the discard prompt.
        showCardPrompt(game, cardAction == CardAction::DrawAsked ? CardPrompt::Draw : CardPrompt::Discard);
        showPrompts(game);
    }
    // Goes through the same press-then-drop path a player's drag takes. The press must succeed or
    // the test stops, because a drop without a press would prove nothing.
    void drawToOwnFace() {
        ASSERT_TRUE(pressDeckCard(game));
        dropOnHandFace(game, 0, DragSource{DragSource::DeckCard, 0});
    }
};

TEST_F(StepTest, DrawWithoutACutShowsANewRandomDeckCard) {
    setDeckCardVisible(game, true);
    platform.random.push((5 - 0.5) / 39);
    drawToOwnFace();
    EXPECT_EQ(pile(0), std::vector<int>{21});
    EXPECT_EQ(face(0).picture, Picture::cardFace(0));
    EXPECT_EQ(cardCount(game, HOLDER_DECK), 39);
    EXPECT_EQ(game.card.deckPos, 5);
    // A draw made without a cut leaves the cut position at -1.
    EXPECT_EQ(game.card.lastCutPos, -1);
    EXPECT_EQ(game.turnPhase, TurnPhase::CardStepDone);
    EXPECT_EQ(game.cardAction, CardAction::None);
    EXPECT_FALSE(game.display.Image6.visible);
    EXPECT_FALSE(game.display.Label30[0].visible);
    EXPECT_EQ(game.display.Label21[0].text, "1");
}

TEST_F(StepTest, DrawAfterACutTakesTheCutCardAndShowsANeighbourOfTheCardShownBefore) {
    struct Case {
        int cutTo;
        int neighbour;    // the place next to 21 whose card the deck shows after the draw
        int deckPosAfter; // where that card lies once the drawn one has left
    };
    // Traced: a cut to 7 lies below 21, so once that card leaves, the card at 22 slides down to
    // 21. A cut to 30 lies above 21, so card 20 keeps position 20.
    for (const Case k : {Case{7, 22, 21}, Case{30, 20, 20}}) {
        SCOPED_TRACE(k.cutTo);
        game.card.deckPos = 21;
        game.card.lastCutPos = -1;
        game.turnPhase = TurnPhase::CardStepOpen;
        setDeckCardVisible(game, true);
        // Both cards are looked up by position before the cut and the draw move things. Positions
        // shift during the draw, so the test compares card ids afterwards.
        const int neighbour = findCard(game, HOLDER_DECK, k.neighbour);
        const int cut = findCard(game, HOLDER_DECK, k.cutTo);
        platform.random.push((k.cutTo - 0.5) / cardCount(game, HOLDER_DECK));
        cutDeck(game);
        ASSERT_EQ(game.card.deckPos, k.cutTo);
        drawToOwnFace();
        EXPECT_EQ(pile(0).back(), cut);
        EXPECT_EQ(game.card.deckPos, k.deckPosAfter);
        // The deck now shows the neighbour card, found by id wherever it lies after the shift.
        EXPECT_EQ(findCard(game, HOLDER_DECK, game.card.deckPos), neighbour);
        EXPECT_EQ(game.card.cardTable[neighbour].shown, 1);
        EXPECT_EQ(game.card.lastCutPos, -1);
    }
}

// While a draw is required, double clicks on either card and a cancel leave the action and both
// images as they were.
TEST_F(StepTest, RequiredDrawCannotBeDeclined) {
    standOn(13, CardAction::DrawAsked);
    EXPECT_TRUE(game.display.Image6.visible);
    EXPECT_TRUE(game.display.Image13.visible);
    doubleClickDeckCard(game);
    doubleClickDiscardStack(game);
    cancelCardStep(game);
    EXPECT_EQ(game.cardAction, CardAction::DrawAsked);
    EXPECT_TRUE(game.display.Image6.visible);
    EXPECT_TRUE(game.display.Image13.visible);
    // This draw picks the deck card shown once the required draw is made.
    platform.random.push(0.0);
    drawToOwnFace();
    EXPECT_EQ(cardCount(game, 0), 1);
}

TEST_F(StepTest, DeclinedDiscardEndsTheStepWithoutACardMoving) {
    // From the uses in this file, a last argument of 1 puts the cards on the number-side stack and
    // 0 puts them on the face-up place.
    give(0, {5}, 1);
    standOn(20, CardAction::DiscardOffered);
    EXPECT_FALSE(game.display.Image6.visible);
    EXPECT_TRUE(game.display.Image13.visible);
    EXPECT_EQ(game.display.Picture1.hint, "IF YOU DO NOT CHOOSE TO DISCARD DOUBLE CLICK DISCARD STACK!");
    // This snapshot of the whole card table shows that declining moves no card at all.
    const CardTable before = game.card.cardTable;
    // On this step, the double click on the discard stack is how the player declines the discard.
    doubleClickDiscardStack(game);
    EXPECT_EQ(game.cardAction, CardAction::None);
    EXPECT_EQ(game.card.discardOffered, 0);
    EXPECT_FALSE(game.display.Image13.visible);
    EXPECT_EQ(game.card.cardTable, before);
}

TEST_F(StepTest, DiscardOnAGreenSpaceEndsTheStepAndPassesTheTurn) {
    const auto cards = give(0, {5, -2}, 1);
    standOn(20, CardAction::DiscardOffered);
    game.advanceTurn = 1; // the press that made the move
    ASSERT_TRUE(pressHandStack(game, 0, 2));
    dropOnDiscardStack(game, DragSource{DragSource::NumberStack, 0});
    EXPECT_EQ(pile(HOLDER_DISCARDS), std::vector<int>{cards[1]});
    EXPECT_EQ(game.card.discardPos, 1);
    EXPECT_EQ(game.display.Image13.picture, Picture::cardNumber(-2));
    // Once the -2 leaves, PRINCE's stack shows the 5 that remains.
    EXPECT_EQ(stack(0).picture, Picture::cardNumber(5));
    EXPECT_EQ(game.cardAction, CardAction::None);
    // The step closes through the after-action routine: PRINCESS's turn opens its own card step.
    EXPECT_EQ(game.turnPlayer, 1);
    EXPECT_FALSE(game.display.space[20].raised);
    EXPECT_TRUE(game.display.space[26].raised);
    EXPECT_EQ(game.turnPhase, TurnPhase::CardStepOpen);
    EXPECT_EQ(label(14), "");
}

TEST_F(StepTest, TopDiscardIsTakenOnlyWhenItMakesZero) {
    give(0, {-3}, 1);
    for (int top : {4, 3}) {
        SCOPED_TRACE(top);
        give(HOLDER_DISCARDS, {top}, 1);
        // The discard position is set to the new count so that the card just given is the one on
        // top.
        game.card.discardPos = cardCount(game, HOLDER_DISCARDS);
        setDiscardStackVisible(game, true);
        ASSERT_TRUE(pressDiscardStack(game));
        dropOnHandStack(game, 0, DragSource{DragSource::DiscardStack, 0});
    }
    // The 4 stays on the stack (silently), the 3 cancels the -3 and is taken.
    EXPECT_EQ(cardCount(game, 0), 2);
    EXPECT_EQ(cardPoints(game, 0), 0);
    ASSERT_EQ(cardCount(game, HOLDER_DISCARDS), 1);
    // The 4 given in the first pass is the only card left on the discard stack.
    EXPECT_EQ(value(pile(HOLDER_DISCARDS)[0]), 4);
    EXPECT_EQ(game.card.discardPos, 1);
    EXPECT_EQ(game.display.Image13.picture, Picture::cardNumber(4));
    // Taking the discard ends in the after-action routine, which leaves the turn's card step open.
    EXPECT_EQ(game.turnPhase, TurnPhase::CardStepOpen);
}

TEST_F(StepTest, CardsPassBetweenHandsWhenTheyMakeZero) {
    // On an orange space the player takes another player's face-up card into his empty place.
    const auto faceCard = give(1, {6}, 0);
    standOn(13, CardAction::DrawAsked);
    // The press on PRINCESS's face-up card must succeed before it can be dropped on PRINCE's empty
    // face-up place.
    ASSERT_TRUE(pressHandFace(game, 1));
    dropOnHandFace(game, 0, DragSource{DragSource::FaceCard, 1});
    EXPECT_EQ(pile(0), faceCard);
    EXPECT_EQ(face(0).picture, Picture::cardFace(6));
    // After the move, PRINCESS's face-up place shows the blank picture.
    EXPECT_EQ(face(1).picture, Picture::blankFace());
    // The orange space's draw ends in the after-action routine, which leaves the card step open.
    EXPECT_EQ(game.turnPhase, TurnPhase::CardStepOpen);

    // On the next orange landing he draws PRINCESS's -4 against his shown 4.
    give(0, {4}, 1);
    // PRINCESS's caption is set to the sum of her 2 and -4 so that the zero check sees her shown
    // points.
    const auto numbers = give(1, {2, -4}, 1);
    setPointsCaption(game, 1, "-2");
    standOn(13, CardAction::DrawAsked);
    ASSERT_TRUE(pressHandStack(game, 1, 1));
    dropOnHandStack(game, 0, DragSource{DragSource::NumberStack, 1});
    EXPECT_EQ(game.card.cardTable[numbers[1]].holder, 0);
    EXPECT_EQ(cardPoints(game, 0), 0);
    EXPECT_EQ(pile(1), std::vector<int>{numbers[0]});
    // PRINCESS's stack goes back to showing the 2 that remains.
    EXPECT_EQ(stack(1).picture, Picture::cardNumber(2)); // never the card it gave away
    EXPECT_EQ(game.cardAction, CardAction::None);
    EXPECT_EQ(game.turnPhase, TurnPhase::CardStepDone);
}

TEST_F(StepTest, RefusedCardActionsLeaveEveryCardWhereItWas) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::function<void(Game&)> act;
        const char* text;
        BoxIcon icon;
        // Most refusals show the hands-off title, so each case states only the text and icon
        // unless it needs another title.
        const char* title = text::handsOff;
    };
    const DragSource deck{DragSource::DeckCard, 0};
    const Case cases[] = {
        {"deck draw on a green space", [this] { standOn(20, CardAction::DiscardOffered); },
         [deck](Game& g) { dropOnHandFace(g, 0, deck); }, text::tryAnything, BoxIcon::Exclamation},
        {"deck draw on an orange space without a draw due",
         [this] {
             // The landing opens a draw, and clearing the action right after leaves the step open
             // with no draw due.
             standOn(13, CardAction::DrawAsked);
             game.cardAction = CardAction::None;
         },
         [deck](Game& g) { dropOnHandFace(g, 0, deck); }, text::tryAnything, BoxIcon::Exclamation},
        {"another's face-up card on an occupied place", [this] { give(0, {3}, 0); },
         [](Game& g) {
             // PRINCE's face-up place already holds a card from the loop's setup, so another's
             // card cannot go there.
             dropOnHandFace(g, 0, {DragSource::FaceCard, 1});
         },
         text::onlyGod, BoxIcon::Exclamation},
        {"a hand not in play", [] {},
         [](Game& g) {
             // No player is seated for hand 2 in this fixture.
             dropOnHandFace(g, 2, {DragSource::FaceCard, 0});
         },
         text::anotherRealm, BoxIcon::Information},
        {"a number-side card on an occupied face-up place", [] {},
         [](Game& g) {
             // PRINCESS's face-up place already holds the 7 from the loop's setup.
             dropOnHandFace(g, 1, {DragSource::NumberStack, 0});
         },
         text::tryAnything, BoxIcon::Exclamation},
        {"after the card step", [this] { game.turnPhase = TurnPhase::CardStepDone; },
         [](Game& g) {
             dropOnHandStack(g, 1, {DragSource::NumberStack, 0});
         },
         text::hadYourTurn, BoxIcon::Information},
        {"a press on a number-side stack after the card step",
         [this] { game.turnPhase = TurnPhase::CardStepDone; }, [](Game& g) { pressHandStack(g, 0, 1); },
         text::hadYourTurn, BoxIcon::Information},
        {"a discard that makes no zero", [this] { standOn(20, CardAction::DiscardOffered); },
         [](Game& g) {
             // PRINCESS's shown points are set to 2 so the dropped card cannot bring them to zero.
             setPointsCaption(g, 1, "2");
             dropOnHandStack(g, 1, {DragSource::NumberStack, 0});
         },
         text::arithmetic, BoxIcon::Exclamation},
        {"a discard to a player whose CARD POINTS are 0", [this] { standOn(20, CardAction::DiscardOffered); },
         [](Game& g) {
             setPointsCaption(g, 1, "0");
             g.card.shownPos[0] = 1; // the -2
             dropOnHandStack(g, 1, {DragSource::NumberStack, 0});
         },
         text::arithmetic, BoxIcon::Exclamation},
        {"a number-side card to another player off a card step",
         [this] {
             standOn(20, CardAction::DiscardOffered);
             game.cardAction = CardAction::None;
         },
         [](Game& g) {
             dropOnHandStack(g, 1, {DragSource::NumberStack, 0});
         },
         text::tryAnything, BoxIcon::Exclamation},
        {"a face-up card played during a jump",
         [this] {
             // PRINCESS's face-up card is marked as not shown, and the action is set to Jump
             // before the drop is tried.
             setFaceShown(game, 1, std::nullopt);
             game.cardAction = CardAction::Jump;
         },
         [](Game& g) {
             dropOnHandFace(g, 1, {DragSource::FaceCard, 0});
         },
         text::tryAnything, BoxIcon::Exclamation},
        {"a press on another player's hand after the roll", [this] { game.dieNumber = 3; },
         [](Game& g) { pressHandFace(g, 1); }, text::tryAnything, BoxIcon::None, text::windowTitle},
    };
    // Every case starts from the same hands: PRINCE holds -2 and 5 on his stack and 8 face-up, and
    // PRINCESS holds 2 on her stack and 7 face-up. He is on space 9 with the step open and no
    // action, die or offer.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        emptyHand(game, 0);
        emptyHand(game, 1);
        setFaceShown(game, 0, std::nullopt);
        setFaceShown(game, 1, std::nullopt);
        give(0, {-2, 5}, 1);
        give(0, {8}, 0);
        give(1, {2}, 1);
        give(1, {7}, 0);
        place(0, 9);
        giveTurn(0);
        game.cardAction = CardAction::None;
        // The chained assignment zeroes both the die and the discard offer.
        game.dieNumber = game.card.discardOffered = 0;
        game.turnPhase = TurnPhase::CardStepOpen;
        k.setup();
        const CardTable before = game.card.cardTable;
        // The box is scripted before the action, because the action is what shows it.
        expectBox(k.text, k.icon, k.title);
        k.act(game);
        EXPECT_EQ(game.card.cardTable, before);
        // Reports any scripted box the case never showed, or any unscripted one, and then resets
        // the dialogs so a leftover does not spill into the next case.
        for (const auto& f : platform.dialogs.failures()) ADD_FAILURE() << f;
        platform.dialogs = test::ScriptedDialogs{};
    }
}

TEST_F(StepTest, CardActionsTellTheOtherComputersAndRemoteDropsRepeatWithoutSending) {
    platform.socket.setState(SocketState::Connected);
    // PRINCE's owner is set equal to this computer's number, so his actions count as made here and
    // are sent.
    game.netNumber = 2;
    game.players[0].owner = 2;
    give(0, {5, -2}, 1);
    menuCommand(game, "deck1");
    setDeckCardVisible(game, true);
    doubleClickDeckCard(game);
    standOn(20, CardAction::DiscardOffered);
    ASSERT_TRUE(pressHandStack(game, 0, 2));
    dropOnDiscardStack(game, DragSource{DragSource::NumberStack, 0});
    // The deck command, the double click and the discard each send one action, in this order.
    EXPECT_EQ(platform.socket.actions(), (std::vector<std::string>{"15/1/2/0/0/0/21/-1/0/", "4/0/0/2/",
                                                                   "13/0/0/Image12/2/0/2/3/2/0/9/"}));
    EXPECT_EQ(cardCount(game, HOLDER_DISCARDS), 1);

    // The same kind of drop arriving from PRINCESS's computer: repeated, nothing sent. A passing
    // jump arriving so is left to the full state that follows it.
    platform.socket.sent.clear();
    // PRINCE's owner now differs from this computer's number, so the drops below come from
    // elsewhere.
    game.players[0].owner = 1;
    game.turnPhase = TurnPhase::CardStepOpen;
    game.cardAction = CardAction::DiscardOffered;
    give(0, {-4}, 0);
    give(1, {4}, 1);
    const CardTable before = game.card.cardTable;
    // This drop of a face-up card onto PRINCESS's stack arrives from elsewhere and changes no card
    // here.
    numberStackDropped(game, 1, DragSource{DragSource::FaceCard, 0}, DropOrigin::Remote);
    EXPECT_EQ(game.card.cardTable, before);
    discardStackDropped(game, DragSource{DragSource::NumberStack, 0}, DropOrigin::Remote);
    // The repeated discard adds a second card to the discard stack.
    EXPECT_EQ(cardCount(game, HOLDER_DISCARDS), 2);
    EXPECT_TRUE(platform.socket.sent.empty());
}

TEST_F(StepTest, LeavingTheBigBangDrawsTheDeckCard) {
    give(0, {1}, 0);
    game.card.lastCutPos = 21;
    // The card at the current deck position is found before the draw, because that is the one
    // PRINCE must receive.
    const int top = findCard(game, HOLDER_DECK, game.card.deckPos);
    platform.random.push(0.0);
    drawBigBangCard(game);
    EXPECT_EQ(pile(0).back(), top);
    // The face picture is chosen by the card's absolute value, so a negative card shows the same
    // face as its positive.
    EXPECT_EQ(face(0).picture, Picture::cardFace(std::abs(value(top))));
    EXPECT_TRUE(face(0).upArrow);
    EXPECT_FALSE(stack(0).upArrow);
    EXPECT_EQ(game.card.deckPos, 1);
    EXPECT_EQ(game.display.Image6.picture, Picture::cardFace(0));
    EXPECT_EQ(game.card.lastCutPos, -1);
}

TEST_F(StepTest, TakingADiscardShowsTheOneBelow) {
    give(0, {-6}, 1);
    const auto discards = give(HOLDER_DISCARDS, {9, 2, 6, 5}, 1);
    // Positions are counted from 1 here: 9, 2, 6, 5 sit at 1 to 4, so position 3 is the 6.
    game.card.discardPos = 3; // the 6 is on show
    showCard(game, HOLDER_DISCARDS, 3);
    dropOnHandStack(game, 0, DragSource{DragSource::DiscardStack, 0});
    EXPECT_EQ(pile(HOLDER_DISCARDS), (std::vector<int>{discards[0], discards[1], discards[3]}));
    // After the 6 leaves, the position drops to 2 and the stack shows the 2 below it.
    EXPECT_EQ(game.card.discardPos, 2);
    EXPECT_EQ(game.display.Image13.picture, Picture::cardNumber(2));
    // The 6 now makes zero with the -6: the turn player's pair hides behind the blank stack.
    EXPECT_EQ(stack(0).picture, Picture::blankStack());
    EXPECT_EQ(game.display.Label30[1].text, "3");
}

TEST_F(StepTest, DeckButtonsToggleTheirPictures) {
    // deck0 shows the deck card with its label and a hint on how to cancel. deck1 switches to the
    // discard stack, and a second deck1 hides it again and restores the roll hint.
    menuCommand(game, "deck0");
    EXPECT_TRUE(game.display.Image6.visible);
    EXPECT_TRUE(game.display.Label30[0].visible);
    EXPECT_EQ(game.display.Picture1.hint, "TO CANCEL DRAW CLICK BUTTON AGAIN");
    menuCommand(game, "deck1");
    EXPECT_FALSE(game.display.Image6.visible);
    EXPECT_TRUE(game.display.Image13.visible);
    EXPECT_EQ(game.display.Picture1.hint, "TO CANCEL DISH CLICK BUTTON AGAIN");
    menuCommand(game, "deck1");
    EXPECT_FALSE(game.display.Image13.visible);
    EXPECT_EQ(game.display.Picture1.hint, "AFTER YOU ROLL CLICK AND DRAG ICON TO MOVE.");

    // Rolled and moving: the buttons stay as they are.
    game.dieNumber = 4;
    game.cardAction = CardAction::DiscardOffered;
    // With a roll made and a discard action open, the deck button changes nothing.
    menuCommand(game, "deck0");
    EXPECT_FALSE(game.display.Image6.visible);

    // On the Big Bang with cards on, either button shows the discard stack, then cancels.
    game.dieNumber = 0;
    game.cardAction = CardAction::None;
    game.cardsOn = 1;
    game.players[0].position = 0;
    // On space 0 with cards switched on, the first press shows the discard stack and the second
    // hides it.
    menuCommand(game, "deck0");
    EXPECT_TRUE(game.display.Image13.visible);
    menuCommand(game, "deck0");
    EXPECT_FALSE(game.display.Image13.visible);
}

} // namespace
} // namespace sw
