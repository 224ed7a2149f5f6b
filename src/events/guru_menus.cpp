/*
 * Backs the guru's menu commands for editing, previewing, saving and loading its question and
 * answer tables. The state that ties these commands together is editMode and editNumber, plus the
 * visibility of Frame1. changeCurrentText or a preview choice opens the editor on one entry, and
 * applyEdit or cancelEdit closes it; both then return to previewTexts, which repeats preview
 * passes for as long as the user asks. While the editor is shown, changeCurrentText refuses, and
 * reviewTexts applies the edit instead. Saving and opening move a whole table through the guru
 * file encoding, with questions always leaving out their empty slot 0.
 */
#include "events/guru_menus.h"

#include "core/board.h"
#include "core/game.h"
#include "core/queries.h"
#include "core/whole_file.h"
#include "events/answer_notes.h"
#include "events/guru.h"
#include "events/guru_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sw {

namespace {

constexpr const char* panelTitle = "QUESTIONS AND ANSWERS";
constexpr const char* previewTitle = "PRESS OKAY TO PREVIEW QUESTIONS";
constexpr const char* numberTitle = " ENTER QUESTION NUMBER OR CANCEL TO PREVIEW";
constexpr std::size_t longestQuestion = 200; // characters the user may write for one question
// Answers above 43 are never offered for preview or editing, although the table holds 51.
constexpr int lastEditableAnswer = 43;
// A file of answers at the most: every text at the longest its length field allows.
constexpr std::size_t guruFileLimit = guruAnswerCount * (2 + 65535);

// The spaces whose notes the help never shows; the preview passes them over.
constexpr std::array<int, 17> silentSpaces{1, 2, 3, 5, 6, 8, 13, 18, 20, 23, 24, 26, 27, 32, 37, 39, 41};

enum class Mode { Questions = 1, Answers = 2 };

bool askYes(Game& g, const std::string& title, const std::string& text, Answer preselected) {
    return g.io.dialogs.message(title, text, Buttons::YesNo, preselected, BoxIcon::None) == Answer::Yes;
}

void warn(Game& g, const std::string& title, const std::string& text) {
    g.io.dialogs.message(title, text, Buttons::OK, Answer::OK, BoxIcon::Exclamation);
}

void tellCancelled(Game& g) {
    warn(g, previewTitle, "YOU CANCELED OR RESPONSE WAS INCORRECT");
}

// A whole number typed in an input box, blanks around it allowed; nothing for anything else.
std::optional<long long> typedNumber(const std::string& reply) {
    // Only spaces are trimmed. An all-blank reply gives nothing, and parseInt judges the rest.
    const auto first = reply.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const auto last = reply.find_last_not_of(' ');
    long long n = 0;
    if (!parseInt(reply.substr(first, last - first + 1), n)) return std::nullopt;
    return n;
}

// The table entry being edited; nothing when the number is outside its table.
std::string* editedText(Game& g) {
    EventState& e = g.event;
    // The mode and number are the event state's editMode and editNumber, so the pointer follows
    // whatever openEditor or a preview choice last set.
    const int n = e.editNumber;
    if (e.editMode == static_cast<int>(Mode::Questions) && n >= 1 && n <= guruQuestionCount)
        return &e.guruQuestions[static_cast<std::size_t>(n)];
    if (e.editMode == static_cast<int>(Mode::Answers) && n >= 0 && n < guruAnswerCount)
        return &e.guruAnswers[static_cast<std::size_t>(n)];
    return nullptr;
}

void openEditor(Game& g, Mode mode, int n) {
    g.event.editMode = static_cast<int>(mode);
    g.event.editNumber = n;
    const std::string* text = editedText(g);
    // With a number outside its table the mode and number are still stored, but the frame stays
    // hidden.
    if (!text) return;
    // Text1 is the box that applyEdit reads back; Text2 gets the same text.
    g.display.Text2.text = *text;
    g.display.Text1.text = *text;
    g.display.Frame1.visible = true;
}

void closeEditor(Game& g) {
    g.display.Frame1.visible = false;
}

const char* topicOf(int s) {
    switch (s) {
    case 0: return "BIG BANG";
    case 4:
    case 42: return "ELECTROMAGNETIC FORCE";
    case 7:
    case 19:
    case 28:
    case 36: return "STRONG FORCE";
    case 9:
    case 17:
    case 25:
    case 38: return "WEAK FORCE";
    case 10:
    case 16:
    case 29:
    case 35: return "HIDDEN DIMENSIONS";
    case 12:
    case 14:
    case 31:
    case 33: return "CURVED SPACETIME";
    case 21:
    case 40: return "ANTROPHIC PRINCIPLE";
    case firstBlackHole:
    case secondBlackHole: return "BLACK HOLE";
    case firstIntergalactic:
    case secondIntergalactic: return "INTERGALACTIC SPACE";
    case wormHole: return "WORM HOLE";
    default: return nullptr; // the topic of the box before
    }
}

// One pass of the preview. True when the user wants to see it again from the start.
bool previewPass(Game& g, Mode mode) {
    const bool questions = mode == Mode::Questions;
    const int first = questions ? 1 : 0;
    const int last = questions ? guruQuestionCount : lastEditableAnswer;
    const std::string word = questions ? "QUESTION " : "ANSWER ";
    std::string topic;
    // The loop goes on while each box is answered yes. A no offers to edit this entry and, if that
    // is declined, to start the preview again.
    for (int n = first; n <= last; ++n) {
        const auto ni = static_cast<std::size_t>(n);
        std::string title = "PRESS YES TO CONTINUE PREVIEW";
        std::string text;
        if (questions) {
            text = std::to_string(n) + " " + g.event.guruQuestions[ni];
        } else {
            // Silent spaces are skipped without a box. An answer with no topic of its own shows
            // under the topic of the nearest earlier space that has one.
            if (std::find(silentSpaces.begin(), silentSpaces.end(), n) != silentSpaces.end()) continue;
            if (const char* t = topicOf(n)) topic = t;
            title = topic + ": PRESS YES TO CONTINUE PREVIEW ";
            text = std::to_string(n) + " " + g.event.guruAnswers[ni];
        }
        if (askYes(g, title, text, Answer::No)) continue;
        if (askYes(g, "CHANGE QUESTION", "DO YOU WANT TO CHANGE " + word + std::to_string(n), Answer::No)) {
            openEditor(g, mode, n);
            return false;
        }
        // A yes here makes previewTexts run another pass from the first entry.
        return askYes(g, "CHANGE QUESTION", "DO YOU WANT TO PREVIEW AGAIN ", Answer::No);
    }
    return false;
}

std::string capitals(std::string t) {
    for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return t;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads a file of `count` texts; nothing when it cannot be read or is not such a file, which the
// user is told.
std::optional<std::vector<std::string>> readGuruFile(Game& g, const std::filesystem::path& path,
                                                     std::size_t count, const std::string& what) {
    // A file that cannot be read, is over the limit, or does not decode to exactly count texts
    // gives the same error box, and the table is left as it was.
    const auto bytes = readFileWhole(path, guruFileLimit);
    auto texts = bytes ? decodeGuruTexts(*bytes, count) : std::nullopt;
    if (!texts)
        warn(g, "ERROR BOX",
             path.filename().string() + "\nCOULD NOT BE READ AS " + std::to_string(count) + " " + what +
                 ".\nTHE " + what + " ARE UNCHANGED.");
    return texts;
}

} // namespace

void toggleQuestions(Game& g) {
    // Any value but 0 is on: the journey number the switch may have been raised to, too.
    int& s = g.event.questionSwitch;
    s = s != 0 ? 0 : 1;
}

void changeCurrentText(Game& g) {
    // While the editor is open no other entry can be chosen, and the user is told the choice was
    // cancelled.
    if (g.display.Frame1.visible) {
        tellCancelled(g);
        return;
    }
    if (askYes(g, panelTitle, "PRESS YES TO CHANGE QUESTIONS OR NO TO CHANGE ANSWERS", Answer::Yes)) {
        // The box starts with the guru's last drawn question number. Only 1..42 opens the editor;
        // anything else is reported as cancelled.
        const auto n = typedNumber(g.io.dialogs.input("Questions Numbered 1 to 21 Must have a 'Yes' Answer\n"
                                                      "Questions Numbered 22 to 42 Must have a 'No' Answer.",
                                                      numberTitle, std::to_string(g.event.questionNumber)));
        if (n && *n >= 1 && *n <= guruQuestionCount) {
            openEditor(g, Mode::Questions, static_cast<int>(*n));
            return;
        }
    } else {
        const int m = faceUpPlayer(g);
        // The answers box starts with the marked player's position, or 0 without a valid marked
        // player, and only 0..43 is accepted.
        const int position = validPlayer(m) ? g.players[static_cast<std::size_t>(m)].position : 0;
        const auto n = typedNumber(g.io.dialogs.input(
            "Answers Don't Display on spaces 1,2,3,5,6,8,13,18,20,23,24,26,27,32,37,41,39\n"
            "Answers Display On All Other Spaces 0 to 43.",
            numberTitle, std::to_string(position)));
        if (n && *n >= 0 && *n <= lastEditableAnswer) {
            openEditor(g, Mode::Answers, static_cast<int>(*n));
            return;
        }
    }
    tellCancelled(g);
}

void reviewTexts(Game& g) {
    if (g.display.Frame1.visible) {
        // With the editor open, this menu item saves the edit instead of starting a preview.
        applyEdit(g);
        return;
    }
    const bool questions =
        askYes(g, panelTitle, "PRESS YES TO PREVIEW QUESTIONS OR NO TO PREVIEW ANSWERS", Answer::Yes);
    // previewTexts reads editMode, so it must be set first.
    g.event.editMode = static_cast<int>(questions ? Mode::Questions : Mode::Answers);
    previewTexts(g);
}

void applyEdit(Game& g) {
    const std::string t = g.display.Text1.text;
    std::string* target = editedText(g);
    const int n = g.event.editNumber;
    // A question is stored with a leading blank, in capitals and ending in '?', like the built-in
    // ones, so "is light fast" becomes " IS LIGHT FAST?". An answer keeps its case and only gains
    // the blank. An empty text or an entry outside its table counts as cancelled and leaves the
    // editor open, and so does a question that is too long.
    if (target && g.event.editMode == static_cast<int>(Mode::Questions)) {
        if (t.size() > longestQuestion) {
            warn(g, "QUESTION", "QUESTION TOO LONG");
            return;
        }
        if (!t.empty()) {
            *target = " " + capitals(t) + "?";
            closeEditor(g);
            warn(g, previewTitle, "QUESTION " + std::to_string(n) + " CHANGED");
            previewTexts(g);
            return;
        }
    } else if (target && !t.empty()) {
        *target = " " + t;
        closeEditor(g);
        warn(g, previewTitle, "ANSWER " + std::to_string(n) + " CHANGED");
        previewTexts(g);
        return;
    }
    tellCancelled(g);
    previewTexts(g);
}

void cancelEdit(Game& g) {
    closeEditor(g);
    tellCancelled(g);
    previewTexts(g);
}

void previewTexts(Game& g) {
    const int mode = g.event.editMode;
    // Any editMode other than 1 or 2 previews nothing.
    if (mode != static_cast<int>(Mode::Questions) && mode != static_cast<int>(Mode::Answers)) return;
    while (previewPass(g, static_cast<Mode>(mode))) {
    }
}

void saveGuruTexts(Game& g) {
    std::filesystem::path path;
    // The loop asks for a name again when the user declines to replace an existing file, and an
    // empty choice ends the save with nothing written. An error from exists counts as the file
    // being absent.
    for (;;) {
        const std::string chosen = g.io.dialogs.saveFile("SAVE Q's AND A's", "", "");
        if (chosen.empty()) return;
        path = chosen;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) break;
        // The file is not deleted here: the new one takes its place only once it is written whole.
        if (askYes(g, "FILE ERASE", "DO YOU WANT TO REPLACE " + path.filename().string() + "!", Answer::No))
            break;
    }
    const bool questions =
        askYes(g, panelTitle, "PRESS YES TO SAVE QUESTIONS OR NO TO SAVE ANSWERS", Answer::Yes);
    const EventState& e = g.event;
    // Questions are saved without slot 0, so a file holds 42 question texts or 51 answers, which
    // is what openGuruTexts expects to read.
    const auto bytes = questions ? encodeGuruTexts(std::span(e.guruQuestions).subspan(1))
                                 : encodeGuruTexts(std::span(e.guruAnswers));
    std::filesystem::path target = path;
    // The suffix is appended to the chosen name as it stands, so "mine" becomes "mineques".
    // openGuruTexts tells the two kinds apart by the end of the name.
    target += questions ? "ques" : "ans";
    const std::string what = questions ? "THE QUESTIONS" : "THE ANSWERS";
    if (!bytes) {
        warn(g, "ERROR BOX", what + " COULD NOT BE SAVED IN\n" + target.filename().string());
        return;
    }
    if (const WriteResult written = writeFileWhole(target, *bytes); !written)
        warn(g, "ERROR BOX", notSavedText(what, {target.filename()}, written));
}

