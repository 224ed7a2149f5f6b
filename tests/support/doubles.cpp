#include "support/doubles.h"

#include "support/scenario.h"

namespace sw::test {

namespace {
using scenario::quoted;

// An expectation left empty matches any value; only a given value that differs counts as a
// mismatch.
template <typename T> bool differs(const std::optional<T>& want, const T& got) {
    return want && *want != got;
}
} // namespace

std::string describe(const Box& b) {
    return "box " + quoted(b.title) + " " + quoted(b.text) + " " + toString(b.buttons) +
           " default=" + toString(b.defaultButton) + " icon=" + toString(b.icon);
}

Answer ScriptedDialogs::message(const std::string& title, const std::string& text, Buttons buttons,
                                Answer defaultButton, BoxIcon icon) {
    const Box shown{title, text, buttons, defaultButton, icon};
    transcript_.push_back(describe(shown));
    if (boxes_.empty()) {
        failures_.push_back("unexpected " + describe(shown));
        // With the script used up, the engine's own default answer is returned so the run goes on;
        // the stray box shows up in failures() at teardown.
        return defaultButton;
    }
    ExpectedBox want = boxes_.front();
    boxes_.pop_front();
    if (differs(want.title, title) || differs(want.text, text) || differs(want.buttons, buttons) ||
        differs(want.defaultButton, defaultButton) || differs(want.icon, icon)) {
        // Fields the script left empty are taken from the shown box, so both sides of the message
        // agree on them and only the compared fields can differ: a script giving only a title
        // shows the seen text twice.
        Box expected{want.title.value_or(title), want.text.value_or(text), want.buttons.value_or(buttons),
                     want.defaultButton.value_or(defaultButton), want.icon.value_or(icon)};
        failures_.push_back("expected " + describe(expected) + "\n   but saw " + describe(shown));
    }
    // The script's answer is given and logged even when the box differed, so one mismatch does not
    // change the course of the test.
    transcript_.back() += " -> " + std::string(toString(want.answer));
    return want.answer;
}

std::string ScriptedDialogs::input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
    transcript_.push_back("input " + quoted(prompt) + " " + quoted(title) +
                          " default=" + quoted(defaultText));
    if (inputs_.empty()) {
        failures_.push_back("unexpected " + transcript_.back());
        // An unexpected input returns the empty string, which the engine receives as a cancel.
        return {};
    }
    ExpectedInput want = inputs_.front();
    inputs_.pop_front();
    if (differs(want.prompt, prompt) || differs(want.title, title) || differs(want.defaultText, defaultText))
        failures_.push_back("input differs from the script: " + transcript_.back());
    transcript_.back() += " -> " + quoted(want.answer);
    return want.answer;
}

// Open and save dialogs draw from one queue of names, so the script must list the files in the
// order the engine asks for them, whichever kind each dialog is.
std::string ScriptedDialogs::nextFile(std::string asked) {
    transcript_.push_back(std::move(asked));
    if (files_.empty()) {
        failures_.push_back("unexpected " + transcript_.back());
        return {};
    }
    std::string f = files_.front();
    files_.pop_front();
    transcript_.back() += " -> " + quoted(f);
    return f;
}

std::string ScriptedDialogs::openFile(const std::string& title, const std::string& extension) {
    return nextFile("open-file " + quoted(title) + " " + quoted(extension));
}

std::string ScriptedDialogs::saveFile(const std::string& title, const std::string& extension,
                                      const std::string& proposedName) {
    return nextFile("save-file " + quoted(title) + " " + quoted(extension) + " " + quoted(proposedName));
}

std::vector<std::string> ScriptedDialogs::failures() const {
    // Works on a copy, so it can be called more than once; "?" below marks a field the script did
    // not give.
    std::vector<std::string> all = failures_;
    for (const auto& b : boxes_)
        all.push_back("expected box never shown: " + quoted(b.title.value_or("?")) + " " +
                      quoted(b.text.value_or("?")));
    for (const auto& i : inputs_)
        all.push_back("expected input never asked: " + quoted(i.prompt.value_or("?")));
    for (const auto& f : files_) all.push_back("expected file dialog never shown: " + quoted(f));
    return all;
}

