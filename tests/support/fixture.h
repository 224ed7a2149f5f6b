#pragma once
#include "core/game.h"
#include "core/new_game.h"
#include "core/queries.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace sw::test {

// The deal shows the deck card at a random place: this draw makes it place 21.
inline constexpr double freshDealDraw = 0.5;

// A fresh game on scripted stand-ins; the script must be used up by the end of the test.
class GameTest : public ::testing::Test {
  protected:
    GameTest() : game(platform.ports()) {
        platform.random.push(dealDraw);
        initialiseGame(game);
    }
    static constexpr double dealDraw = freshDealDraw;
    // Starts the game afresh, as the constructor does: the deal draws its place again.
    void restart() {
        platform.random.push(dealDraw);
        initialiseGame(game);
    }
    void TearDown() override {
        for (const auto& f : platform.dialogs.failures()) ADD_FAILURE() << f;
        for (const auto& f : platform.random.failures()) ADD_FAILURE() << f;
    }
    // Stands icon i visibly on space s, as the board shows a placed icon.
    void place(int i, int s) {
        setInView(game, s, true);
        setFigure(game, s, Picture::icon(i, 0));
        game.players[static_cast<std::size_t>(i)].position = static_cast<std::int16_t>(s);
    }
    Platform platform;
    Game game;
};

// A game whose guru asks nothing and whose companions do not fight after a turn: the tests of
// other rules use it, the guru and the battle have tests of their own. Switched off, the guru still
// picks his question number whenever the turn passes; those draws are left to the number below, so
// that the tests script only the numbers of the rules they are about.
class QuietGameTest : public GameTest {
  protected:
    QuietGameTest() { quieten(); }
    void restart() {
        GameTest::restart();
        quieten();
    }
    void quieten() {
        game.event.questionSwitch = 0;
        game.event.battleOn = 0;
        platform.random.unscripted = guruDraw;
    }
    static constexpr double guruDraw = 0.5;
};

// Icon i stands visibly on space s in slot `slot` of the order of play, on its journey, played by
// the computer with connection number `owner`.
inline void seatPlayer(GameState& g, int i, int s, int slot, int owner) {
    setInView(g, s, true);
    setFigure(g, s, Picture::icon(i, 0));
    auto& pl = g.players[static_cast<std::size_t>(i)];
    pl.position = static_cast<std::int16_t>(s);
    pl.orderPos = static_cast<std::int16_t>(slot);
    pl.journey = 1;
    pl.owner = static_cast<std::int16_t>(owner);
    g.journeyState[static_cast<std::size_t>(i)] = 1;
}

// Another computer's game, dealt as a fresh game is, connected as computer `netNumber`.
struct OtherComputer {
    explicit OtherComputer(int netNumber) : game(platform.ports()) {
        platform.random.push(freshDealDraw);
        initialiseGame(game);
        platform.socket.setState(SocketState::Connected);
        game.netNumber = netNumber;
    }
    Platform platform;
    Game game;
};

} // namespace sw::test
