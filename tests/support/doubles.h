#pragma once
// Scripted stand-ins for the platform: they answer from a script, record what the engine asked,
// and report every box nobody expected.
#include "net/relay.h"
#include "ports/ports.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sw::test {

struct Box {
    std::string title;
    std::string text;
    Buttons buttons = Buttons::OK;
    Answer defaultButton = Answer::OK;
    BoxIcon icon = BoxIcon::None;
};
std::string describe(const Box& b);

// A box the script expects, with the answer to give. Fields left empty are not compared.
struct ExpectedBox {
    std::optional<std::string> title, text;
    std::optional<Buttons> buttons;
    std::optional<Answer> defaultButton;
    std::optional<BoxIcon> icon;
    Answer answer = Answer::OK;
};

struct ExpectedInput {
    std::optional<std::string> prompt, title, defaultText;
    std::string answer; // empty = cancel
};

class ScriptedDialogs : public Dialogs {
  public:
    Answer message(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
                   BoxIcon icon) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;
    std::string openFile(const std::string& title, const std::string& extension) override;
    std::string saveFile(const std::string& title, const std::string& extension,
                         const std::string& proposedName) override;

    void expect(ExpectedBox b) { boxes_.push_back(std::move(b)); }
    void expectInput(ExpectedInput i) { inputs_.push_back(std::move(i)); }
    void expectFile(std::string path) { files_.push_back(std::move(path)); }

    // Everything the engine showed, in order, one line each.
    const std::vector<std::string>& transcript() const { return transcript_; }
    // Boxes nobody expected, boxes that differed from the script, and expected boxes never shown.
    std::vector<std::string> failures() const;
    void clearTranscript() { transcript_.clear(); }

  private:
    std::string nextFile(std::string asked);
    std::deque<ExpectedBox> boxes_;
    std::deque<ExpectedInput> inputs_;
    std::deque<std::string> files_;
    std::vector<std::string> transcript_;
    std::vector<std::string> failures_;
};

class ScriptedRandom : public Random {
  public:
    void reseedFromClock() override { ++reseeds; }
    double next() override;
    void push(double r) { values_.push_back(r); }
    bool exhausted() const { return values_.empty(); }
    std::vector<std::string> failures() const { return failures_; }
    int reseeds = 0;
    // When set, a draw the script did not give takes this number and is counted, not a failure.
    std::optional<double> unscripted;
    int unscriptedDraws = 0;

  private:
    std::deque<double> values_;
    std::vector<std::string> failures_;
};

class ManualTimers : public Timers {
  public:
    void setEnabled(TimerId t, bool on) override { state_[index(t)].on = on; }
    bool isEnabled(TimerId t) const override { return state_[index(t)].on; }
    void setInterval(TimerId t, int ms) override { state_[index(t)].interval = ms; }
    int interval(TimerId t) const override { return state_[index(t)].interval; }

  private:
    static std::size_t index(TimerId t) { return static_cast<std::size_t>(t); }
    struct State {
        bool on = false;
        int interval = 0;
    };
    std::array<State, timerCount> state_{
        {{false, 300}, {false, 300}, {false, 200}, {false, 500}, {false, 5}}};
};

// A player that records what the engine told it. A sound it is told to play is over at once,
// unless soundsLast is set: then it plays until it is stopped or closed. `playing` and `file` put
// a sound under way directly.
class FakeSound : public SoundPlayer {
  public:
    void setFileName(const std::string& path) override;
    std::string fileName() const override { return file; }
    void command(SoundCommand c) override;
    int mode() const override { return playing ? playingMode : 525; }
    void beep() override { ++beeps; }
    // A sound already under way.
    void startPlaying(const std::string& path) {
        file = path;
        playing = true;
    }
    std::string file;
    bool playing = false;
    bool soundsLast = false;
    int beeps = 0;
    // The commands in order: "file PATH", "close", "OPEN", "play", "Stop".
    std::vector<std::string> log;
    // The files "play" started.
    std::vector<std::string> played;
};

// The help window as the engine sees it: it records every step in `log`, keeps its state, and
// gives each page the title of its file ("To Begin" for ".../To Begin.htm").
class FakeHelp : public HelpWindow {
  public:
    bool isLoaded() const override { return loaded; }
    void show() override;
    void hide() override;
    void setAddresses(const std::vector<std::string>& list) override;
    std::string addressText() const override { return addresses.empty() ? std::string{} : addresses.front(); }
    void navigate(const std::string& address) override;
    void back() override { note("back"); }
    void forward() override { note("forward"); }
    void reload() override { note("reload"); }
    void home() override { note("home"); }
    void stop() override { note("stop"); }
    bool busy() const override { return loading; }
    std::string title() const override;
    void setCaption(const std::string& text) override { windowCaption = text; }
    std::string caption() const override { return windowCaption; }
    void sendToBack() override { note("back of the windows"); }
    void bringToFront() override { note("front of the windows"); }
    void restore() override;
    void minimise() override;
    void setSize(int w, int h) override;

