/*
 * Keeps the card area's fixed texts as compile-time constants: the refusals of card actions, the
 * title a message box uses when it names none, and the hover hints that setCardAreaHints in
 * hands.cpp puts on face-up cards and number-side stacks.
 */
#pragma once

namespace sw::text {

// The refusals of card actions.
inline constexpr const char* handsOff = "HANDS OFF";
inline constexpr const char* hadYourTurn = "HEY PROFESSOR X YOU HAD YOUR TURN";
inline constexpr const char* tryAnything = "SOME PEOPLE WILL TRY ANYTHING";
// The embedded newline and leading spaces lay this refusal out on two lines.
inline constexpr const char* arithmetic = "IT'S JUST ARITHMETIC PROFFESSOR X\n       NOT ROCKET SCIENCE";
inline constexpr const char* wrongHand = "HEY PROFESSOR X WRONG HAND";
inline constexpr const char* anotherRealm = "PLAYER IN ANOTHER REALM";
inline constexpr const char* onlyGod = "ONLY GOD CAN BREAK THE RULES!";
// A box that names no title carries the window's own.
inline constexpr const char* windowTitle = "STARWEFT";

inline constexpr const char* slayEnemy = "SLAY YOUR ENEMY OR IT WILL TWIST AND DISTORT THE STARWEFT!";
inline constexpr const char* faceHint = "DRAG FACE-UP-CARD TO TARGET OR DOUBLE CLICK TO VIEW.";
inline constexpr const char* stackHint = "DRAG  NUMBER-SIDE-CARD TO TARGET OR DOUBLE CLICK TO VIEW.";
inline constexpr const char* cardsOff = "CARDS OFF!";

} // namespace sw::text
