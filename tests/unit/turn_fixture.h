#pragma once
#include "core/invariants.h"
#include "core/turn_cycle.h"
#include "movement/moving.h"
#include "play/input.h"
#include "support/fixture.h"

namespace sw::test {

// Players seated on the board in the order of play, and the moves of a turn.
class TurnTest : public QuietGameTest {
  protected:
    // Icon i joins slot `slot` standing on s (0 is the Big Bang).
    void seat(int i, int s, int slot) {
        place(i, s);
        auto& p = game.players[static_cast<std::size_t>(i)];
        p.orderPos = static_cast<std::int16_t>(slot);
        p.journey = 1;
        game.journeyState[static_cast<std::size_t>(i)] = 1;
        if (game.turnSlot == 0) game.turnSlot = 1;
    }
    // Marks player i's turn as the after-action routine does.
    void giveTurn(int i) {
        game.turnPlayer = i;
        game.turnSlot = game.players[static_cast<std::size_t>(i)].orderPos;
        game.currentPlayer = i;
        game.advanceTurn = 0;
        afterAction(game);
    }
    void scriptRoll(int d) { platform.random.push((d - 0.5) / 6.0); }
    void roll(int d) {
        scriptRoll(d);
        clickDie(game);
    }
    // Ticks the walk timers until both stop; the number of ticks.
    int walk() {
        int ticks = 0;
        while (ticks < 200 &&
               (platform.timers.isEnabled(TimerId::Timer1) || platform.timers.isEnabled(TimerId::Timer2))) {
            onTimer(game, platform.timers.isEnabled(TimerId::Timer1) ? TimerId::Timer1 : TimerId::Timer2);
            ++ticks;
            expectConsistent();
        }
        return ticks;
    }
    // Press on s, then drop on the target the press showed, then the walk. The target, -1 for none.
    int move(int s, int button = 1) {
        if (!pressSpace(game, s, button)) return -1;
        const int t = moveTravel(game, s, game.dieNumber, s).target;
        dropOnSpace(game, t, DragSource{DragSource::Space, s});
        walk();
        return t;
    }
    void expectConsistent() {
        for (const auto& f : inconsistencies(game)) ADD_FAILURE() << f;
    }
    Control& space(int s) { return game.display.space.at(static_cast<std::size_t>(s)); }
    std::string labelText(int n) { return game.display.Label.at(static_cast<std::size_t>(n)).text; }
    int position(int i) { return game.players[static_cast<std::size_t>(i)].position; }
};

} // namespace sw::test
