/*
 * Reads scenario scripts into steps and runs them against a game whose dialogs, random numbers,
 * sounds and sockets are scripted or recorded. Parsing goes line by line: tokenize splits a line,
 * parseLine picks the commands whose leading literal words match, and parseWith reads each
 * argument through readArgument; a bad line is recorded as an error and parsing goes on. Running
 * writes a transcript under each step's source line, brackets every event step with beforeEvent
 * and afterEvent, and checks the game's invariants after events and after fixture steps.
 * ScenarioDialogs answers the game's boxes, input boxes and file dialogs from queues the script
 * filled, comparing what was shown with what was scripted.
 */
#include "support/scenario.h"

#include "core/invariants.h"
#include "core/new_game.h"
#include "core/state_vars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sw::scenario {

// Escapes newline, carriage return, tab, double quote and backslash, the same escapes tokenize
// reads back, so a quoted text from a transcript reads back unchanged in a script.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out + "\"";
}

// The title and text are quoted and the enums go through toString; the answer follows "->", so the
// same box can be described with the scripted answer or with the default.
std::string describeBox(const test::Box& b, Answer answer) {
    return "box " + quoted(b.title) + " " + quoted(b.text) + " " + toString(b.buttons) + " default " +
           toString(b.defaultButton) + " icon " + toString(b.icon) + " -> " + toString(answer);
}

std::string describeInput(const std::string& prompt, const std::string& title, const std::string& def,
                          const std::string& reply) {
    return "input " + quoted(prompt) + " " + quoted(title) + " default " + quoted(def) + " -> " +
           quoted(reply);
}

// A save dialog also shows its proposed name; an open dialog has none.
std::string describeFile(const ScriptedFile& f) {
    return f.save ? "save-file " + quoted(f.title) + " " + quoted(f.extension) + " " +
                        quoted(f.proposedName) + " -> " + quoted(f.reply)
                  : "open-file " + quoted(f.title) + " " + quoted(f.extension) + " -> " + quoted(f.reply);
}

// ---- Reading a line -------------------------------------------------------------------------------

namespace {

// The quoted flag lets readArgument refuse quoted numbers and names and require quotes for <text>;
// a quoted token may have empty text, a bare word never does.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted texts; a # outside quotes starts a comment.
std::optional<std::string> tokenize(std::string_view line, std::vector<Token>& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Carriage returns count as blanks, so lines ending in CR LF read like lines ending in LF.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A # starts a comment only where a token would begin; inside a word such as a#b it stays
        // part of the word.
        if (c == '#') break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q == '\\') {
                    // A backslash as the last character leaves closed false, so the line is
                    // reported as an unclosed quoted text.
                    if (i >= line.size()) break;
                    const char e = line[i++];
                    if (e == 'n')
                        q = '\n';
                    else if (e == 'r')
                        q = '\r';
                    else if (e == 't')
                        q = '\t';
                    else if (e == '"' || e == '\\')
                        q = e;
                    else
                        return std::string("unknown escape \\") + e + " in a quoted text";
                }
                t.text += q;
            }
            if (!closed) return std::string("a quoted text is not closed");
            // Rejects text glued to a closing quote, such as "a"b, while allowing "a"# comment.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                return std::string("a blank must follow the closing quote");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                // A word such as ab"c is an error rather than a word followed by a quoted text.
                if (line[i] == '"') return std::string("a quote inside the word '") + t.text + "'";
                t.text += line[i++];
            }
        }
        out.push_back(std::move(t));
    }
    return std::nullopt;
}

// from_chars must consume the whole text and the value must fit an int: "-5" passes, "+5" and " 5"
// fail, and "3000000000" parses but is refused as too large.
bool wholeNumber(const std::string& s, long long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc{} && p == end && out >= std::numeric_limits<int>::min() &&
           out <= std::numeric_limits<int>::max();
}

// from_chars also reads "inf" and "nan"; isfinite turns these away.
bool realNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc{} && p == end && std::isfinite(out);
}

