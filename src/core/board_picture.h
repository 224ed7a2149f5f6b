#pragma once

namespace sw {

// The board picture the shows zoom over and the beasts roam, in twips; places on it are counted
// from its top left corner.
inline constexpr int boardPictureWidth = 7200;
inline constexpr int boardPictureHeight = 7700;

// The pictures of a battle: the beasts, the figure that fights for the companion and the slash.
inline constexpr int beastSize = 1000;
inline constexpr int figureSize = 900;
inline constexpr int slashSize = 700;

} // namespace sw
