#include "persistence/saved_game.h"

#include "cards/card_display.h"
#include "cards/card_texts.h"
#include "cards/hands.h"
#include "core/event_state.h"
#include "core/game.h"
#include "core/invariants.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/turn_cycle.h"
#include "core/whole_file.h"
#include "movement/walk.h"
#include "net/snapshot.h"
#include "persistence/card_file.h"
#include "persistence/game_file.h"
#include "persistence/turn_display.h"
#include "scoring/allowances.h"
#include "scoring/modes.h"
#include "scoring/points.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace sw {

namespace {

constexpr const char* errorTitle = "ERROR BOX";

void tell(Game& g, const std::string& text) {
    g.io.dialogs.message(errorTitle, text, Buttons::OK, Answer::OK, BoxIcon::Exclamation);
}

// The ADVANCE PLAYER controls are shown: the anthropic player's number is shown with them.
bool advanceControlsShown(const GameState& g) {
    return g.display.Label[lbl::anthropicNumber].visible;
}

// The CARD POINTS captions go with the game; the NUMBER OF CARDS labels show 0 until the next count.
void takeCaptions(GameState& g) {
    for (std::size_t p = 0; p < g.save.pointsCaption.size(); ++p)
        g.save.pointsCaption[p] = g.display.Label22[p].text;
    for (auto& count : g.display.Label21) count.text = "0";
}

// Writes both files of a saved game, both or neither; the box tells why when they were not.
bool writeSavedGame(Game& g, const std::string& what, const std::filesystem::path& gameFile,
                    const std::filesystem::path& cardFileName, bool advanceMarker,
                    std::optional<int> netNumber) {
    const auto gameBytes = writeGameFile(g, advanceMarker, netNumber);
    const auto cardBytes = writeCardFile(g);
    const std::filesystem::path cards = cardFilePath(cardFileName);
    const std::array<FileContent, 2> files{FileContent{gameFile, gameBytes}, FileContent{cards, cardBytes}};
    const WriteResult written = writeFilesWhole(files);
    if (!written) tell(g, notSavedText(what, {gameFile, cards}, written));
    return written.ok;
}

// The save dialog, asked again while the user will not replace the file chosen. Nothing on cancel.
std::optional<std::filesystem::path> chooseSaveFile(Game& g) {
    for (;;) {
        const std::string chosen = g.io.dialogs.saveFile("SAVE", ".dat", g.save.gameFileName);
        if (chosen.empty()) return std::nullopt;
        std::filesystem::path path = chosen;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return path;
        // The old file is not deleted here: the new one takes its place once it is written whole.
        if (g.io.dialogs.message("FILE ERASE", "DO YOU WANT TO REPLACE " + path.filename().string() + "!",
                                 Buttons::YesNo, Answer::No, BoxIcon::None) == Answer::Yes)
            return path;
    }
}

void save(Game& g, bool leaving) {
    hocuspocus(g, turnIcon(g));
    const bool marker = advanceControlsShown(g);
    takeCaptions(g);
    g.savedCardsDrawn = g.level.cardsDrawn;
    if (!leaving) storeAnswerLists(g);
    const auto path = chooseSaveFile(g);
    if (!path) return;
    // The file counts one save more than the running game: each opening of it is charged a save.
    const bool charged = !infiniteCosmicDue(g);
    if (charged) {
        ++g.savesMade;
        ++g.level.savesCount;
    }
    g.savedJourneyPoints = g.level.journeyPoints;
    const bool written = writeSavedGame(g, "THE GAME", *path, *path, marker,
                                        leaving ? std::optional<int>(g.netNumber) : std::nullopt);
    if (charged) --g.level.savesCount;
    g.savedJourneyPoints = 0;
    if (!written) {
        if (charged) --g.savesMade; // a save that did not happen is not counted
        return;
    }
    ++g.save.savesWritten;
    g.save.savedTo = path->string();
}

// Why an open is refused; the running game is left as it was.
void refuseOpen(Game& g, const std::string& why) {
    tell(g, why + "\nTHE GAME WAS NOT OPENED. THE RUNNING GAME IS UNCHANGED.");
}

// The chosen files as a game, checked whole; nothing (and the box shown) when they are not one.
std::optional<GameState> readSavedGame(Game& g, const std::filesystem::path& path, bool& advanceMarker) {
    const std::string name = path.filename().string();
    const auto bytes = readFileWhole(path, gameFileLimit);
    if (!bytes) {
        refuseOpen(g, "THE FILE " + name + " COULD NOT BE READ.");
        return std::nullopt;
    }
    GameState trial = g;
    if (!readGameFile(*bytes, trial, advanceMarker)) {
        refuseOpen(g, "THE FILE " + name + " IS DAMAGED OR IS NOT A SAVED GAME.");
        return std::nullopt;
    }
    if (trial.turnPhase == TurnPhase::DeckCut) trial.turnPhase = TurnPhase::CardStepOpen;
    trial.rollKept = trial.dieNumber;
    for (std::size_t p = 0; p < trial.reentryState.size(); ++p)
        trial.reentryState[p] = static_cast<int>(p) + 2;
    const std::filesystem::path cards = cardFilePath(path);
    // A card file of the wrong length is read, to be refused as damaged rather than as unreadable.
    const auto cardBytes = readFileWhole(cards, 2 * cardFileSize);
    if (!cardBytes) {
        refuseOpen(g, "THE CARD FILE " + cards.filename().string() + " OF " + name + " COULD NOT BE READ.");
        return std::nullopt;
    }
    // The card file loads the switches from a player; the game file's mode switch is the one saved.
    const int hyper = trial.hyperOn;
    if (!royalopen(trial, *cardBytes)) {
        refuseOpen(g, "THE CARD FILE " + cards.filename().string() + " OF " + name + " IS DAMAGED.");
        return std::nullopt;
    }
    trial.hyperOn = hyper;
    // A saved game is whole where a message may carry a part: its order of play holds together too.
    std::vector<std::string> faults = receivedStateFaults(trial);
    orderInconsistencies(trial, faults);
    if (trial.hyperOn != 0 && trial.hyperOn != 1) faults.push_back("a mode switch that is not 0 or 1");
    if (!faults.empty()) {
        refuseOpen(g, "THE FILE " + name + " HOLDS A GAME THAT DOES NOT HOLD TOGETHER.");
        return std::nullopt;
    }
    return trial;
}

// The board, the counts and the captions of the game just taken from the files.
void showOpenedGame(Game& g, bool advanceMarker) {
    DisplayModel& d = g.display;
    if (advanceMarker) showAdvanceControls(g, true);
    if (playersInOrder(g) < 1)
        g.io.dialogs.message(text::windowTitle, "NO PLAYERS SELECTED", Buttons::OK, Answer::OK,
                             BoxIcon::None);
    restoreAnswerLists(g);
    // The old game's spaces go first, so that no space of it is taken for an icon's place.
    redrawAfterState(g);
    g.dejaVu = DejaVu::none();
    label(g, lbl::hyper).text = g.hyperOn == 1 ? "HYPER ON" : "HYPER OFF";
    for (int p = 0; p < playerCount; ++p) setPointsCaption(g, p, g.save.pointsCaption[at(p)]);
    LevelState& l = g.level;
    l.levelCounter = l.levelStep;
    recomputeCardAllowance(g);
    restoreTurnDisplay(g);
    showModesAfterOpen(g);
    l.journeyPoints = g.savedJourneyPoints;
    refreshPoints(g, turnIcon(g));
    const int t = turnIcon(g);
    if (validPlayer(t)) {
        const int s = iconSpace(g, t);
        if (s == 39 || s == 40 || s == 41 || s == 43) g.event.angelState = 1;
    }
    label(g, lbl::synergyCaption).text = "KARMIC SYNERGY";
    showSynergyLine(g, std::to_string(l.karmicSynergy) + " OMS");
    if (g.dieNumber > 0) {
        if (g.dieNumber <= 6) d.Image2.picture = Picture::dieFace(g.dieNumber);
        label(g, lbl::prompt).text = "CLICK ICON TO MOVE PLAYER";
        label(g, lbl::clickDie).visible = false;
    }
    redrawAfterState(g);
    playMusicIfIdle(g, "TCHAIKOV");
}

} // namespace

