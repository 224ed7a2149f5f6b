#include "movement/bounce.h"

#include "cards/card_step.h"

#include "core/board.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "movement/consequences.h"

namespace sw {

int playerAt(const GameState& g, int a) {
    for (std::size_t i = 0; i < g.players.size(); ++i)
        if (g.players[i].position == a) return static_cast<int>(i);
    return playerCount;
}

void raiseFaceUpCard(GameState& g, int k) {
    if (!validPlayer(k)) return;
    g.servedPlayer = k;
    drawTurnMarks(g);
}

void jumpOnExchange(Game& g, int a, int p) {
    // The black-hole numbers and the waiting counters belong to their spaces, so moving the icon
    // there is what hands them over; only the card steps need a word.
    if (g.cardAction == CardAction::None) {
        if (p == firstBlackHole) label(g, lbl::blackHole11).text = "ROLL" + std::to_string(g.n11);
        if (p == secondBlackHole) label(g, lbl::blackHole34).text = "ROLL" + std::to_string(g.n34);
        if (isOrange(p) && g.cardsOn == 1) {
            g.cardAction = CardAction::DrawAsked;
            showPrompts(g);
            raiseFaceUpCard(g, playerAt(g, a));
        }
        if (isGreen(p)) {
            raiseFaceUpCard(g, playerAt(g, a));
            if (holdsCards(g) && g.cardsOn == 1) {
                g.cardAction = CardAction::DiscardOffered;
                showPrompts(g);
            }
        }
    }
    const int bounced = playerAt(g, a);
    if (validPlayer(bounced))
        g.players[static_cast<std::size_t>(bounced)].position = static_cast<std::int16_t>(p);
}

} // namespace sw
