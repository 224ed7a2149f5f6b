#pragma once

namespace sw::text {

// Texts that several rules write or compare.
inline constexpr const char* wait = "FOR HEAVEN'S SAKE, WAIT!";
inline constexpr const char* boardHint = "AFTER YOU ROLL CLICK AND DRAG ICON TO MOVE.";
inline constexpr const char* iconHint = "CLICK AND DRAG TO BIG BANG";
inline constexpr const char* goal = "ACHEIVE A KARMIC SYNERGY OF ONE BILLION OMS AND GOD HAS A JOB FOR YOU.";

} // namespace sw::text
