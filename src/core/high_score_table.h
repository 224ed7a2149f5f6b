#pragma once
#include "core/typed_value.h"

#include <array>
#include <vector>

namespace sw {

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

} // namespace sw
