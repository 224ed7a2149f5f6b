#include "persistence/turn_display.h"

#include "cards/card_display.h"
#include "core/board.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "core/turn_cycle.h"

namespace sw {

namespace {

// A black hole shows the number still needed to leave it while it is on the board.
void showBlackHoleNumber(Game& g, int space, int need, int labelNumber) {
    if (!inView(g, space)) return;
    label(g, labelNumber).text = need > 0 ? "ROLL" + std::to_string(need) : std::string{};
}

} // namespace

void markTurnSlotPlayer(Game& g) {
    const int t = slotPlayer(g);
    const int standsOn = validPlayer(t) ? g.players[static_cast<std::size_t>(t)].position : -1;
    for (int s = 0; s < spaceCount; ++s) setRaised(g, s, s == standsOn && inView(g, s));
    g.turnOwner = g.servedPlayer = validPlayer(t) ? t : -1;
    drawTurnMarks(g);
    // The marked player is the one to play: the turn player follows the mark.
    if (validPlayer(t)) g.currentPlayer = g.turnPlayer = t;
}

void restoreTurnDisplay(Game& g) {
    const int inOrder = playersInOrder(g);
    if (inOrder + g.level.iconsIn == 0) return;
    markTurnSlotPlayer(g);
    // The prompt, and the anthropic state of the marked player.
    label(g, lbl::prompt).text =
        inOrder < playerCount ? "SELECT PLAYER OR TO ROLL" : "POST PLAYER OR TO ROLL";
    label(g, lbl::clickDie).visible = true;
    const int marked = highlightedPlayer(g);
    if (marked >= 0 && marked == g.anthropicPlayer) label(g, lbl::message).text = "ANTHROPIC STATE";
    // The counts of players, and the marked player's mode flags and status lines.
    showPlayerCount(g);
    label(g, lbl::anthropicNumber).text = std::to_string(g.anthropicPlayer + 1);
    showCardPrompt(g, CardPrompt::None);
    label(g, lbl::synergyCaption).text.clear();
    g.noSkip = 1;
    g.level.cardsDrawn = g.savedCardsDrawn;
    hocuspocus(g, marked);
    refreshStatus(g);
    // The numbers that hold icons in the black holes, and the card counts.
    showBlackHoleNumber(g, firstBlackHole, g.n11, lbl::blackHole11);
    showBlackHoleNumber(g, secondBlackHole, g.n34, lbl::blackHole34);
    refreshCardCounts(g);
    // A card step that was under way ends, and the deck card is put away.
    if (g.cardAction == CardAction::Jump) g.cardAction = CardAction::None;
    if (g.card.deckCardShown) setDeckCardVisible(g, false);
    recordPositions(g);
}

} // namespace sw
