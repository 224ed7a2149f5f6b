#pragma once

namespace sw {

struct Game;

// The current player climbs one realm: innocence, choice and karma, enlightenment. With localOnly
// the welcome is shown only where the player is played; without it the First-Three-Minutes
// chances follow.
void advanceRealm(Game& g, bool localOnly);
// The notice naming the kind of game the current switches make, then the infallibility decree.
void showDifficulty(Game& g);
// The mode captions once a saved game is opened before anybody joined the order.
void showModesAfterOpen(Game& g);

// GAME STATUS menu commands. The cards, jump and hypercosmic switches act only before anybody has
// joined the order of play.
void toggleEntropy(Game& g);
void toggleCards(Game& g);
void toggleJump(Game& g);
void toggleHyper(Game& g);
// The CURRENT GAME STATUS box.
void showGameStatus(Game& g);

} // namespace sw
