/*
 * Writes and reads the plain-text score files a user picks. finalScoreLines builds one row of five
 * numbers spaced to sit under the column header, then adds a result line and a mode line when they
 * apply. saveFinalScore asks for a file, keeps the bytes it already holds and appends those lines
 * with CR LF endings. listScoreFile reads a chosen file whole and shows it through scoreListing,
 * which puts the header above the file's own lines.
 */
#include "scoring/score_file.h"

#include "core/game.h"
#include "core/queries.h"
#include "core/whole_file.h"
#include "scoring/allowances.h"
#include "scoring/points.h"

#include <cctype>
#include <filesystem>

namespace sw {

namespace {

// Passed to readFileWhole as the size limit, both when appending and when listing.
constexpr std::size_t scoreFileLimit = 1 << 20; // a score file gains a few lines per game
constexpr const char* header = "Level * Turns * Icons In * Saves * Points";

// A number as the print statement writes it: a blank (or the sign) before it and a blank after.
std::string printed(long long v) {
    // 5 prints as " 5 " and -3 as "-3 ": the minus takes the place of the leading blank.
    return (v < 0 ? "" : " ") + std::to_string(v) + " ";
}

// The leading number of a caption, as the card captions are read back; 0 when there is none.
long long captionNumber(const std::string& text) {
    // " -42 CARDS" reads as -42. Text with no digits after the blanks and the sign reads as 0.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long v = 0;
    // Digits stop being taken once the value reaches a billion, which keeps a long run of digits
    // from overflowing the long long.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && v < 1000000000; ++i)
        v = v * 10 + (text[i] - '0');
    return negative ? -v : v;
}

const char* modeLine(const GameState& g) {
    const std::int32_t synergy = g.level.karmicSynergy;
    // The checks run in order, so cards on with hyper off wins over every later case. Only hyper
    // on with none of the first three cases reaches the hypercosmic lines.
    if (g.cardsOn == 1 && g.hyperOn == 0) return "                WITH CARDS ON!";
    if (g.cardsOn == 0 && g.jumpOn == 0) return "                WITH CARDS OFF!";
    if (g.cardsOn == 0 && g.jumpOn == 1) return "                 WITH JUMP ON!";
    if (g.hyperOn != 1) return nullptr;
    if (!infiniteCosmicDue(g)) return "                HYPERCOSMIC GAME!";
    // Below a hundred million synergy the infinite game is named. Above it, the wording depends on
    // whether fewer than four icons are in.
    if (synergy < 100000000) return "               INFINITECOSMIC GAME!";
    if (synergy > 100000000)
        return g.level.iconsIn < 4 ? "               MASTER OF THE COSMOS!"
                                   : "           AND ACHEIVED THE FINAL GLORY!";
    return nullptr;
}

void tellFailure(Game& g, const std::string& title, const std::string& text) {
    g.io.dialogs.message(title, text, Buttons::OK, Answer::OK, BoxIcon::Exclamation);
}

} // namespace

std::vector<std::string> finalScoreLines(const GameState& g) {
    const LevelState& l = g.level;
    std::vector<std::string> lines;
    // Gaps of 4, 8, 9, 10 and 10 blanks, plus the blanks printed adds, place each number under its
    // header word.
    lines.push_back(std::string(4, ' ') + printed(shownLevel(g)) + std::string(8, ' ') +
                    printed(l.turnsTaken) + std::string(9, ' ') + printed(l.iconsIn) + std::string(10, ' ') +
                    printed(l.savesCount) + std::string(10, ' ') + printed(l.karmicSynergy));
    // The result line needs a face-up player; without one, only the numbers and the mode line are
    // written.
    const int m = faceUpPlayer(g);
    if (validPlayer(m)) {
        const auto mi = static_cast<std::size_t>(m);
        const long long cards = captionNumber(g.display.Label21[mi].text);
        const long long sum = g.card.pointsShown[mi];
        // A points sum of zero adds a result line. It uses the cosmic-cards wording when the
        // number read from that player's caption equals the winning hand size, and the starweft
        // wording otherwise.
        if (sum == 0)
            lines.push_back(cards == l.winningHandSize ? "            YOU BEAT THE COSMIC CARDS"
                                                       : "    YOU BEAT THE STARWEFT");
    }
    if (const char* mode = modeLine(g)) lines.emplace_back(mode);
    return lines;
}

void saveFinalScore(Game& g) {
    const int m = faceUpPlayer(g);
    const std::string proposed =
        (validPlayer(m) ? g.userNames[static_cast<std::size_t>(m)] : std::string{}) + " Scores";
    std::filesystem::path path;
    // The dialog is asked again until the user names a new file or agrees to update an existing
    // one. An empty choice cancels the save.
    for (;;) {
        const std::string chosen = g.io.dialogs.saveFile("SAVE SCORES", "", proposed);
        if (chosen.empty()) return;
        path = chosen;
        std::error_code ec;
        // A failed check leaves ec set and counts as a missing file, so the save goes on.
        if (!std::filesystem::exists(path, ec)) break;
        if (g.io.dialogs.message("FILE ERASE", "DO YOU WANT TO UPDATE " + path.filename().string() + "!",
                                 Buttons::YesNo, Answer::No, BoxIcon::None) == Answer::Yes)
            break;
    }
    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    // Existing lines are read first so that the new score is appended after them rather than
    // written in their place.
    if (std::filesystem::exists(path, ec)) {
        auto old = readFileWhole(path, scoreFileLimit);
        // If the read fails while the file is still there, or its presence cannot be checked, the
        // save stops. The old scores are then not replaced by the new lines alone.
        if (old) {
            bytes = std::move(*old);
        } else if (std::filesystem::exists(path, ec) || ec) {
            tellFailure(g, "SAVE SCORES", "YOUR SCORE COULD NOT BE ADDED TO\n" + path.string());
            return;
        }
        // A file that went away after it was chosen has no lines to keep: the score starts a new one.
    }
    for (const auto& line : finalScoreLines(g)) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        // Each line ends with CR LF.
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    if (const WriteResult written = writeFileWhole(path, bytes); !written)
        tellFailure(g, "SAVE SCORES", notSavedText("YOUR SCORE", {path}, written));
}

std::string scoreListing(std::span<const std::uint8_t> bytes) {
    std::string text = header;
    std::string line;
    bool any = false;
    // Each finished line goes under the header on a line of its own.
    auto endLine = [&] {
        text += "\n" + line;
        line.clear();
        any = true;
    };
    for (std::uint8_t b : bytes) {
        if (b == '\n') {
            // A CR just before the LF is dropped, so files written by saveFinalScore list without
            // stray carriage returns.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            endLine();
        } else {
            line.push_back(static_cast<char>(b));
        }
    }
    // A last line with no line ending is still shown, and an empty file shows the header with one
    // empty line under it. For example, "a\r\nb" gives the header, then a, then b.
    if (!line.empty() || !any) endLine();
    return text;
}

void listScoreFile(Game& g) {
    const std::string chosen = g.io.dialogs.openFile("OPEN SCORES", "");
    if (chosen.empty()) return;
    const std::filesystem::path path = chosen;
    const auto bytes = readFileWhole(path, scoreFileLimit);
    if (!bytes) return; // an unreadable score file is passed over, as a cancelled choice is
    g.io.dialogs.message(path.filename().string(), scoreListing(*bytes), Buttons::OK, Answer::OK,
                         BoxIcon::None);
}

} // namespace sw
