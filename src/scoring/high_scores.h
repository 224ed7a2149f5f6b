#pragma once
#include "core/high_score_table.h"
#include "core/typed_value.h"

#include <string>

namespace sw {

struct Game;

// Adds every slot not yet listed, before the first lower score; equal scores keep their order.
void rebuildLists(HighScoreTable& t);
void removeFromLists(HighScoreTable& t, const TypedValue& name);
// The slot holding the lowest listed score.
int lowSlot(const HighScoreTable& t);
// The first slot that is free or holds the name; noSlot when there is none.
int findSlot(HighScoreTable& t, const TypedValue& name);
// The text of a listed name or score as the boxes show it.
std::string slotText(const TypedValue& v);

// ADD/DELETE and LIST SCORE: the game's synergy goes into the table under a name the user gives.
void addHighScore(Game& g);
// The HIGH SCORES box; `rebuild` first adds the slots not yet listed.
void showHighScores(Game& g, bool rebuild = true);

} // namespace sw
