#pragma once

namespace sw {

struct Game;

enum class Victory { Journey, Cards };

// The entry bookkeeping of player p coming onto the Big Bang: a waiting player may climb a realm
// and comes back as an avatar with its miracle. True when the entry itself ended the journey.
bool enterPlay(Game& g, int p);
// The current player's journey ends on space s: the points, the choice to reincarnate or return as
// an avatar, the last traveller, the ranking.
void endJourney(Game& g, int s);
// The points and notices of a completed journey.
void completeJourney(Game& g);
// The hypercosmic journey that ended without a winning hand, on space s.
void endHyperJourney(Game& g, int s);
// JOURNEY n COMPLETE, naming the marked player's icon.
void showVictory(Game& g, Victory kind);

} // namespace sw
