#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sw {

struct Game;

// The piece a drag started from, named as the board window names its controls.
struct DragSource {
    enum Kind { Icon, Space, DeckCard, DiscardStack, FaceCard, NumberStack };
    Kind kind = Icon;
    int index = 0;
    friend bool operator==(const DragSource&, const DragSource&) = default;
};
// "Image1", "space", "Image6", "Image13", "Image5", "Image12".
const char* sourceName(DragSource::Kind k);
bool parseSourceName(std::string_view name, DragSource::Kind& out);

// Where a drag is over a target: it enters, leaves or moves over it.
enum class DragState { Enter, Leave, Over };

// The menu commands by their entry names ("mnurestart"); each subsystem adds its own.
using MenuTable = std::map<std::string, std::function<void(Game&)>, std::less<>>;

} // namespace sw
