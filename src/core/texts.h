#pragma once

namespace sw::text {

// Texts that several rules write or compare.
inline constexpr const char* wait = "FOR HEAVEN'S SAKE, WAIT!";
inline constexpr const char* boardHint = "AFTER YOU ROLL CLICK AND DRAG ICON TO MOVE.";

} // namespace sw::text