std::filesystem::path cardFilePath(const std::filesystem::path& gameFile) {
    std::filesystem::path p = gameFile;
    p += "royal";
    return p;
}

bool royalopen(GameState& g, std::span<const std::uint8_t> cardFile) {
    if (!readCardFile(cardFile, g)) return false;
    hocuspocus(g, 1);
    return true;
}

void saveGame(Game& g) {
    save(g, false);
}

void saveBeforeLeaving(Game& g) {
    save(g, true);
}

void offerSaveBeforeLeaving(Game& g) {
    if (playersInOrder(g) + g.level.iconsIn <= 0) return;
    const Answer a = g.io.dialogs.message("WARNING",
                                          "DO YOU WANT TO SAVE CURRENT GAME\n"
                                          "    BEFORE OPENING NEW GAME",
                                          Buttons::YesNo, Answer::No, BoxIcon::None);
    g.event.askedQuestions.clear();
    for (auto& list : g.event.correctAnswers) list.clear();
    if (a == Answer::Yes) saveBeforeLeaving(g);
}

std::filesystem::path freezerPath(const Game& g) {
    return std::filesystem::path(g.userDataFolder) / "freezer.dat";
}

void freezeGame(Game& g) {
    const bool marker = advanceControlsShown(g);
    takeCaptions(g);
    g.savedCardsDrawn = g.level.cardsDrawn;
    g.savedJourneyPoints = g.level.journeyPoints;
    // Without a data folder the game is not kept on disk.
    if (!g.userDataFolder.empty()) {
        // The card file takes the freezer's name without ".dat".
        const std::filesystem::path stem = std::filesystem::path(g.userDataFolder) / "freezer";
        g.save.gameFileName = stem.string();
        std::error_code ec;
        std::filesystem::create_directories(g.userDataFolder, ec);
        writeSavedGame(g, "THE RUNNING GAME", freezerPath(g), stem, marker, std::nullopt);
    }
    g.savedJourneyPoints = 0;
}

