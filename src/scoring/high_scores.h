#pragma once
#include "persistence/typed_value.h"

#include <array>
#include <string>
#include <vector>

namespace sw {

struct Game;

constexpr int highScoreSlots = 10;
constexpr int noSlot = 20; // what findSlot answers when every slot holds another name

// The ten best scores. The slots hold the truth (a score or 0/empty, a name or 0/empty); the two
// lists, highest score first, are rebuilt from them and are positional twins.
struct HighScoreTable {
    std::array<TypedValue, highScoreSlots> scoreSlots{};
    std::array<TypedValue, highScoreSlots> nameSlots{};
    std::vector<TypedValue> scrtable;
    std::vector<TypedValue> namtable;
    int highScoreSlot = 0;
    // A damaged start.dat that could not be set aside is never written over.
    bool fileRefused = false;
};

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