// Splits a command pattern with the same rules as a script line, so its literal words compare
// directly with a line's tokens.
std::vector<std::string> words(const std::string& pattern) {
    std::vector<std::string> out;
    std::vector<Token> tokens;
    tokenize(pattern, tokens);
    for (auto& t : tokens) out.push_back(t.text);
    return out;
}

// An argument is a word like <int> with at least one character between the brackets; "<>" counts
// as a literal word.
bool isArgument(const std::string& w) {
    return w.size() > 2 && w.front() == '<' && w.back() == '>';
}

// The number of literal words before the first argument: "set <writable> <value>" gives 1.
std::size_t literalPrefix(const std::vector<std::string>& pattern) {
    std::size_t n = 0;
    while (n < pattern.size() && !isArgument(pattern[n])) ++n;
    return n;
}

// The same two tables readValue looks in.
bool readableName(const std::string& name) {
    return stateVars().count(name) > 0 || runnerValues().count(name) > 0;
}

// Reads one argument of the given kind from tokens[at...]; moves `at` past what it used.
std::optional<std::string> readArgument(const std::string& kind, const std::vector<Token>& tokens,
                                        std::size_t& at, Args& args) {
    // On an error nothing is pushed and at stays where it was; args may only grow when the whole
    // argument reads. This check also makes <reals...> need at least one number.
    if (at >= tokens.size()) return "missing " + kind;
    const Token& t = tokens[at];
    Arg a;
    auto bare = [&]() -> std::optional<std::string> {
        if (t.quoted) return kind + " must not be quoted: " + quoted(t.text);
        return std::nullopt;
    };
    // Bounds are inclusive; wholeNumber may have stored a value in a.n, but an out-of-range value
    // still sets the error.
    auto ranged = [&](long long lo, long long hi) -> std::optional<std::string> {
        if (t.quoted || !wholeNumber(t.text, a.n) || a.n < lo || a.n > hi)
            return kind + " must be a whole number " + std::to_string(lo) + ".." + std::to_string(hi) +
                   ", not '" + t.text + "'";
        return std::nullopt;
    };
    std::optional<std::string> err;
    if (kind == "<int>") {
        if (t.quoted || !wholeNumber(t.text, a.n)) err = "<int> must be a whole number, not '" + t.text + "'";
    } else if (kind == "<icon>") {
        // An icon is a player index, so 0 to playerCount - 1.
        err = ranged(0, playerCount - 1);
    } else if (kind == "<space>") {
        err = ranged(0, lastSpace);
    } else if (kind == "<count>" || kind == "<pixels>") {
        err = ranged(1, 100000);
    } else if (kind == "<text>") {
        if (!t.quoted) err = "<text> must be in double quotes, not '" + t.text + "'";
        a.text = t.text;
    } else if (kind == "<value>") {
        a.text = t.text;
    } else if (kind == "<word>") {
        err = bare();
        a.text = t.text;
    } else if (kind == "<readable>") {
        // The assignment inside the condition records the quoting error and looks the name up only
        // for a bare word.
        if (!(err = bare()) && !readableName(t.text)) err = "no value is called '" + t.text + "'";
        a.text = t.text;
    } else if (kind == "<writable>") {
        auto it = stateVars().find(t.text);
        // A name must exist among the state variables and have a setter; the error says which of
        // the two is missing.
        if (!(err = bare()) && (it == stateVars().end() || !it->second.set))
            err = it == stateVars().end() ? "no value is called '" + t.text + "'"
                                          : "'" + t.text + "' can be read but not set";
        a.text = t.text;
    } else if (kind == "<menu>") {
        if (!(err = bare()) && menuCommands().count(t.text) == 0) err = "no menu command '" + t.text + "'";
        a.text = t.text;
    } else if (kind == "<buttons>") {
        Buttons b{};
        if (t.quoted || !parseButtons(t.text, b)) err = "buttons must be OK, OKCancel, YesNo or YesNoCancel";
        a.n = static_cast<long long>(b);
    } else if (kind == "<answer>") {
        Answer x{};
        if (t.quoted || !parseAnswer(t.text, x)) err = "an answer must be OK, Cancel, Yes or No";
        a.n = static_cast<long long>(x);
    } else if (kind == "<boxicon>") {
        BoxIcon x{};
        if (t.quoted || !parseBoxIcon(t.text, x))
            err = "a box icon must be None, Information, Exclamation, Warning, Question or Critical";
        a.n = static_cast<long long>(x);
    } else if (kind == "<timer>") {
        TimerId x{};
        if (t.quoted || !parseTimerId(t.text, x))
            err = "a timer must be Timer1, Timer2, Timer3, Timer4 or HelpPoll";
        else if (tickHandlers().count(x) == 0)
            err = t.text + " has no tick handler yet";
        a.n = static_cast<long long>(x);
    } else if (kind == "<onoff>") {
        if (t.quoted || (t.text != "on" && t.text != "off")) err = "expected on or off, not '" + t.text + "'";
        // Stores 1 for on and 0 for off.
        a.n = t.text == "on";
    } else if (kind == "<source>") {
        // Takes two tokens, the source name and then its index, with the index kept in a.m; the
        // ++at here and the one after the push move past both.
        DragSource::Kind k{};
        if (t.quoted || !parseSourceName(t.text, k))
            return "a drag source must be Image1, space, Image6, Image13, Image5 or Image12, not '" + t.text +
                   "'";
        if (at + 1 >= tokens.size() || tokens[at + 1].quoted || !wholeNumber(tokens[at + 1].text, a.m))
            return "the drag source " + t.text + " needs an index";
        a.n = static_cast<long long>(k);
        ++at;
    } else if (kind == "<reals...>") {
        // One or more numbers, each a uniform draw in [0, 1).
        for (; at < tokens.size(); ++at) {
            Arg r;
            if (tokens[at].quoted || !realNumber(tokens[at].text, r.real) || r.real < 0 || r.real >= 1)
                return "a random number must lie in [0, 1), not '" + tokens[at].text + "'";
            args.push_back(r);
        }
        return std::nullopt;
    } else {
        // A kind the table names but this reader does not know is reported as an error of the
        // script line.
        return "the command table names an unknown kind " + kind;
    }
    if (err) return err;
    args.push_back(std::move(a));
    ++at;
    return std::nullopt;
}

