#pragma once
// Shorthands for the boxes a test expects, every field given.
#include "support/doubles.h"

namespace sw::test {

inline ExpectedBox okBox(std::string title, std::string text, BoxIcon icon = BoxIcon::None) {
    return ExpectedBox{std::move(title), std::move(text), Buttons::OK, Answer::OK, icon, Answer::OK};
}

inline ExpectedBox yesNoBox(std::string title, std::string text, Answer answer,
                            Answer preselected = Answer::No, BoxIcon icon = BoxIcon::None) {
    return ExpectedBox{std::move(title), std::move(text), Buttons::YesNo, preselected, icon, answer};
}

// The infallibility decree that follows the notice of every kind of game.
inline const char* const decree =
    "ANY APPEARANCE OF BUGS OR ERRORS IN THIS GAME ARE ACTUALLY QUANTUM FLUCTUATIONS, THE WILL OF\n"
    "GOD OR THE EVIL INFLUENCE OF ROGUE BEINGS DEPENDING ON YOUR RELIGIOUS OR NONRELIGIOUS BELIEFS\n"
    "                    SO PRAISE GOD OR THE UNCERTAINTY PRINCIPLE.\n"
    "WHETHER THE EVENT IS BLESSING OR CURSE AND WHETHER YOU FEEL GRATITUDE OR MALICE\n"
    "   YOU MUST FIND THE BALANCE WITHIN AND LET THE CONSEQUENCES COME AS THEY MAY.\n"
    "                                    FOR THE UNIVERSE IS AND ONE!";

} // namespace sw::test