void openGame(Game& g) {
    offerSaveBeforeLeaving(g);
    const std::string chosen = g.io.dialogs.openFile("OPEN", ".dat");
    if (chosen.empty()) return;
    const std::filesystem::path path = chosen;
    bool advanceMarker = false;
    auto opened = readSavedGame(g, path, advanceMarker);
    if (!opened) return;
    static_cast<GameState&>(g) = std::move(*opened);
    // Neither the walk of an icon nor the moment kept for a second chance of the game left behind
    // goes on in the game opened.
    g.net.snapshotText.clear();
    stopWalks(g);
    g.save.gameFileName = path.string();
    g.display.caption.text = path.filename().string() + "STARWEFT  ";
    showOpenedGame(g, advanceMarker);
}

void storeAnswerLists(GameState& g) {
    auto store = [](const std::vector<int>& list, auto& table) {
        const std::size_t n = std::min(list.size(), table.size());
        for (std::size_t k = 0; k < n; ++k)
            table[k] = static_cast<std::int16_t>(std::clamp(list[k], -32768, 32767));
        if (n < table.size()) table[n] = 0;
    };
    for (std::size_t p = 0; p < g.event.correctAnswers.size(); ++p)
        store(g.event.correctAnswers[p], g.save.storedCorrectAnswers[p]);
    store(g.event.askedQuestions, g.save.storedAskedQuestions);
}

void restoreAnswerLists(GameState& g) {
    auto restore = [](const auto& table, std::vector<int>& list) {
        list.clear();
        for (std::int16_t v : table) {
            if (v == 0) break;
            list.push_back(v);
        }
    };
    for (std::size_t p = 0; p < g.event.correctAnswers.size(); ++p)
        restore(g.save.storedCorrectAnswers[p], g.event.correctAnswers[p]);
    restore(g.save.storedAskedQuestions, g.event.askedQuestions);
}

void addSavingMenus(MenuTable& t) {
    t["mnusave"] = saveGame;
    t["mnuopen"] = openGame;
}

void addSavingVars(VarTable& t) {
    addText(t, "gameFileName", [](Game& g) -> std::string& { return g.save.gameFileName; });
    for (std::size_t p = 0; p < 4; ++p)
        addText(t, "pointsCaption[" + std::to_string(p) + "]",
                [p](Game& g) -> std::string& { return g.save.pointsCaption[p]; });
    auto listed = [](const auto& table) {
        std::string s;
        for (std::size_t k = 0; k < table.size(); ++k) s += (k ? " " : "") + std::to_string(table[k]);
        return s;
    };
    for (std::size_t p = 0; p < 4; ++p)
        addQuery(t, "storedCorrectAnswers[" + std::to_string(p) + "]",
                 [p, listed](const Game& g) { return listed(g.save.storedCorrectAnswers[p]); });
    addQuery(t, "storedAskedQuestions",
             [listed](const Game& g) { return listed(g.save.storedAskedQuestions); });
}

} // namespace sw
