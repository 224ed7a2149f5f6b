#include "core/order.h"

#include "core/game_state.h"
#include "core/queries.h"

namespace sw {

bool slotTaken(const GameState& g, int k) {
    return playerInSlot(g, k) < playerCount;
}

int playerInSlot(const GameState& g, int k) {
    if (k <= 0) return playerCount;
    for (std::size_t i = 0; i < g.players.size(); ++i)
        if (g.players[i].orderPos == k) return static_cast<int>(i);
    return playerCount;
}

int slotPlayer(const GameState& g) {
    return playerInSlot(g, g.turnSlot);
}

int previousPlayer(const GameState& g) {
    return playerInSlot(g, g.turnSlot > 1 ? g.turnSlot - 1 : playersInOrder(g));
}

void joinOrder(GameState& g, int p) {
    if (!validPlayer(p)) return;
    Player& joiner = g.players[static_cast<std::size_t>(p)];
    const int n = playersInOrder(g);
    if (joiner.orderPos > 0 || n >= playerCount) return;
    if (n == 0) {
        g.turnSlot = 1;
        g.turnPlayer = g.currentPlayer;
        joiner.orderPos = 1;
        return;
    }
    // The newcomer takes the slot whose turn it is and so plays next.
    for (int k = n; k >= g.turnSlot; --k) {
        const int holder = playerInSlot(g, k);
        if (holder < playerCount)
            g.players[static_cast<std::size_t>(holder)].orderPos = static_cast<std::int16_t>(k + 1);
    }
    joiner.orderPos = static_cast<std::int16_t>(g.turnSlot);
    // The newcomer holds the slot whose turn it is: the turn is his.
    g.turnPlayer = p;
}

void leaveOrder(GameState& g) {
    const int n = playersInOrder(g);
    // The leaver is already out of the order: its slot is the one gap among 1..N + 1. It is mostly
    // the turn slot, but a journey can end for a player whose turn it is not.
    int gap = 1;
    while (gap <= n && slotTaken(g, gap)) ++gap;
    for (int k = gap + 1; k <= playerCount; ++k) {
        const int holder = playerInSlot(g, k);
        if (holder < playerCount)
            g.players[static_cast<std::size_t>(holder)].orderPos = static_cast<std::int16_t>(k - 1);
    }
    if (gap < g.turnSlot) {
        --g.turnSlot; // the turn stays with the same player
    } else if (gap == g.turnSlot) {
        // Every slot above moved down, so the next slot is the leaver's own again.
        g.turnSlot = g.turnSlot == 1 ? n : g.turnSlot - 1;
    }
    if (g.turnSlot > n) g.turnSlot = n;
}

void nextSlot(GameState& g) {
    const int n = playersInOrder(g);
    // Slots are 1..N without gaps; a broken order (a gap, or nobody in it) must not hang the
    // program, so the search gives up after one round too many and leaves the slot as it was.
    const int start = g.turnSlot;
    for (int tries = 0; tries <= 2 * playerCount; ++tries) {
        if (g.turnSlot == n)
            g.turnSlot = 1;
        else if (g.turnSlot < n)
            ++g.turnSlot;
        else
            g.turnSlot = 1;
        if (slotTaken(g, g.turnSlot)) return;
    }
    g.turnSlot = start;
}

} // namespace sw
