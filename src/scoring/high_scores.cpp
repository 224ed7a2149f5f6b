/*
 * Keeps fixed name and score slots and derives from them two parallel lists, namtable and
 * scrtable, ordered by score from high to low. addHighScore asks for a name, picks a free,
 * matching or lowest slot, writes the current karmic synergy into it, then rebuilds and shows the
 * lists. The lists stay index-aligned: every insertion and removal touches both at the same
 * position, and showHighScores trims them to a common length before reading them.
 */
#include "scoring/high_scores.h"

#include "core/game.h"

#include <algorithm>

namespace sw {

namespace {

// Two empty or zero values count as the same name, and an empty one never matches a filled one.
// Otherwise the shown text is compared, so the number 5 matches the text "5".
bool sameName(const TypedValue& a, const TypedValue& b) {
    if (a.isZeroOrEmpty() || b.isZeroOrEmpty()) return a.isZeroOrEmpty() && b.isZeroOrEmpty();
    return slotText(a) == slotText(b);
}

void fillSlot(Game& g, int slot, const std::string& name) {
    if (slot < 0 || slot >= highScoreSlots) return;
    const auto i = static_cast<std::size_t>(slot);
    g.highScores.nameSlots[i] = TypedValue::text(name);
    g.highScores.scoreSlots[i] = TypedValue::int32(g.level.karmicSynergy);
}

bool ask(Game& g, const char* title, const char* text) {
    return g.io.dialogs.message(title, text, Buttons::YesNo, Answer::No, BoxIcon::None) == Answer::Yes;
}

} // namespace

std::string slotText(const TypedValue& v) {
    if (v.isText()) return v.asText();
    return std::to_string(v.asWhole());
}

// Sorts by insertion into the lists as they stand. A slot with a nonzero score goes before the
// first listed entry with a lower score, or at the end. The walk stops without inserting if it
// meets the same name first. For scores [50,20], a 30 lands at index 1, while a second 20 goes
// last.
void rebuildLists(HighScoreTable& t) {
    auto& scores = t.scrtable;
    auto& names = t.namtable;
    for (std::size_t i = 0; i < t.scoreSlots.size(); ++i) {
        const TypedValue& score = t.scoreSlots[i];
        const TypedValue& name = t.nameSlots[i];
        const std::int32_t v = score.asWhole();
        // The first nonzero score starts the lists, and zero scores are never listed.
        if (scores.empty()) {
            if (v != 0) {
                scores.push_back(score);
                names.push_back(name);
            }
            continue;
        }
        for (std::size_t k = 0; k < scores.size() && k < names.size(); ++k) {
            if (sameName(names[k], name)) break; // already listed
            if (v != 0 && v > scores[k].asWhole()) {
                scores.insert(scores.begin() + static_cast<std::ptrdiff_t>(k), score);
                names.insert(names.begin() + static_cast<std::ptrdiff_t>(k), name);
                break;
            }
            if (k + 1 == scores.size() && v != 0) {
                scores.push_back(score);
                names.push_back(name);
                break;
            }
        }
    }
}

// Removes only the first matching name, together with the score at the same index when there is
// one.
void removeFromLists(HighScoreTable& t, const TypedValue& name) {
    for (std::size_t k = 0; k < t.namtable.size(); ++k)
        if (sameName(t.namtable[k], name)) {
            t.namtable.erase(t.namtable.begin() + static_cast<std::ptrdiff_t>(k));
            if (k < t.scrtable.size()) t.scrtable.erase(t.scrtable.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
}

int lowSlot(const HighScoreTable& t) {
    if (!t.namtable.empty())
        for (std::size_t i = 0; i < t.nameSlots.size(); ++i)
            if (sameName(t.nameSlots[i], t.namtable.back())) return static_cast<int>(i);
    // Nothing listed matches a slot (every listed score is 0): the slot with the lowest score.
    std::size_t low = 0;
    // Ties keep the earliest slot, because only a strictly lower score moves low.
    for (std::size_t i = 1; i < t.scoreSlots.size(); ++i)
        if (t.scoreSlots[i].asWhole() < t.scoreSlots[low].asWhole()) low = i;
    return static_cast<int>(low);
}

// Picks the first slot that is empty or already holds the name, so a free slot before a same-name
// slot wins. The answer is also stored in highScoreSlot, which is noSlot when nothing fits.
int findSlot(HighScoreTable& t, const TypedValue& name) {
    t.highScoreSlot = noSlot;
    for (std::size_t i = 0; i < t.nameSlots.size(); ++i)
        if (t.nameSlots[i].isZeroOrEmpty() || sameName(t.nameSlots[i], name)) {
            t.highScoreSlot = static_cast<int>(i);
            break;
        }
    return t.highScoreSlot;
}

void addHighScore(Game& g) {
    HighScoreTable& t = g.highScores;
    // Taken before the dialog, from the lists as they stand.
    const int low = lowSlot(t);
    const std::string name = g.io.dialogs.input("ENTER YOUR NAME", "PLAYER NAME", g.lastUserName);
    // A cancelled or empty name adds nothing.
    if (name.empty()) return;
    const TypedValue typed = TypedValue::text(name);
    const int s = findSlot(t, typed);
    if (s == noSlot) {
        if (!ask(g, "REPLACE LOW SCORE", "ONLY 10 TOP SCORES ALLOWED! DO YOU WANT TO REPLACE LOW SCORE"))
            return;
        // The lowest entry goes, whether or not the new score is higher.
        removeFromLists(t, t.nameSlots[static_cast<std::size_t>(low)]);
        fillSlot(g, low, name);
    } else if (t.nameSlots[static_cast<std::size_t>(s)].isZeroOrEmpty()) {
        // A free slot is filled without asking.
        fillSlot(g, s, name);
    } else {
        if (!ask(g, "CHANGE SCORE", "NAME ALREADY EXIST! DO YOU WANT TO CHANGE ITS SCORE?")) return;
        // The old listed entry is dropped so that rebuildLists lists the name once, with its new
        // score.
        removeFromLists(t, typed);
        fillSlot(g, s, name);
    }
    rebuildLists(t);
    // Passes false because the lists were just rebuilt.
    showHighScores(g, false);
}

void showHighScores(Game& g, bool rebuild) {
    HighScoreTable& t = g.highScores;
    if (rebuild) rebuildLists(t);
    // Cuts both lists to the shorter length, so every index read below exists in both.
    t.scrtable.resize(std::min(t.scrtable.size(), t.namtable.size()));
    t.namtable.resize(t.scrtable.size());
    std::string text;
    for (std::size_t k = 0; k < t.scrtable.size();) {
        // Entries with an empty name or a zero score are erased from both lists instead of shown.
        // k is not advanced after an erase, because the next entry moves into place k.
        if (t.namtable[k].isZeroOrEmpty() || t.scrtable[k].asWhole() == 0) {
            t.namtable.erase(t.namtable.begin() + static_cast<std::ptrdiff_t>(k));
            t.scrtable.erase(t.scrtable.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        text += slotText(t.namtable[k]) + " " + slotText(t.scrtable[k]) + "\n";
        ++k;
    }
    // Shows one line per entry, name then score, in list order.
    g.io.dialogs.message("HIGH SCORES", text, Buttons::OK, Answer::OK, BoxIcon::None);
}

} // namespace sw