// Reads the line's arguments by one command's pattern.
std::optional<std::string> parseWith(const Command& c, const std::vector<Token>& tokens, Step& step) {
    const auto pat = words(c.pattern);
    std::size_t at = 0;
    Args args;
    for (const auto& w : pat) {
        std::optional<std::string> err;
        if (isArgument(w)) {
            err = readArgument(w, tokens, at, args);
        } else if (at >= tokens.size() || tokens[at].quoted || tokens[at].text != w) {
            err = "expected '" + w + "'" + (at < tokens.size() ? " at '" + tokens[at].text + "'" : "");
        } else {
            ++at;
        }
        if (err) return *err + " (the command reads: " + c.pattern + ")";
    }
    if (at < tokens.size())
        return "'" + tokens[at].text + "' is more than the command takes (it reads: " + c.pattern + ")";
    step.command = &c;
    step.args = std::move(args);
    return std::nullopt;
}

// With patterns "move <int>" and "move token <int>", the line "move token 3" matches both by their
// literal words; the two-word prefix is tried first and reads the line. If every candidate fails,
// the error of the most specific one is reported.
std::optional<std::string> parseLine(const std::vector<Token>& tokens, Step& step) {
    // The commands whose leading words match the line, those that match the most words first (in
    // table order among equals); the first that reads the whole line is the one.
    std::vector<std::pair<std::size_t, const Command*>> candidates;
    for (const auto& c : commands()) {
        const auto pat = words(c.pattern);
        const std::size_t n = literalPrefix(pat);
        // Patterns that start with an argument never match, and a prefix longer than the line
        // cannot.
        if (n == 0 || n > tokens.size()) continue;
        bool match = true;
        for (std::size_t k = 0; k < n && match; ++k) match = !tokens[k].quoted && tokens[k].text == pat[k];
        if (match) candidates.emplace_back(n, &c);
    }
    // The caller passes only lines with at least one token, so front() has something to name.
    if (candidates.empty()) return "unknown command '" + tokens.front().text + "'";
    // stable_sort keeps the command table's order among candidates with equally long prefixes.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::optional<std::string> first;
    for (const auto& [n, c] : candidates) {
        auto err = parseWith(*c, tokens, step);
        if (!err) return std::nullopt;
        if (!first) first = err;
    }
    return first;
}

