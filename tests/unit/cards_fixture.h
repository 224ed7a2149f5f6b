#pragma once
#include "cards/card_display.h"
#include "cards/card_texts.h"
#include "cards/piles.h"
#include "core/invariants.h"
#include "core/queries.h"
#include "play/input.h"
#include "support/fixture.h"

#include <initializer_list>

namespace sw::test {

// Hands dealt by value, a turn to play them in, and the refusal boxes of the card area.
class CardTest : public QuietGameTest {
  protected:
    void TearDown() override {
        for (const auto& f : inconsistencies(game)) ADD_FAILURE() << f;
        GameTest::TearDown();
    }
    static std::size_t at(int p) { return static_cast<std::size_t>(p); }

    // Takes the first deck card of value v out of the deck; 0 when the deck holds none.
    int takeFromDeck(int v) {
        for (int place = 1; place <= cardCount(game, HOLDER_DECK); ++place) {
            const int c = findCard(game, HOLDER_DECK, place);
            if (game.card.cardTable[c].value != v) continue;
            closeGap(game, HOLDER_DECK, place);
            return c;
        }
        ADD_FAILURE() << "no card of value " << v << " left in the deck";
        return 0;
    }
    // Adds cards of these values to the end of p's pile on `side`; the last one is shown. The
    // table indexes of the cards, in order.
    std::vector<int> give(int p, std::initializer_list<int> values, int side) {
        std::vector<int> cards;
        for (int v : values) {
            const int c = takeFromDeck(v);
            if (c == 0) continue;
            Card& k = game.card.cardTable[c];
            k.holder = static_cast<std::int16_t>(p);
            k.pilePos = static_cast<std::int16_t>(cardCount(game, p));
            k.side = static_cast<std::int16_t>(side);
            k.shown = 0;
            cards.push_back(c);
        }
        if (!cards.empty()) {
            const int place = game.card.cardTable[cards.back()].pilePos;
            showCard(game, p, place);
            if (validPlayer(p)) game.card.shownPos[at(p)] = place;
            if (p == HOLDER_DISCARDS) game.card.discardPos = place;
        }
        if (game.card.deckPos > cardCount(game, HOLDER_DECK))
            game.card.deckPos = cardCount(game, HOLDER_DECK);
        return cards;
    }
    // Players in play on the board: p stands on s, in the order, on a journey.
    void seat(int p, int s) {
        place(p, s);
        if (game.players[at(p)].orderPos == 0)
            game.players[at(p)].orderPos = static_cast<std::int16_t>(playersInOrder(game) + 1);
        game.journeyState[at(p)] = 1;
        game.turnSlot = 1;
        setInView(game, 0, true);
    }
    // p's turn, as the board marks it: icon, face-up card and space raised.
    void giveTurn(int p) {
        game.turnPlayer = game.currentPlayer = game.turnOwner = game.servedPlayer = p;
        drawTurnMarks(game);
        for (int s = 0; s < spaceCount; ++s) setRaised(game, s, s == game.players[at(p)].position);
    }
    void expectBox(const char* text, BoxIcon icon, const char* title = text::handsOff) {
        platform.dialogs.expect({title, text, Buttons::OK, Answer::OK, icon, Answer::OK});
    }
    // The cards of h in place order.
    std::vector<int> pile(int h) {
        std::vector<int> out;
        for (int place = 1; place <= cardCount(game, h); ++place) out.push_back(findCard(game, h, place));
        return out;
    }
    int value(int c) { return game.card.cardTable[c].value; }
    // The hand's pictures as drawn; the rules' fields are set through setFaceShown and setNumberShown.
    const Control& face(int p) const { return game.display.Image5[at(p)]; }
    const Control& stack(int p) const { return game.display.Image12[at(p)]; }
    std::string& label(int n) { return game.display.Label[at(n)].text; }
};

} // namespace sw::test
