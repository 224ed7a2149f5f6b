/*
 * Reads and sets the players' mode flags through one member pointer per flag, where the per-player
 * setters leave the board's current switches alone and the all-player setters and hocuspocus set
 * them too. It counts the players in the order and on the board, and picks the icon whose turn is
 * shown. Every space setter writes the figures record the rules read together with its display
 * control, so the two never drift apart. The power squares follow the same pattern. The icons'
 * spaces are found by walking the figures, not from the players' position fields.
 */
#include "core/queries.h"

#include "core/game.h"

#include <algorithm>
#include <array>

namespace sw {

namespace {
using Flag = std::int16_t Player::*;

// An invalid player number is ignored; the value is narrowed to 16 bits.
void setFlag(GameState& g, Flag f, int i, int v) {
    if (validPlayer(i)) g.players[static_cast<std::size_t>(i)].*f = static_cast<std::int16_t>(v);
}
// Leaves the board's current switch alone; the callers ending in 0 set it after.
void setAllFlags(GameState& g, Flag f, int v) {
    for (auto& p : g.players) p.*f = static_cast<std::int16_t>(v);
}
// An invalid player reads as 0, the flag being off.
int flag(const GameState& g, Flag f, int i) {
    return validPlayer(i) ? g.players[static_cast<std::size_t>(i)].*f : 0;
}
} // namespace

// names is indexed by player number, so the players table may hold no more than four entries.
void namez(GameState& g) {
    static constexpr const char* names[] = {"PRINCE", "PRINCESS", "KING", "QUEEN"};
    for (std::size_t i = 0; i < g.players.size(); ++i) g.players[i].name = names[i];
}
std::string name0(const GameState& g, int i) {
    return validPlayer(i) ? g.players[static_cast<std::size_t>(i)].name : std::string{};
}

void entropyz(GameState& g, int i, int v) {
    setFlag(g, &Player::entropy, i, v);
}
// Every player's flag and the board's switch take v together; entropyz changes only one player.
void entropyz0(GameState& g, int v) {
    setAllFlags(g, &Player::entropy, v);
    g.entropyOn = v;
}
int entropy0(const GameState& g, int i) {
    return flag(g, &Player::entropy, i);
}
void entrocdsz(GameState& g, int i, int v) {
    setFlag(g, &Player::cards, i, v);
}
void entrocdsz0(GameState& g, int v) {
    setAllFlags(g, &Player::cards, v);
    g.cardsOn = v;
}
int entrocds0(const GameState& g, int i) {
    return flag(g, &Player::cards, i);
}
void jumpzz(GameState& g, int i, int v) {
    setFlag(g, &Player::jump, i, v);
}
void jumpzz0(GameState& g, int v) {
    setAllFlags(g, &Player::jump, v);
    g.jumpOn = v;
}
int jumpz0(const GameState& g, int i) {
    return flag(g, &Player::jump, i);
}
void supgamez(GameState& g, int i, int v) {
    setFlag(g, &Player::hyper, i, v);
}
void supgamez0(GameState& g, int v) {
    setAllFlags(g, &Player::hyper, v);
    g.hyperOn = v;
}
int supgame0(const GameState& g, int i) {
    return flag(g, &Player::hyper, i);
}

// An invalid i leaves the board's switches as they were.
void hocuspocus(GameState& g, int i) {
    if (!validPlayer(i)) return;
    const Player& p = g.players[static_cast<std::size_t>(i)];
    g.entropyOn = p.entropy;
    g.cardsOn = p.cards;
    g.jumpOn = p.jump;
    g.hyperOn = p.hyper;
}

// Counts the players with orderPos above 0; with slots 1..N held without gaps this is N.
int playersInOrder(const GameState& g) {
    int n = 0;
    for (const auto& p : g.players) n += p.orderPos > 0;
    return n;
}

// Only positive positions count, so neither the Big Bang (0) nor the realm beyond (-1) is on the
// board.
int playersOnBoard(const GameState& g) {
    int n = 0;
    for (const auto& p : g.players) n += p.position > 0;
    return n;
}

// With no connection every icon is local; with one, only those whose owner is this board's
// netNumber.
bool isLocalPlayer(const Game& g, int i) {
    if (!validPlayer(i)) return false;
    return g.players[static_cast<std::size_t>(i)].owner == g.netNumber || !g.connected();
}

// turnOwner comes first, then servedPlayer, then turnPlayer, which is returned unchecked;
// turnOwner 4 and servedPlayer 2 give 2.
int turnIcon(const GameState& g) {
    if (validPlayer(g.turnOwner)) return g.turnOwner;
    if (validPlayer(g.servedPlayer)) return g.servedPlayer;
    return g.turnPlayer;
}

// Unlike turnIcon, the served player comes before the turn owner.
int faceUpPlayer(const GameState& g) {
    return validPlayer(g.servedPlayer) ? g.servedPlayer : turnIcon(g);
}

// Image5 is indexed over Image1's size, so it needs at least as many entries; an invalid number
// raises no icon.
void drawTurnMarks(GameState& g) {
    for (std::size_t i = 0; i < g.display.Image1.size(); ++i) {
        g.display.Image1[i].raised = static_cast<int>(i) == g.turnOwner;
        g.display.Image5[i].raised = static_cast<int>(i) == g.servedPlayer;
    }
}

Control& space(GameState& g, int s) {
    return g.display.space.at(static_cast<std::size_t>(s));
}

const Picture& figureOn(const GameState& g, int s) {
    return g.figures.at(static_cast<std::size_t>(s)).figure;
}

bool inView(const GameState& g, int s) {
    return g.figures.at(static_cast<std::size_t>(s)).inView;
}

bool isRaised(const GameState& g, int s) {
    return g.figures.at(static_cast<std::size_t>(s)).raised;
}

bool showsIconOn(const GameState& g, int s, int i) {
    return g.figures.at(static_cast<std::size_t>(s)).showsIcon(i);
}

// The record and the control change together, so the board never shows a figure the rules do not
// see.
void setFigure(GameState& g, int s, Picture figure) {
    g.figures.at(static_cast<std::size_t>(s)).figure = figure;
    g.display.space.at(static_cast<std::size_t>(s)).picture = figure;
}

void setInView(GameState& g, int s, bool shown) {
    g.figures.at(static_cast<std::size_t>(s)).inView = shown;
    g.display.space.at(static_cast<std::size_t>(s)).visible = shown;
}

void setRaised(GameState& g, int s, bool raised) {
    g.figures.at(static_cast<std::size_t>(s)).raised = raised;
    g.display.space.at(static_cast<std::size_t>(s)).raised = raised;
}

// The figure on a is copied first, since setFigure overwrites it.
void swapFigures(GameState& g, int a, int b) {
    const Picture was = figureOn(g, a);
    setFigure(g, a, figureOn(g, b));
    setFigure(g, b, was);
}

namespace {

// Black, and any value other than White or Gray, gives Picture4.
Control& powerSquare(DisplayModel& d, std::size_t i, PowerSquare square) {
    switch (square) {
    case PowerSquare::White: return d.Picture2[i];
    case PowerSquare::Gray: return d.Picture3[i];
    case PowerSquare::Black: break;
    }
    return d.Picture4[i];
}

} // namespace

bool powerShown(const GameState& g, int i, PowerSquare square) {
    return validPlayer(i) && g.powerShown[at(i)][static_cast<std::size_t>(square)];
}

void setPowerShown(GameState& g, int i, PowerSquare square, bool shown) {
    if (!validPlayer(i)) return;
    g.powerShown[at(i)][static_cast<std::size_t>(square)] = shown;
    powerSquare(g.display, at(i), square).visible = shown;
}

// Goes through setPowerShown, so each state entry and its picture change together.
void setEveryPowerShown(GameState& g, bool shown) {
    for (int i = 0; i < playerCount; ++i)
        for (const PowerSquare square : powerSquares) setPowerShown(g, i, square, shown);
}

// For a valid i, the icon in the players' area shows the same figure as space s.
void setIconFigure(GameState& g, int s, int i, int variant) {
    setFigure(g, s, Picture::icon(i, variant));
    if (validPlayer(i)) g.display.Image1[at(i)].picture = figureOn(g, s);
}

int iconSpace(const GameState& g, int i) {
    // One walk over the figures themselves: asked at every press and after every action.
    for (std::size_t s = 0; s < g.figures.size(); ++s)
        if (g.figures[s].showsIcon(i)) return static_cast<int>(s);
    // An icon shown on no space gives 0, the same as the Big Bang; iconOffBoard tells the two
    // apart.
    return 0;
}

bool iconOffBoard(const GameState& g, int i) {
    return std::none_of(g.figures.begin(), g.figures.end(),
                        [i](const SpaceFigure& f) { return f.showsIcon(i); });
}

void recordPositions(Game& g) {
    // While a show runs, the positions keep their last values.
    if (g.event.showRuns) return;
    // Each icon's space as iconSpace finds it, for all icons in one look at the figures.
    std::array<int, playerCount> found{};
    std::array<bool, playerCount> seen{};
    for (std::size_t s = 0; s < g.figures.size(); ++s) {
        const SpaceFigure& f = g.figures[s];
        // Hidden spaces, figures that are not icons and invalid icon numbers are skipped.
        if (!f.inView || f.figure.kind != PicKind::Icon || !validPlayer(f.figure.a)) continue;
        const std::size_t i = at(f.figure.a);
        // The lowest-numbered space showing the icon is the one kept.
        if (seen[i]) continue;
        seen[i] = true;
        found[i] = static_cast<int>(s);
    }
    // An icon found on no space gets position 0.
    for (std::size_t i = 0; i < g.players.size(); ++i)
        g.players[i].position = static_cast<std::int16_t>(found[i]);
}

} // namespace sw
