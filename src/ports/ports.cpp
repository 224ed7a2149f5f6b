/*
 * Turns the dialog enums and timer ids into their names and back, using one name table per enum in
 * which a name's position is the enum's value. It also draws bounded whole numbers from the game's
 * Random.
 */
#include "ports/ports.h"

#include <array>
#include <cstring>

namespace sw {

namespace {
// Each table must list its names in the order of its enum's values, because toString and parseName
// use the position as the value. A new enumerator needs its name at the same place.
constexpr std::array<const char*, 4> buttonNames{"OK", "OKCancel", "YesNo", "YesNoCancel"};
constexpr std::array<const char*, 4> answerNames{"OK", "Cancel", "Yes", "No"};
constexpr std::array<const char*, 6> iconNames{"None",    "Information", "Exclamation",
                                               "Warning", "Question",    "Critical"};
constexpr std::array<const char*, 5> timerNames{"Timer1", "Timer2", "Timer3", "Timer4", "HelpPoll"};

// Does a linear, exact, case-sensitive match. When no name matches, out is left as it was and
// false is returned.
template <typename E, std::size_t N>
bool parseName(const std::array<const char*, N>& names, std::string_view s, E& out) {
    for (std::size_t i = 0; i < N; ++i)
        if (s == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}
} // namespace

// at() throws std::out_of_range for a value outside the table rather than reading past it.
const char* toString(Buttons b) {
    return buttonNames.at(static_cast<std::size_t>(b));
}
const char* toString(Answer a) {
    return answerNames.at(static_cast<std::size_t>(a));
}
const char* toString(BoxIcon i) {
    return iconNames.at(static_cast<std::size_t>(i));
}
const char* toString(TimerId t) {
    return timerNames.at(static_cast<std::size_t>(t));
}
bool parseButtons(const std::string& s, Buttons& out) {
    return parseName(buttonNames, s, out);
}
bool parseAnswer(const std::string& s, Answer& out) {
    return parseName(answerNames, s, out);
}
bool parseBoxIcon(const std::string& s, BoxIcon& out) {
    return parseName(iconNames, s, out);
}
bool parseTimerId(std::string_view s, TimerId& out) {
    return parseName(timerNames, s, out);
}

int randomInt(Random& r, int a, int b) {
    r.reseedFromClock();
    // next() is in [0, 1), so for a=1, b=6 a draw of 0.99 gives int(5.94)+1 = 6 and a draw of 0.0
    // gives 1. The truncation keeps every result within a..b.
    return static_cast<int>(r.next() * (b - a + 1)) + a;
}

} // namespace sw
