#pragma once

namespace sw {

// Levels, allowances, points and the high-score table.
struct LevelState {};

} // namespace sw