    bool loaded = false, shown = false, minimised = false, loading = false;
    int width = 0, height = 0;
    std::string windowCaption = "Minimize Help Box To View Game";
    std::vector<std::string> addresses;
    // Every address navigated to, in order.
    std::vector<std::string> pages;
    // Every step the engine asked for: "show", "navigate ADDRESS", "size 8550x6825", "minimise", ...
    std::vector<std::string> log;
    // False: the window keeps no log, and of the pages only the one on show (random play runs long
    // games that read neither).
    bool keepsLog = true;

  private:
    void note(std::string step) {
        if (keepsLog) log.push_back(std::move(step));
    }
};

class FakeViewer : public TextViewer {
  public:
    void show() override { shown = true; }
    void hide() override { shown = false; }
    void setCaption(const std::string& text) override { caption = text; }
    void setText(const std::string& t) override { texts.push_back(t); }
    std::string text() const { return texts.empty() ? std::string{} : texts.back(); }
    bool shown = false;
    std::string caption = " ";
    // Every text shown, in order.
    std::vector<std::string> texts;
};

class FakeSocket : public GameSocket {
  public:
    SocketState state() const override { return state_; }
    void connectTo(const std::string& host, int port) override;
    void send(const std::string& text) override { sent.push_back(text); }
    void close() override { state_ = SocketState::Closed; }
    void setState(SocketState s) { state_ = s; }
    // What was sent apart from the full states and updates (codes 20 and 21) that follow actions.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& m : sent)
            if (m.rfind("20/", 0) != 0 && m.rfind("21/", 0) != 0) out.push_back(m);
        return out;
    }
    std::vector<std::string> sent;
    std::string host;
    int port = 0;

  private:
    SocketState state_ = SocketState::Closed;
};

// The relay's sockets: a connection is there from its accept until it is closed; every send on a
// connected slot is kept.
class FakeRelaySockets : public RelaySockets {
  public:
    bool listen(int port) override;
    void closeListener() override { listeningPort = 0; }
    bool createSlots() override;
    bool hasSlots() const override { return slotsMade; }
    std::string requestAddress() const override { return requestFrom; }
    void pauseRequests() override { ++pauses; }
    void accept(int n) override { connected.at(static_cast<std::size_t>(n)) = true; }
    void send(int n, const std::string& text) override;
    bool isConnected(int n) const override;
    bool isClosed(int n) const override { return !isConnected(n); }
    void close(int n) override { connected.at(static_cast<std::size_t>(n)) = false; }
    void abort(int n) override;
    std::size_t backlog(int n) const override { return backlogs.at(static_cast<std::size_t>(n)); }
    std::string listenError() const override {
        return listenFails ? "The bound address is already in use" : "";
    }
    void move(int from, int to) override;
    void removeSlots() override;
    std::string peerAddress(int n) const override { return "10.0.0." + std::to_string(n); }
    // What slot n was sent, in order.
    std::vector<std::string> sentTo(int n) const;
    int listeningPort = 0;
    bool listenFails = false, createFails = false, slotsMade = false;
    std::array<bool, 21> connected{};
    std::array<std::size_t, 21> backlogs{}; // what each slot's peer has left unread
    std::vector<std::pair<int, std::string>> sent;
    std::vector<int> aborted; // slots closed at once, their unwritten text thrown away
    std::string requestFrom;  // where the next request comes from (empty: it cannot tell)
    int pauses = 0;           // times the relay stopped taking requests for a moment
};

// A clock that moves only when told.
class ManualClock : public Clock {
  public:
    std::chrono::milliseconds now() const override { return at; }
    std::chrono::milliseconds at{1000};
};

// Numbers 1, 2, 3...: the first seat token is 10000000200000003000000040000000, the second
// 50000000600000007000000080000000, and so on.
class CountingSecrets : public Secrets {
  public:
    std::uint32_t draw() override { return ++drawn; }
    std::uint32_t drawn = 0;
};

// The stand-ins of everything but the user's answers and the random numbers, wired together.
struct StandIns {
    ManualTimers timers;
    FakeSound sound;
    FakeHelp help;
    FakeViewer viewer;
    FakeSocket socket;
    FakeRelaySockets relaySockets;
    CountingSecrets secrets;
    Relay relay{relaySockets};
    StandIns() { relay.setSecrets(&secrets); }
    Ports ports(Dialogs& dialogs, Random& random) {
        return Ports{dialogs, random, timers, sound, help, viewer, socket, relay};
    }
};

// One set of stand-ins wired together, and a game on them.
struct Platform : StandIns {
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    Ports ports() { return StandIns::ports(dialogs, random); }
};

} // namespace sw::test
