#pragma once
#include <cstdint>

namespace sw {

struct Game;
struct GameState;

// A 64-bit result brought into the 32 bits the points are kept in, held at the nearest bound.
std::int32_t clampPoints(long long v);

// The points of the level: |84 x participants - turns| x level x (humans through + 1), divided by
// (1 + saves / level).
std::int32_t levelPoints(const GameState& g);
// The same without the humans' factor.
std::int32_t basePoints(const GameState& g);
// The counted turns per player in the order; 0 when nobody is in the order.
int averageTurnsUsed(const GameState& g);
// The synergy that refreshPoints(g, p) would count now, without storing it.
std::int32_t synergyNow(const GameState& g, int p);
// The game's synergy and player p's innergy, with their captions.
void refreshPoints(GameState& g, int p);
// The same without the captions, for a caller that writes them itself: true when refreshPoints would
// have written them.
bool refreshPointValues(GameState& g, int p);
// The marked player banks its innergy.
void bankInnergy(GameState& g);
// A returning avatar multiplies the journey points and fills the current player's bank.
void avatarMiracle(Game& g);
// A failed hypercosmic card play costs the journey points the marked player's bank.
void forfeitBank(GameState& g);
// 0 when the players' hyper and cards flags add up to a multiple of 4, or once the synergy reached
// a billion: a returning player may climb a realm.
int realmBalance(const GameState& g);
// Whether the hypercosmic game may go on for ever: the marked player is human and three icons are in.
bool infiniteCosmicDue(const GameState& g);
// The POINTS box.
void showPointsHelp(Game& g);
// The PLAYER INNERGY box: every player's own name and innergy.
void showInnergy(Game& g);

} // namespace sw
