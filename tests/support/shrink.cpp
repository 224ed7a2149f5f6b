// Shrinking a failing scenario: whole events are left out while the replay fails the same way.
#include "support/scenario.h"
#include "support/soak.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace sw::soak {

namespace {

// The faults of a replay, without the lines they were found on.
std::multiset<std::string> faultsOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    const auto script = scenario::parseScenario(text);
    if (!script.errors.empty()) return {"malformed"};
    std::multiset<std::string> out;
    for (const auto& f : scenario::runScenario(script).failures) out.insert(f.text);
    return out;
}

bool isComment(const std::string& l) {
    return l.empty() || l[0] == '#';
}

bool preparesEvent(const std::string& l) {
    return l.rfind("random ", 0) == 0 || l.rfind("box ", 0) == 0 || l.rfind("input ", 0) == 0 ||
           l.rfind("open-file ", 0) == 0 || l.rfind("save-file ", 0) == 0;
}

} // namespace

std::string shrinkScenario(const std::string& text) {
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> blocks; // each event with the lines that prepare it
    std::vector<std::string> pending;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (isComment(line)) {
            if (blocks.empty() && pending.empty()) head.push_back(line);
            continue;
        }
        pending.push_back(line);
        if (preparesEvent(line)) continue;
        // A drop and the drag over on its way belong to the press that began the drag, and the ticks
        // of a walk to the move that started it: leaving them out would make other games.
        const bool follows =
            line.rfind("drop ", 0) == 0 || line.rfind("drag over ", 0) == 0 || line.rfind("tick ", 0) == 0;
        if (follows && !blocks.empty())
            blocks.back().insert(blocks.back().end(), pending.begin(), pending.end());
        else
            blocks.push_back(pending);
        pending.clear();
    }
    const auto join = [&](const std::vector<std::vector<std::string>>& bs) {
        std::vector<std::string> lines = head;
        for (const auto& b : bs) lines.insert(lines.end(), b.begin(), b.end());
        lines.insert(lines.end(), pending.begin(), pending.end());
        return lines;
    };
    const auto target = faultsOf(join(blocks));
    if (target.empty() || target == std::multiset<std::string>{"malformed"}) return text;
    for (std::size_t chunk = std::max<std::size_t>(1, blocks.size() / 2);;
         chunk = std::max<std::size_t>(1, chunk / 2)) {
        bool removed = false;
        for (std::size_t at = 0; at < blocks.size();) {
            auto trial = blocks;
            trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(at),
                        trial.begin() + static_cast<std::ptrdiff_t>(std::min(blocks.size(), at + chunk)));
            if (faultsOf(join(trial)) == target) {
                blocks = std::move(trial);
                removed = true;
            } else {
                at += chunk;
            }
        }
        if (chunk == 1 && !removed) break;
    }
    std::string out;
    for (const auto& l : join(blocks)) out += l + "\n";
    return out;
}

} // namespace sw::soak
