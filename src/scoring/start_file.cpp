/*
 * Keeps the high-score table in start.dat under the user's data folder. The file holds ten score
 * values followed by ten name values in the typed-value format, and it is checked whole when read.
 * loadHighScores resets the table, decodes the file, sets a damaged file aside, rebuilds the lists
 * and writes the slots back when needed. storeHighScores writes the slots, and endProgram offers a
 * listing before writing them.
 */
#include "scoring/start_file.h"

#include "core/game.h"
#include "core/whole_file.h"

#include <optional>
#include <string>
#include <vector>

namespace sw {

namespace {

// Ten 32-bit scores and ten names of the longest text a typed value holds.
constexpr std::size_t startFileLimit = 10 * 6 + 10 * (4 + 65535);

bool validScore(const TypedValue& v) {
    // A score slot holds nothing or a whole number.
    return v.isEmpty() || v.isWhole();
}
bool validName(const TypedValue& v) {
    // A name slot holds nothing, text, or a whole number that is zero.
    return v.isEmpty() || v.isText() || (v.isWhole() && v.asWhole() == 0);
}

// The first name beside start.dat that no earlier damaged file took.
std::filesystem::path asideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    // Tries .damaged, then .damaged2 and upwards while the name is taken, stopping at .damaged999.
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        aside = file;
        aside += ".damaged" + std::to_string(n);
    }
    return aside;
}

void tell(Game& g, const std::string& text) {
    g.io.dialogs.message("HIGH SCORES", text, Buttons::OK, Answer::OK, BoxIcon::Exclamation);
}

} // namespace

std::vector<std::uint8_t> encodeStartFile(const HighScoreTable& t) {
    std::vector<std::uint8_t> out;
    for (const auto& v : t.scoreSlots) writeTypedValue(out, v);
    for (const auto& v : t.nameSlots)
        if (!writeTypedValue(out, v)) writeTypedValue(out, TypedValue::text(v.asText().substr(0, 65535)));
    return out;
}

std::optional<HighScoreTable> decodeStartFile(std::span<const std::uint8_t> bytes) {
    HighScoreTable t;
    std::size_t pos = 0;
    for (auto& slot : t.scoreSlots) {
        auto v = readTypedValue(bytes, pos);
        if (!v || !validScore(*v)) return std::nullopt;
        slot = std::move(*v);
    }
    for (auto& slot : t.nameSlots) {
        auto v = readTypedValue(bytes, pos);
        if (!v || !validName(*v)) return std::nullopt;
        slot = std::move(*v);
    }
    // Bytes left over after the twentieth value make the whole file count as damaged.
    if (pos != bytes.size()) return std::nullopt;
    return t;
}

std::filesystem::path startFilePath(const Game& g) {
    return std::filesystem::path(g.userDataFolder) / "start.dat";
}

void loadHighScores(Game& g) {
    // The table is reset first, so every path that does not decode a file leaves it empty.
    g.highScores = HighScoreTable{};
    // With no data folder there is no file to read, and storeHighScores writes nothing either.
    if (g.userDataFolder.empty()) return;
    const auto file = startFilePath(g);
    std::error_code ec;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (std::filesystem::exists(file, ec)) {
        bytes = readFileWhole(file, startFileLimit);
        auto table = bytes ? decodeStartFile(*bytes) : std::nullopt;
        if (table) {
            g.highScores = std::move(*table);
        } else {
            const auto aside = asideName(file);
            // A file that could not be read is treated as damaged and moved aside as well.
            std::filesystem::rename(file, aside, ec);
            if (ec) {
                // The damaged file stays where it is and is not written over in this run.
                g.highScores.fileRefused = true;
                tell(g, "THE HIGH SCORE FILE " + file.string() +
                            " IS DAMAGED AND COULD NOT BE SET ASIDE.\n"
                            "THE GAME GOES ON WITH AN EMPTY TABLE AND DOES NOT SAVE HIGH SCORES.");
            } else {
                tell(g, "THE HIGH SCORE FILE WAS DAMAGED. IT IS KEPT AS\n" + aside.string() +
                            "\nTHE GAME GOES ON WITH AN EMPTY TABLE.");
            }
        }
    }
    // The lists are rebuilt from whatever slots ended up in the table, whether empty or loaded.
    rebuildLists(g.highScores);
    // The slots go straight back to the file; a file that already holds them is left as it is.
    if (!bytes || g.highScores.fileRefused || encodeStartFile(g.highScores) != *bytes) storeHighScores(g);
}

void storeHighScores(Game& g) {
    if (g.userDataFolder.empty() || g.highScores.fileRefused) return;
    std::error_code ec;
    // The result of creating the folders is not checked; only the result of the write is reported.
    std::filesystem::create_directories(g.userDataFolder, ec);
    const auto file = startFilePath(g);
    if (const WriteResult written = writeFileWhole(file, encodeStartFile(g.highScores)); !written)
        tell(g, notSavedText("THE HIGH SCORES", {file}, written));
}

void endProgram(Game& g) {
    if (g.io.dialogs.message("LIST SCORE", "DO YOU WANT TO LIST YOUR SCORE!", Buttons::YesNo, Answer::No,
                             BoxIcon::None) == Answer::Yes)
        addHighScore(g);
    // The slots are written whether or not the user listed a score.
    storeHighScores(g);
}

} // namespace sw
