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

} // namespace sw::test
