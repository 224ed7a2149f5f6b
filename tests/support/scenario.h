#pragma once
// Scenarios: plain-text scripts that drive one game through the window's entry points, answer its
// boxes, and check what it did. tests/scenarios/README.md describes the language.
#include "core/game.h"
#include "core/window_layout.h"
#include "play/input.h"
#include "support/doubles.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw::scenario {

// One line of output, tied to the scenario line it comes from.
struct Note {
    int line = 0;
    std::string text;
};

// A parsed argument; which fields carry it depends on the argument's kind.
struct Arg {
    long long n = 0;
    long long m = 0;
    double real = 0;
    std::string text;
};
using Args = std::vector<Arg>;

// Script lines prepare the next event (numbers, answers); fixture lines set the board up; events go
// through the window's entry points; checks compare.
enum class StepKind { Script, Fixture, Event, Check };

class Runner;

// One command of the language: its pattern ("press icon <int>") and what it does.
struct Command {
    std::string pattern;
    StepKind kind;
    std::function<void(Runner&, const Args&)> run;
};
const std::vector<Command>& commands();

// The tick handlers of the timers, by timer; `tick` refuses a timer that has none.
using TickTable = std::map<TimerId, std::function<void(Game&)>>;
const TickTable& tickHandlers();

struct Step {
    int line = 0;
    std::string source;
    const Command* command = nullptr;
    Args args;
};

struct Script {
    std::vector<Step> steps;
    std::vector<Note> errors; // malformed lines; a script with errors is not run
};
Script parseScenario(std::string_view text);

struct Outcome {
    std::vector<Note> transcript; // every step, what it showed, and every check met or missed
    std::vector<Note> failures;
    int checks = 0;
    int met = 0;
    bool passed() const { return failures.empty(); }
};
Outcome runScenario(const Script& script);

// Text as the language writes it: in double quotes, with \n, \" and \\ escaped.
std::string quoted(const std::string& s);

// A box or input box the script expects, with its answer.
struct ScriptedDialog {
    int line = 0;
    bool input = false;
    test::Box box;
    Answer answer = Answer::OK;
    std::string prompt, defaultText, reply; // the input box; its title is box.title
};

// A file dialog the script expects, with the file chosen; "" is a cancelled dialog.
struct ScriptedFile {
    int line = 0;
    bool save = false;
    std::string title, extension, proposedName, reply;
};

// The scenario's dialogs: one queue of boxes and input boxes in the order they must appear, each
// compared whole with what the game shows.
class ScenarioDialogs : public Dialogs {
  public:
    explicit ScenarioDialogs(Runner& r) : runner_(r) {}
    Answer message(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
                   BoxIcon icon) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;
    std::string openFile(const std::string& title, const std::string& extension) override;
    std::string saveFile(const std::string& title, const std::string& extension,
                         const std::string& proposedName) override;
    std::deque<ScriptedDialog> queue;
    std::deque<ScriptedFile> files; // the file dialogs, a queue of their own

  private:
    std::string file(ScriptedFile shown);
    Runner& runner_;
};

std::string describeBox(const test::Box& b, Answer answer);
std::string describeFile(const ScriptedFile& f);
std::string describeInput(const std::string& prompt, const std::string& title, const std::string& def,
                          const std::string& reply);

// The design size of the board window in pixels of the screen.
inline constexpr int referenceWindowWidth = static_cast<int>(layout::designWidth / layout::twipsPerPixel);
inline constexpr int referenceWindowHeight = static_cast<int>(layout::designHeight / layout::twipsPerPixel);

// The game on scripted stand-ins, and the record of one run.
class Runner {
  public:
    Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    void run(const Script& script);
    // A line under the current step, and a failure of the current step.
    void note(std::string text);
    void fail(std::string text);
    // Compares a named value with the expected text.
    void check(const std::string& name, const std::string& want);
    // The outcome of the current check step.
    void met();
    void missed(std::string text);
    int line() const { return line_; }

    ScenarioDialogs dialogs;
    test::ScriptedRandom random;
    std::vector<int> randomLines; // the line that gave each number still unused
    test::ManualTimers timers;
    test::FakeSound sound;
    test::FakeHelp help;
    test::FakeViewer viewer;
    test::FakeSocket socket;
    test::FakeRelaySockets relaySockets;
    test::CountingSecrets secrets;
    Relay relay{relaySockets};
    Game game;

    std::optional<DragSource> drag; // what the user is dragging
    std::size_t sentChecked = 0;    // messages already matched by `expect sent`
    std::string lastChecked;        // the message `expect sent` matched last
    // Per relay connection, the messages already matched by `expect relay-sent`; the relay log's
    // lines already matched by `expect relay-log`.
    std::map<int, std::size_t> relaySentChecked;
    std::size_t relayLogChecked = 0;
    // The board's room in the window, in pixels, as the last `resize window W H` left it; the
    // window opens at the design size.
    int windowWidth = referenceWindowWidth;
    int windowHeight = referenceWindowHeight;
    Outcome outcome;

  private:
    void beforeEvent();
    void afterEvent();
    // False when the game is inconsistent; each fault is a failure.
    bool checkInvariants(const std::string& when);
    int line_ = 0;
    bool fixtureUnchecked_ = false;
    int beeps_ = 0;
    std::size_t sent_ = 0;
    std::size_t relaySent_ = 0;
    std::size_t randomFailures_ = 0;
};

// Values the runner itself answers for ("beeps", "drag", "socket"...), beside the game's own.
using RunnerValues = std::map<std::string, std::function<std::string(const Runner&)>, std::less<>>;
const RunnerValues& runnerValues();
// Where each control the window places stands after the last resize: `Image2.rect` ("left top
// width height" in pixels), `Label4.font` (points), `window.size` and `window.design` (the room the
// design size takes, letterboxed).
void addWindowPlaces(RunnerValues& values);
std::optional<std::string> readValue(const Runner& r, std::string_view name);

} // namespace sw::scenario
