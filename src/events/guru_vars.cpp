/*
 * Registers the guru's state under text names so it can be read and written as strings: integer
 * and text fields go through addInt and addText, and integer lists through a local getter and
 * setter pair. A list is written as numbers separated by single blanks and read back from any
 * whitespace. A setter returns false on a word that is not an integer within 32 bits, and the
 * stored list is then left as it was.
 */
#include "core/game.h"
#include "events/guru.h"
#include "events/guru_menus.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sw {

namespace {

std::string listText(const std::vector<int>& list) {
    std::string out;
    // A blank goes only between numbers, so {3, 14} gives "3 14" and an empty list gives an empty
    // string.
    for (const int n : list) out += (out.empty() ? "" : " ") + std::to_string(n);
    return out;
}

bool parseList(const std::string& text, std::vector<int>& out) {
    std::istringstream in(text);
    std::vector<int> list;
    std::string word;
    while (in >> word) {
        long long n = 0;
        // The value is read into a long long and range-checked before the narrowing cast, so a
        // word that fits a long long but not an int fails the whole text.
        if (!parseInt(word, n) || n < INT32_MIN || n > INT32_MAX) return false;
        list.push_back(static_cast<int>(n));
    }
    // The list is built aside and assigned only after every word has passed, so a failing text
    // leaves the stored list unchanged; an empty or all-blank text clears it.
    out = std::move(list);
    return true;
}

void addList(VarTable& t, const std::string& name, std::vector<int>& (*ref)(Game&, std::size_t),
             std::size_t i) {
    // The getter receives a const Game but the reference function takes a non-const one, hence the
    // cast; listText only reads through it.
    StateVar v{[ref, i](const Game& g) { return listText(ref(const_cast<Game&>(g), i)); },
               [ref, i](Game& g, const std::string& text) { return parseList(text, ref(g, i)); }};
    // A name registered twice is a programming error and throws at registration, not at use.
    if (!t.emplace(name, std::move(v)).second)
        throw std::logic_error("the value " + name + " is named twice");
}

} // namespace

void addGuruVars(VarTable& t) {
    addInt(t, "questionSwitch", [](Game& g) -> int& { return g.event.questionSwitch; });
    addInt(t, "questionNumber", [](Game& g) -> int& { return g.event.questionNumber; });
    addText(t, "questionText", [](Game& g) -> std::string& { return g.event.questionText; });
    addInt(t, "rollQuestioned", [](Game& g) -> int& { return g.event.rollQuestioned; });
    addInt(t, "editMode", [](Game& g) -> int& { return g.event.editMode; });
    addInt(t, "editNumber", [](Game& g) -> int& { return g.event.editNumber; });
    for (std::size_t p = 0; p < playerCount; ++p)
        addList(
            t, "correctAnswers[" + std::to_string(p) + "]",
            [](Game& g, std::size_t i) -> std::vector<int>& { return g.event.correctAnswers.at(i); }, p);
    addList(
        t, "askedQuestions", [](Game& g, std::size_t) -> std::vector<int>& { return g.event.askedQuestions; },
        0);
    // The question texts are numbered from 1, while the answers below are numbered from 0.
    for (std::size_t n = 1; n <= guruQuestionCount; ++n)
        addText(t, "guruQuestions[" + std::to_string(n) + "]",
                [n](Game& g) -> std::string& { return g.event.guruQuestions[n]; });
    for (std::size_t n = 0; n < guruAnswerCount; ++n)
        addText(t, "guruAnswers[" + std::to_string(n) + "]",
                [n](Game& g) -> std::string& { return g.event.guruAnswers[n]; });
}

} // namespace sw