double ScriptedRandom::next() {
    if (values_.empty()) {
        // A long game can set `unscripted` to draw freely; each such draw is counted rather than
        // failed.
        if (unscripted) {
            ++unscriptedDraws;
            return *unscripted;
        }
        failures_.push_back("a random number was drawn that the script did not give");
        // An unscripted draw returns 0.0 so the engine keeps running; the failure is reported at
        // teardown.
        return 0.0;
    }
    const double r = values_.front();
    values_.pop_front();
    return r;
}

void FakeSound::setFileName(const std::string& path) {
    file = path;
    log.push_back("file " + path);
}

void FakeSound::command(SoundCommand c) {
    switch (c) {
    case SoundCommand::Open: log.emplace_back("OPEN"); break;
    case SoundCommand::Play:
        log.emplace_back("play");
        played.push_back(file);
        // When soundsLast is false, the sound is over at once and mode() reports 525 straight
        // away.
        playing = soundsLast;
        break;
    case SoundCommand::Stop:
        log.emplace_back("Stop");
        playing = false;
        break;
    case SoundCommand::Close:
        log.emplace_back("close");
        playing = false;
        break;
    }
}

bool FakeRelaySockets::listen(int port) {
    if (listenFails) return false;
    listeningPort = port;
    return true;
}

bool FakeRelaySockets::createSlots() {
    if (createFails) return false;
    slotsMade = true;
    return true;
}

void FakeRelaySockets::send(int n, const std::string& text) {
    // A send to a slot that is not connected is dropped, so sentTo lists only text that reached an
    // open connection.
    if (isConnected(n)) sent.emplace_back(n, text);
}

bool FakeRelaySockets::isConnected(int n) const {
    // A negative number or one past the 21 slots reads as not connected instead of throwing as
    // at() would.
    return n >= 0 && static_cast<std::size_t>(n) < connected.size() && connected[static_cast<std::size_t>(n)];
}

void FakeRelaySockets::abort(int n) {
    close(n);
    aborted.push_back(n);
}

void FakeRelaySockets::move(int from, int to) {
    // The source's connection and unread backlog pass to the target, and the source is left empty;
    // at() throws on a slot outside 0 to 20.
    connected.at(static_cast<std::size_t>(to)) = connected.at(static_cast<std::size_t>(from));
    backlogs.at(static_cast<std::size_t>(to)) = backlogs.at(static_cast<std::size_t>(from));
    connected.at(static_cast<std::size_t>(from)) = false;
    backlogs.at(static_cast<std::size_t>(from)) = 0;
}

void FakeRelaySockets::removeSlots() {
    // Every connection is dropped, while the backlogs keep their numbers.
    connected.fill(false);
    slotsMade = false;
}

std::vector<std::string> FakeRelaySockets::sentTo(int n) const {
    std::vector<std::string> out;
    for (const auto& [k, text] : sent)
        if (k == n) out.push_back(text);
    return out;
}

void FakeSocket::connectTo(const std::string& h, int p) {
    host = h;
    port = p;
    state_ = SocketState::Connected;
}

void FakeHelp::show() {
    loaded = true;
    shown = true;
    note("show");
}

void FakeHelp::hide() {
    shown = false;
    note("hide");
}

void FakeHelp::setAddresses(const std::vector<std::string>& list) {
    addresses = list;
    note("addresses " + std::to_string(list.size()));
}

void FakeHelp::navigate(const std::string& address) {
    if (!keepsLog) {
        // Without a log, pages holds at most one entry: the address on show.
        if (pages.empty())
            pages.push_back(address);
        else
            pages.back() = address;
        return;
    }
    pages.push_back(address);
    note("navigate " + address);
}

std::string FakeHelp::title() const {
    if (pages.empty()) return {};
    std::string t = pages.back();
    if (const auto slash = t.find_last_of('/'); slash != std::string::npos) t.erase(0, slash + 1);
    // For ".../To Begin.htm" the cut gives "To Begin.htm", then "To Begin"; a name that is only
    // ".htm" is kept whole.
    if (t.size() > 4 && t.ends_with(".htm")) t.resize(t.size() - 4);
    return t;
}

void FakeHelp::restore() {
    minimised = false;
    note("restore");
}

void FakeHelp::minimise() {
    minimised = true;
    note("minimise");
}

void FakeHelp::setSize(int w, int h) {
    width = w;
    height = h;
    if (keepsLog) note("size " + std::to_string(w) + "x" + std::to_string(h));
}

} // namespace sw::test