// Trailing CR is removed, but leading blanks are only spaces and tabs; the result is the source
// line shown in the transcript.
std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return std::string(s);
}

} // namespace

// Line numbers start at 1. For "a\nb\n" and for "a\nb" alike, two lines are read: a trailing
// newline adds no empty line, and the lineNo == 0 condition makes empty text pass through the loop
// once.
Script parseScenario(std::string_view text) {
    Script script;
    int lineNo = 0;
    while (!text.empty() || lineNo == 0) {
        ++lineNo;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::vector<Token> tokens;
        // A line that fails to tokenize is reported and skipped without trying any command.
        if (auto err = tokenize(line, tokens)) {
            script.errors.push_back({lineNo, *err});
            continue;
        }
        if (tokens.empty()) continue;
        Step step;
        step.line = lineNo;
        step.source = trimmed(line);
        if (auto err = parseLine(tokens, step))
            script.errors.push_back({lineNo, *err});
        else
            script.steps.push_back(std::move(step));
    }
    return script;
}

// ---- Dialogs --------------------------------------------------------------------------------------

Answer ScenarioDialogs::message(const std::string& title, const std::string& text, Buttons buttons,
                                Answer defaultButton, BoxIcon icon) {
    const test::Box shown{title, text, buttons, defaultButton, icon};
    // With nothing scripted the game gets its default button, after the box is noted and failed.
    if (queue.empty()) {
        runner_.note(describeBox(shown, defaultButton));
        runner_.fail("a box nobody scripted: " + describeBox(shown, defaultButton));
        return defaultButton;
    }
    // Boxes and input boxes share one queue in script order, so the front entry is consumed even
    // when it was scripted as the other kind.
    const ScriptedDialog want = queue.front();
    queue.pop_front();
    const std::string at = " (scripted at line " + std::to_string(want.line) + ")";
    if (want.input) {
        runner_.note(describeBox(shown, defaultButton));
        runner_.fail("a box came where an input box was scripted" + at + ": " +
                     describeBox(shown, defaultButton));
        return defaultButton;
    }
    // Noting before comparing puts the box in the transcript above any failure it causes.
    runner_.note(describeBox(shown, want.answer));
    const test::Box& b = want.box;
    if (b.title != title || b.text != text || b.buttons != buttons || b.defaultButton != defaultButton ||
        b.icon != icon)
        runner_.fail("the box differs from the script" + at + "\n     shown: " +
                     describeBox(shown, want.answer) + "\n  expected: " + describeBox(b, want.answer));
    // The scripted answer is returned even when the box differed, so later steps keep following
    // the script.
    return want.answer;
}

