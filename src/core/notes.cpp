#include "core/notes.h"

#include "core/board.h"
#include "core/game.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <utility>

namespace sw {

namespace {

constexpr std::array<std::pair<int, const char*>, 26> notesFiles{{
    {4, "emf1.txt"},      {42, "emf2.txt"},    {0, "bigb.txt"},     {7, "strgf1.txt"},   {19, "strgf2.txt"},
    {28, "strgf3.txt"},   {36, "strgf4.txt"},  {9, "weakf1.txt"},   {17, "weakf2.txt"},  {25, "weakf3.txt"},
    {38, "weakf4.txt"},   {10, "hidmen1.txt"}, {16, "hidmen2.txt"}, {29, "hidmen3.txt"}, {35, "hidmen4.txt"},
    {12, "curspc1.txt"},  {14, "curspc2.txt"}, {31, "curspc3.txt"}, {33, "curspc4.txt"}, {21, "anthro1.txt"},
    {40, "anthro2.txt"},  {11, "blkhole.txt"}, {34, "whthole.txt"}, {50, "wmhole.txt"},  {22, "intergl1.txt"},
    {43, "intergl2.txt"},
}};

constexpr std::array<std::pair<const char*, const char*>, 4> strategyCaptions{{
    {"cardson.txt", "Cards On Strategy"},
    {"jumpon.txt", "Jump On Strategy"},
    {"cardsoff.txt", "Cards Off Strategy"},
    {"hypergame.txt", "HyperCosmic Strategy"},
}};

void fileSearchBox(Game& g, const char* text) {
    g.io.dialogs.message("FILE SEARCH", text, Buttons::OK, Answer::OK, BoxIcon::None);
}
void fileLost(Game& g) {
    fileSearchBox(g, "FILE LOST IN HYPERSPACE");
}

// The file `qc` names in the help folder, when it is there. Only a plain file name is looked up:
// the viewer reads nothing outside the help folder.
std::optional<std::string> notesPath(const Game& g) {
    const std::string& name = g.qc;
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return std::nullopt;
    std::filesystem::path path = std::filesystem::path(g.helpFolder) / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path.string();
}

// Opens `qc` afresh and reads its first item; nothing when the file is missing, unreadable or empty.
enum class OpenResult { Missing, Failed, Read };
OpenResult openFirstItem(Game& g, std::string& item) {
    g.viewerFile.close();
    const auto path = notesPath(g);
    if (!path) return OpenResult::Missing;
    if (!g.viewerFile.open(*path)) return OpenResult::Failed;
    auto first = g.viewerFile.next();
    if (!first) {
        g.viewerFile.close();
        return OpenResult::Failed;
    }
    item = std::move(*first);
    return OpenResult::Read;
}

// The viewer opens on the first item of `qc`; a file that cannot give one is lost in hyperspace.
bool showFirstItem(Game& g) {
    std::string item;
    if (openFirstItem(g, item) != OpenResult::Read) {
        fileLost(g);
        return false;
    }
    g.io.viewer.setText(item);
    g.io.viewer.show();
    return true;
}

void closeViewer(Game& g) {
    g.viewerFile.close();
    g.qc.clear();
    g.io.viewer.hide();
}

} // namespace

std::string spaceNoteTitle(int space) {
    if (among({4, 42}, space)) return "ELECTROMAGNETIC FORCE";
    if (space == 0) return "BIG BANG";
    if (among({7, 19, 28, 36}, space)) return "STRONG FORCE";
    if (among({9, 17, 25, 38}, space)) return "WEAK FORCE";
    if (among({10, 16, 29, 35}, space)) return "HIDDEN DIMENSIONS";
    if (among({12, 14, 31, 33}, space)) return "CURVED SPACETIME";
    if (among({21, 40}, space)) return "ANTROPHIC PRINCIPLE";
    if (isBlackHole(space)) return "BLACK HOLE";
    if (space == wormHole) return "WORM HOLE";
    if (among({firstIntergalactic, secondIntergalactic}, space)) return "INTERGALACTIC SPACE";
    return {};
}

std::string spaceNotesFile(int space) {
    for (const auto& [s, file] : notesFiles)
        if (s == space) return file;
    return {};
}

std::string strategyFile(const GameState& g) {
    std::string file;
    if (g.jumpOn == 0 && g.cardsOn == 1 && g.hyperOn == 0) file = "cardson.txt";
    if (g.jumpOn == 1 && g.cardsOn == 0) file = "jumpon.txt";
    if (g.jumpOn == 0 && g.cardsOn == 0) file = "cardsoff.txt";
    if (g.hyperOn == 1) file = "hypergame.txt";
    return file;
}

void showStrategy(Game& g) {
    // With jump and cards both on in the cosmic game no rule names a file: the last one stays.
    if (std::string file = strategyFile(g); !file.empty()) g.qc = std::move(file);
    if (!showFirstItem(g)) return;
    for (const auto& [file, caption] : strategyCaptions)
        if (g.qc == file) g.io.viewer.setCaption(caption);
}

void showSpaceNotes(Game& g, int space) {
    // The orange and green spaces, the first and third minute among them, are about cards, not
    // physics: their click shows nothing.
    if (isOrange(space) || isGreen(space)) return;
    // Only the spaces 0 to 50 have a note.
    if (space < 0 || space >= static_cast<int>(g.event.guruAnswers.size())) {
        fileLost(g);
        return;
    }
    g.io.dialogs.message(spaceNoteTitle(space), g.event.guruAnswers[static_cast<std::size_t>(space)],
                         Buttons::OK, Answer::OK, BoxIcon::None);
    if (g.io.dialogs.message(notesQuestionTitle, notesQuestion, Buttons::YesNo, Answer::No, BoxIcon::None) !=
        Answer::Yes)
        return;
    // A space without a text of its own offers the one read last.
    if (std::string file = spaceNotesFile(space); !file.empty()) g.qc = std::move(file);
    if (showFirstItem(g)) g.io.viewer.setCaption(notesQuestionTitle);
}

void viewerButton(Game& g, ViewerButton b) {
    switch (b) {
    case ViewerButton::Next:
        // Past the last item the viewer closes.
        if (auto item = g.viewerFile.next())
            g.io.viewer.setText(*item);
        else
            closeViewer(g);
        break;
    case ViewerButton::Close: closeViewer(g); break;
    case ViewerButton::Begin: {
        std::string item;
        switch (openFirstItem(g, item)) {
        case OpenResult::Missing: fileSearchBox(g, "FILE NOT FOUND"); break;
        case OpenResult::Failed: closeViewer(g); break;
        case OpenResult::Read: g.io.viewer.setText(item); break;
        }
        break;
    }
    }
}

void viewerClosed(Game& g) {
    g.viewerFile.close();
    g.qc.clear();
}

} // namespace sw
