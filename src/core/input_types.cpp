/*
 * Maps each drag-source kind to a board-window control name and back, using its position in one
 * table.
 */
#include "core/input_types.h"

#include <array>

namespace sw {

namespace {
constexpr std::array<const char*, 6> sourceNames{"Image1", "space", "Image6", "Image13", "Image5", "Image12"};
}

const char* sourceName(DragSource::Kind k) {
    // at() throws std::out_of_range for a kind outside the six entries.
    return sourceNames.at(static_cast<std::size_t>(k));
}

bool parseSourceName(std::string_view name, DragSource::Kind& out) {
    for (std::size_t i = 0; i < sourceNames.size(); ++i)
        if (name == sourceNames[i]) {
            out = static_cast<DragSource::Kind>(i);
            return true;
        }
    return false;
}

} // namespace sw