std::string ScenarioDialogs::input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
    // An input box nobody scripted returns empty text.
    if (queue.empty()) {
        runner_.note(describeInput(prompt, title, defaultText, ""));
        runner_.fail("an input box nobody scripted: " + describeInput(prompt, title, defaultText, ""));
        return {};
    }
    const ScriptedDialog want = queue.front();
    queue.pop_front();
    const std::string at = " (scripted at line " + std::to_string(want.line) + ")";
    if (!want.input) {
        runner_.note(describeInput(prompt, title, defaultText, ""));
        runner_.fail("an input box came where a box was scripted" + at + ": " +
                     describeInput(prompt, title, defaultText, ""));
        return {};
    }
    runner_.note(describeInput(prompt, title, defaultText, want.reply));
    // The title an input box shows is compared with the scripted box title; the reply itself is
    // not compared.
    if (want.prompt != prompt || want.box.title != title || want.defaultText != defaultText)
        runner_.fail("the input box differs from the script" + at + "\n     shown: " +
                     describeInput(prompt, title, defaultText, want.reply) + "\n  expected: " +
                     describeInput(want.prompt, want.box.title, want.defaultText, want.reply));
    return want.reply;
}

std::string ScenarioDialogs::file(ScriptedFile shown) {
    // A dialog of the wrong kind at the front is failed without consuming that entry, so the entry
    // is later reported as not shown or as having no event after it.
    if (files.empty() || files.front().save != shown.save) {
        runner_.note(describeFile(shown));
        runner_.fail("a file dialog nobody scripted: " + describeFile(shown));
        return {};
    }
    const ScriptedFile want = files.front();
    files.pop_front();
    // The reply is copied in so that the note and the two sides of a mismatch show the same reply;
    // only title, extension and proposed name are compared.
    shown.reply = want.reply;
    runner_.note(describeFile(shown));
    if (want.title != shown.title || want.extension != shown.extension ||
        want.proposedName != shown.proposedName)
        runner_.fail("the file dialog differs from the script (scripted at line " +
                     std::to_string(want.line) + ")\n     shown: " + describeFile(shown) +
                     "\n  expected: " + describeFile(want));
    return want.reply;
}

std::string ScenarioDialogs::openFile(const std::string& title, const std::string& extension) {
    // The shown dialog has no script line and no reply until file fills them in.
    return file(ScriptedFile{0, false, title, extension, {}, {}});
}

std::string ScenarioDialogs::saveFile(const std::string& title, const std::string& extension,
                                      const std::string& proposedName) {
    return file(ScriptedFile{0, true, title, extension, proposedName, {}});
}

// ---- Running --------------------------------------------------------------------------------------

Runner::Runner() : dialogs(*this), game(Ports{dialogs, random, timers, sound, help, viewer, socket, relay}) {
    relay.setSecrets(&secrets);
    // The deal shows the deck card at a random place; every scenario starts with place 21.
    random.push(0.5);
    initialiseGame(game);
}

// Notes are indented under the step's source line and tagged with the current step's line.
void Runner::note(std::string text) {
    outcome.transcript.push_back({line_, "      " + std::move(text)});
}

// A failure goes both into the transcript and into the failure list, with the line of the step
// running.
void Runner::fail(std::string text) {
    outcome.transcript.push_back({line_, "      FAILED: " + text});
    outcome.failures.push_back({line_, std::move(text)});
}

// Marks the last transcript entry, which is the step's own line unless the step noted something
// before the check.
void Runner::met() {
    ++outcome.checks;
    ++outcome.met;
    outcome.transcript.back().text += "  -> met";
}

// Counts the check without counting it met, then records the failure.
void Runner::missed(std::string text) {
    ++outcome.checks;
    outcome.transcript.back().text += "  -> MISSED";
    fail(std::move(text));
}

// The value read and the wanted value are compared as exact strings.
void Runner::check(const std::string& name, const std::string& want) {
    const auto got = readValue(*this, name);
    if (!got)
        missed(name + " cannot be read");
    else if (*got != want)
        missed("expected " + name + " " + quoted(want) + " but it is " + quoted(*got));
    else
        met();
}

// Each inconsistency becomes its own failure; true only when there are none.
bool Runner::checkInvariants(const std::string& when) {
    const auto faults = inconsistencies(game);
    for (const auto& f : faults) fail("the game is inconsistent " + when + ": " + f);
    return faults.empty();
}

