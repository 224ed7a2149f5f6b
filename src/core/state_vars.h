#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sw {

struct Game;

struct Picture;

// Named access to the game's values as text, for scenarios and reproductions: "turnSlot",
// "players[2].orderPos", "space[4].picture", "Label4.text", "iconSpace(1)".
struct StateVar {
    std::function<std::string(const Game&)> get;
    std::function<bool(Game&, const std::string&)> set; // empty for read-only values
    // A whole number of 32 or 16 bits is reached in place as well, so that the state messages write
    // and read it without a text of its own; empty for every other value.
    std::function<std::int32_t&(Game&)> int32{};
    std::function<std::int16_t&(Game&)> int16{};
};
using VarTable = std::map<std::string, StateVar, std::less<>>;

const VarTable& stateVars();
std::optional<std::string> readVar(const Game& g, std::string_view name);
// False when the name is unknown, read-only, or the text is not a value of its kind.
bool writeVar(Game& g, std::string_view name, const std::string& value);

// Helpers for the subsystems' own tables.
void addInt(VarTable& t, const std::string& name, std::function<int&(Game&)> ref);
void addShort(VarTable& t, const std::string& name, std::function<std::int16_t&(Game&)> ref);
void addText(VarTable& t, const std::string& name, std::function<std::string&(Game&)> ref);
// A yes-or-no value, written and read as 1 or 0.
void addFlag(VarTable& t, const std::string& name, std::function<bool&(Game&)> ref);
void addQuery(VarTable& t, const std::string& name, std::function<std::string(const Game&)> get);
bool parseInt(const std::string& s, long long& out);
// A picture as the named values write it: "none", "icon 2 5", "vacated", "die 3" ...
std::string pictureText(const Picture& p);

// Each subsystem lists its own values.
void addCoreVars(VarTable& t);
void addWindowVars(VarTable& t);
void addCardVars(VarTable& t);
void addTurnVars(VarTable& t);
void addNetVars(VarTable& t);

} // namespace sw