void openGuruTexts(Game& g) {
    const std::string chosen = g.io.dialogs.openFile("OPEN Q's AND A's", "");
    if (chosen.empty()) return;
    const std::filesystem::path path = chosen;
    const std::string name = path.filename().string();
    // The caption takes the chosen name before the file is known to be readable.
    g.display.caption.text = name + "STARWEFT  ";
    EventState& e = g.event;
    if (endsWith(name, "ques")) {
        // Questions are copied from slot 1 on, leaving slot 0 as it was.
        if (const auto texts = readGuruFile(g, path, guruQuestionCount, "QUESTIONS"))
            std::copy(texts->begin(), texts->end(), e.guruQuestions.begin() + 1);
    } else if (endsWith(name, "ans")) {
        if (const auto texts = readGuruFile(g, path, guruAnswerCount, "ANSWERS"))
            std::copy(texts->begin(), texts->end(), e.guruAnswers.begin());
    } else {
        warn(g, "ERROR BOX", "INCORRECT FILENAME");
    }
}

void restoreDefaultTexts(Game& g) {
    if (askYes(g, panelTitle, "PRESS YES FOR DEFAULT Q's OR NO FOR DEFAULT A's", Answer::Yes))
        loadDefaultQuestions(g.event);
    else
        loadDefaultAnswers(g.event);
}

void changeText1(Game& g, const std::string& text) {
    g.display.Text1.text = text;
    g.changed();
}

// Each menu or button name maps to its handler. Command2 applies the open edit and Command3
// cancels it.
void addGuruMenus(MenuTable& t) {
    t["mnuques"] = toggleQuestions;
    t["mnutextbox"] = changeCurrentText;
    t["mnuchgques"] = reviewTexts;
    t["mnusavques"] = saveGuruTexts;
    t["mnuopnques"] = openGuruTexts;
    t["mnuregques"] = restoreDefaultTexts;
    t["Command2"] = applyEdit;
    t["Command3"] = cancelEdit;
}

} // namespace sw