void Runner::beforeEvent() {
    // A board the scenario's own lines set up wrong is reported here with its line; the checked
    // builds do not stop the events after it for that.
    if (fixtureUnchecked_ && !checkInvariants("as set up before this line"))
        game.stopWhenInconsistent = false;
    // Snapshots the counters so afterEvent reports only what this event added.
    fixtureUnchecked_ = false;
    beeps_ = sound.beeps;
    sent_ = socket.sent.size();
    relaySent_ = relaySockets.sent.size();
    randomFailures_ = random.failures().size();
}

void Runner::afterEvent() {
    for (int b = beeps_; b < sound.beeps; ++b) note("beep");
    for (std::size_t k = sent_; k < socket.sent.size(); ++k) note("sent " + quoted(socket.sent[k]));
    for (std::size_t k = relaySent_; k < relaySockets.sent.size(); ++k)
        note("relay sent on " + std::to_string(relaySockets.sent[k].first) + " " +
             quoted(relaySockets.sent[k].second));
    const auto drawn = random.failures();
    // Only the random failures added since beforeEvent are reported.
    for (std::size_t k = randomFailures_; k < drawn.size(); ++k) fail(drawn[k]);
    // What the script prepared for this event and the event did not use is a failure of the event.
    for (const auto& d : dialogs.queue)
        fail(std::string(d.input ? "the input box" : "the box") + " scripted at line " +
             std::to_string(d.line) + " was not shown");
    dialogs.queue.clear();
    for (const auto& f : dialogs.files)
        fail("the file dialog scripted at line " + std::to_string(f.line) + " was not shown");
    dialogs.files.clear();
    std::size_t unused = 0;
    // Each number left in the random queue is drawn and failed with the line that gave it,
    // indexing randomLines in the order the numbers were given.
    while (!random.exhausted()) {
        random.next();
        fail("the random number given at line " + std::to_string(randomLines[unused++]) + " was not drawn");
    }
    randomLines.clear();
    // Invariants are checked after every event.
    checkInvariants("after this step");
}

void Runner::run(const Script& script) {
    // A fresh board is checked before any step, so a fault of the deal is not charged to the first
    // line.
    checkInvariants("on a fresh board");
    for (const auto& step : script.steps) {
        line_ = step.line;
        // The source line is logged before the step runs so that its notes and failures land under
        // it.
        outcome.transcript.push_back({line_, step.source});
        const StepKind kind = step.command->kind;
        if (kind == StepKind::Event) beforeEvent();
        step.command->run(*this, step.args);
        if (kind == StepKind::Event) afterEvent();
        // A fixture step is checked later, before the next event or at the end, so several set-up
        // lines can build a board step by step.
        if (kind == StepKind::Fixture) fixtureUnchecked_ = true;
    }
    line_ = script.steps.empty() ? 0 : script.steps.back().line;
    for (const auto& d : dialogs.queue)
        fail(std::string(d.input ? "the input box" : "the box") + " scripted at line " +
             std::to_string(d.line) + " has no event after it");
    for (const auto& f : dialogs.files)
        fail("the file dialog scripted at line " + std::to_string(f.line) + " has no event after it");
    for (int l : randomLines)
        fail("the random number given at line " + std::to_string(l) + " has no event after it");
    if (fixtureUnchecked_) checkInvariants("as set up at the end");
}

Outcome runScenario(const Script& script) {
    Runner r;
    // A script with parse errors runs no step; its failures are exactly those errors and no check
    // is counted.
    if (!script.errors.empty()) {
        r.outcome.failures = script.errors;
        return r.outcome;
    }
    r.run(script);
    return r.outcome;
}

// The runner's own values are looked up first, so they shadow game variables of the same name.
std::optional<std::string> readValue(const Runner& r, std::string_view name) {
    const auto& own = runnerValues();
    if (auto it = own.find(name); it != own.end()) return it->second(r);
    return readVar(r.game, name);
}

} // namespace sw::scenario
