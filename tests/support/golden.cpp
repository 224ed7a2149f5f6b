#include "support/golden.h"

#include "core/game.h"
#include "core/state_vars.h"
#include "net/relay.h"
#include "support/doubles.h"
#include "support/scenario.h"
#include "support/soak.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>

namespace sw::golden {

// Each byte is cast to unsigned char before the xor, so bytes above 127 hash the same whether char
// is signed or not. Passing an earlier result as hash continues one digest over several strings,
// as record() and shortTrail() do line by line.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The result is always sixteen lowercase digits, filled from the right one nibble at a time, so
// leading zeros are kept: 255 gives 00000000000000ff. readDigestFile parses this back with base
// 16.
std::string hex(std::uint64_t value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int k = 15; k >= 0; --k, value >>= 4) out[static_cast<std::size_t>(k)] = digits[value & 15];
    return out;
}

const char* tableName(Table t) {
    switch (t) {
    case Table::Local: return "local";
    case Table::Connected: return "connected";
    }
    // Reached only for a value outside the enum's two cases.
    return "?";
}

// Names are matched exactly, so case matters; on an unknown name out is left unchanged and false
// is returned.
bool parseTable(std::string_view name, Table& out) {
    for (Table t : {Table::Local, Table::Connected})
        if (name == tableName(t)) {
            out = t;
            return true;
        }
    return false;
}

std::vector<Seed> seedPlan(int count) {
    std::vector<Seed> plan;
    for (int k = 1; k <= count; ++k) {
        const auto s = static_cast<std::uint64_t>(k);
        // The mode follows the seed (seed % 5); every fourth round of the modes is played connected.
        plan.push_back(Seed{s, (s / soak::modeCount) % 4 == 3 ? Table::Connected : Table::Local});
    }
    return plan;
}

namespace {

using scenario::quoted;

// Where the observables of one game are written down, each under the number of the event that
// showed it.
struct Trail {
    std::vector<std::string> lines;
    // record()'s afterEach raises this once each event is done, so lines written during an event
    // carry that event's number, starting at 0.
    int event = 0;
    void add(const std::string& what) { lines.push_back(std::to_string(event) + ": " + what); }
};

// The stand-ins below pass every call to the bots' own and note what the player would see or hear.
class ObservedDialogs : public Dialogs {
  public:
    ObservedDialogs(Dialogs& inner, Trail& t) : inner_(inner), trail_(t) {}
    Answer message(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
                   BoxIcon icon) override {
        // The bots answer first, so the trail notes the answer that is actually returned to the
        // game.
        const Answer a = inner_.message(title, text, buttons, defaultButton, icon);
        trail_.add(scenario::describeBox(test::Box{title, text, buttons, defaultButton, icon}, a));
        return a;
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override {
        std::string reply = inner_.input(prompt, title, defaultText);
        trail_.add(scenario::describeInput(prompt, title, defaultText, reply));
        return reply;
    }
    std::string openFile(const std::string& title, const std::string& extension) override {
        std::string path = inner_.openFile(title, extension);
        trail_.add("open-file " + quoted(title) + " " + quoted(extension) + " -> " + quoted(path));
        return path;
    }
    std::string saveFile(const std::string& title, const std::string& extension,
                         const std::string& proposedName) override {
        std::string path = inner_.saveFile(title, extension, proposedName);
        trail_.add("save-file " + quoted(title) + " " + quoted(extension) + " " + quoted(proposedName) +
                   " -> " + quoted(path));
        return path;
    }

  private:
    Dialogs& inner_;
    Trail& trail_;
};

// What is heard: the files played, a playing sound stopped or closed, and beeps. Loading a file and
// opening the device make no sound of their own.
class ObservedSound : public test::FakeSound {
  public:
    explicit ObservedSound(Trail& t) : trail_(t) {}
    void command(SoundCommand c) override {
        // This is read before the fake handles the command: a Stop or Close is noted only when
        // something was playing, so stopping silence leaves no line.
        const bool wasPlaying = isPlaying();
        FakeSound::command(c);
        if (c == SoundCommand::Play) trail_.add("sound play " + quoted(file));
        if (wasPlaying && c == SoundCommand::Stop) trail_.add("sound stop");
        if (wasPlaying && c == SoundCommand::Close) trail_.add("sound close");
    }
    void beep() override {
        FakeSound::beep();
        trail_.add("beep");
    }

  private:
    Trail& trail_;
};

// The bots' timers, which tell them when an icon walks, switched through a copy of their own that
// still answers once the bots are gone and the end state is read.
class MirroredTimers : public test::ManualTimers {
  public:
    // Copies every timer's enabled flag and interval from the bots' timers, so the mirror starts
    // equal to them. Reads then come from this copy, which record() uses for the end state after
    // playGame has returned.
    explicit MirroredTimers(Timers& bots) : bots_(bots) {
        for (int k = 0; k < timerCount; ++k) {
            const auto t = static_cast<TimerId>(k);
            ManualTimers::setEnabled(t, bots.isEnabled(t));
            ManualTimers::setInterval(t, bots.interval(t));
        }
    }
    // Writes go to both, which keeps the bots' schedule of walks and the mirror the same.
    void setEnabled(TimerId t, bool on) override {
        bots_.setEnabled(t, on);
        ManualTimers::setEnabled(t, on);
    }
    void setInterval(TimerId t, int ms) override {
        bots_.setInterval(t, ms);
        ManualTimers::setInterval(t, ms);
    }

  private:
    Timers& bots_;
};

// The game connection. On a connected table it is connected from the start, as after CONNECT.
class ObservedSocket : public GameSocket {
  public:
    ObservedSocket(Trail& t, SocketState initial) : trail_(t), state_(initial) {}
    SocketState state() const override { return state_; }
    // Never fails: the socket counts as connected at once, with no connecting step in between.
    void connectTo(const std::string& host, int port) override {
        trail_.add("connect " + quoted(host) + " " + std::to_string(port));
        state_ = SocketState::Connected;
    }
    void send(const std::string& text) override { trail_.add("sent " + quoted(text)); }
    void close() override {
        // Only the first close of an open socket is noted; later closes change nothing.
        if (state_ != SocketState::Closed) trail_.add("socket closed");
        state_ = SocketState::Closed;
    }

  private:
    Trail& trail_;
    SocketState state_;
};

// The relay's sockets on a hosting computer: what it sends, listens on and closes.
class ObservedRelaySockets : public test::FakeRelaySockets {
  public:
    explicit ObservedRelaySockets(Trail& t) : trail_(t) {}
    // Noted before forwarding, so the line appears even when the fake refuses the port.
    bool listen(int port) override {
        trail_.add("relay listen " + std::to_string(port));
        return FakeRelaySockets::listen(port);
    }
    void send(int n, const std::string& text) override {
        trail_.add("relay sent on " + std::to_string(n) + " " + quoted(text));
        FakeRelaySockets::send(n, text);
    }
    void close(int n) override {
        trail_.add("relay close " + std::to_string(n));
        FakeRelaySockets::close(n);
    }

  private:
    Trail& trail_;
};

class ObservedHelp : public test::FakeHelp {
  public:
    explicit ObservedHelp(Trail& t) : trail_(t) {}
    // Every step the help window took, noted as the stand-in logs it.
    void flush() {
        // seen_ counts the log entries already copied, so each flush adds only the entries logged
        // since the last one.
        for (; seen_ < log.size(); ++seen_) trail_.add("help " + log[seen_]);
        // The assignment inside quoted updates caption_, so one change of caption yields one line.
        // caption_ starts at the window's caption, so the first caption is not noted.
        if (caption_ != windowCaption) trail_.add("help caption " + quoted(caption_ = windowCaption));
    }

  private:
    Trail& trail_;
    std::size_t seen_ = 0;
    std::string caption_ = windowCaption;
};

class ObservedViewer : public TextViewer {
  public:
    explicit ObservedViewer(Trail& t) : trail_(t) {}
    void show() override { trail_.add("viewer show"); }
    void hide() override { trail_.add("viewer hide"); }
    void setCaption(const std::string& text) override { trail_.add("viewer caption " + quoted(text)); }
    void setText(const std::string& text) override { trail_.add("viewer text " + quoted(text)); }

  private:
    Trail& trail_;
};

// The game the bots play, on the observed ports. It outlives the bots: only their dialogs and
// their random numbers are used, and neither once the game is over.
struct Table_ {
    // Members are built in declaration order: trail comes first because every observer holds a
    // reference to it, relaySockets comes before relay, and game comes last, once all its ports
    // exist. Only the dialogs, random numbers and timers come from the bots; the dialogs and
    // timers are wrapped, and random is passed through as it is.
    Table_(const Seed& s, Ports bots)
        : dialogs(bots.dialogs, trail), sound(trail),
          socket(trail, s.table == Table::Connected ? SocketState::Connected : SocketState::Closed),
          relaySockets(trail), help(trail), viewer(trail), timers(bots.timers),
          game(Ports{dialogs, bots.random, timers, sound, help, viewer, socket, relay}) {}
    Trail trail;
    ObservedDialogs dialogs;
    ObservedSound sound;
    ObservedSocket socket;
    ObservedRelaySockets relaySockets;
    Relay relay{relaySockets};
    ObservedHelp help;
    ObservedViewer viewer;
    MirroredTimers timers;
    Game game;
};

std::string endValue(const Table_& t, const std::string& name) {
    if (auto v = readVar(t.game, name)) return *v;
    return "?"; // a name the game no longer knows
}

} // namespace

std::vector<std::string> currentEndNames() {
    std::vector<std::string> names;
    // Names come in the order stateVars() lists them, which is also the order record() writes the
    // end lines in when given this list.
    for (const auto& [name, var] : stateVars()) names.push_back(name);
    return names;
}

Recording record(const Seed& s, const std::vector<std::string>& endNames, bool withScenario) {
    std::unique_ptr<Table_> table;
    soak::Options o;
    // The mode depends on the seed alone, and compare derives it the same way, so an entry's seed
    // fixes its mode.
    o.mode = static_cast<soak::Mode>(s.seed % soak::modeCount);
    o.checkInvariants = false; // the soak checks the game; the replays only watch it
    o.record = withScenario;
    // Runs after each event: help steps are flushed first so they carry the finished event's
    // number, and then the counter moves on.
    o.afterEach = [&] {
        table->help.flush();
        ++table->trail.event;
    };
    // playGame calls this factory to get the game the bots play. Keeping the Table_ in table,
    // outside playGame, lets the end state be read after playGame has returned.
    const auto result = soak::playGame(s.seed, o, [&](Ports bots) -> Game& {
        table = std::make_unique<Table_>(s, bots);
        return table->game;
    });
    // A last flush catches help steps taken after the final afterEach.
    table->help.flush();
    Recording r;
    r.trail = std::move(table->trail.lines);
    // This summary is the last observable of the play, so a failure's text becomes part of the
    // trail and of the digest.
    r.trail.push_back("end after " + std::to_string(result.actions) + " actions" +
                      (result.failure.empty() ? std::string{} : ", failed: " + result.failure));
    std::vector<std::string> end;
    // The end names come from the caller, the names the digests were written with. A game value
    // added later therefore changes no digest until the file is rewritten with currentEndNames.
    for (const auto& name : endNames) end.push_back("end " + name + " " + quoted(endValue(*table, name)));
    // Each timer gives one line with its on or off state and its interval, both read from the
    // mirror.
    for (int k = 0; k < timerCount; ++k) {
        const auto t = static_cast<TimerId>(k);
        end.push_back(std::string("end ") + toString(t) + " " + (table->timers.isEnabled(t) ? "on" : "off") +
                      " " + std::to_string(table->timers.interval(t)));
    }
    const RelayWindowModel& w = table->relay.window;
    end.push_back("end relay window " + std::string(w.visible ? "shown" : "hidden") + " log " +
                  quoted(w.log) + " selected " + quoted(w.selected));
    // The end state is some two thousand values: they are kept in blocks, each one observable.
    r.played = r.trail.size();
    // Lines are joined with newlines into blocks of endBlock lines. With 600 end lines that gives
    // blocks of 256, 256 and 88, which are three observables.
    for (std::size_t k = 0; k < end.size(); k += endBlock) {
        std::string block;
        for (std::size_t j = k; j < end.size() && j < k + endBlock; ++j)
            block += (j > k ? "\n" : "") + end[j];
        r.trail.push_back(std::move(block));
    }
    std::uint64_t h = fnvOffset;
    // A newline is added after every entry before hashing, so the digest covers the play and the
    // end blocks alike, and an entry boundary cannot be moved without changing it.
    for (const auto& line : r.trail) h = fnv1a(line + "\n", h);
    r.digest = h;
    r.scenario = result.scenario;
    return r;
}

std::vector<Stretch> stretches(const Recording& r) {
    std::vector<Stretch> out;
    // The play is cut into stretches of stretchLength, the last one shorter, and then every end
    // block is a stretch of its own. With 150 played and three blocks this gives [0,64), [64,128),
    // [128,150), [150,151), [151,152) and [152,153).
    for (std::size_t k = 0; k < r.played; k += stretchLength)
        out.push_back(Stretch{k, std::min(k + stretchLength, r.played)});
    for (std::size_t k = r.played; k < r.trail.size(); ++k) out.push_back(Stretch{k, k + 1});
    return out;
}

std::string shortTrail(const Recording& r) {
    std::string out;
    for (const Stretch& s : stretches(r)) {
        std::uint64_t h = fnvOffset;
        for (std::size_t k = s.first; k < s.end; ++k) h = fnv1a(r.trail[k] + "\n", h);
        // Only the last markDigits hex digits, the lowest bits of the hash, are kept, so six
        // stretches give a trail of 24 characters.
        out += hex(h).substr(16 - markDigits);
    }
    return out;
}

Entry entryFor(const Seed& s, const Recording& r) {
    // observables counts every trail entry, the play and the end blocks together.
    return Entry{s, r.digest, r.trail.size(), shortTrail(r)};
}

std::string compare(const Entry& want, const Recording& got) {
    // Equal digests count as agreement, with no further look at the trail.
    if (got.digest == want.digest) return {};
    std::string out = "seed " + std::to_string(want.seed.seed) + " (" + tableName(want.seed.table) + ", " +
                      soak::modeName(static_cast<soak::Mode>(want.seed.seed % soak::modeCount)) +
                      " mode): the game showed something else";
    const std::string now = shortTrail(got);
    const auto parts = stretches(got);
    // Marks are compared stretch by stretch at offset k * markDigits, and a stretch that lies past
    // the end of the stored trail counts as different. The first mismatch is shown in full, with
    // its range made one-based.
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::size_t at = k * markDigits;
        if (at + markDigits <= want.trail.size() &&
            now.compare(at, markDigits, want.trail, at, markDigits) == 0)
            continue;
        const Stretch& s = parts[k];
        out += "; the first difference lies in observables " + std::to_string(s.first + 1) + ".." +
               std::to_string(s.end) + " of " + std::to_string(got.trail.size()) + " (were " +
               std::to_string(want.observables) + "), which read now:";
        for (std::size_t j = s.first; j < s.end; ++j) out += "\n    " + got.trail[j];
        return out;
    }
    return out + "; every stretch's mark agrees, the whole differs only in its length (" +
           std::to_string(got.trail.size()) + " observables, were " + std::to_string(want.observables) + ")";
}

namespace {

// Succeeds only when the whole non-empty string is one number in the given base. from_chars
// accepts no sign or spaces and reports overflow as an error, and both of these give false.
bool number(std::string_view s, std::uint64_t& out, int base = 10) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
    return ec == std::errc{} && p == s.data() + s.size() && !s.empty();
}

} // namespace

bool readDigestFile(const std::string& path, DigestFile& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    // out is reset first; on an error it keeps whatever lines came before the bad one.
    out = DigestFile{};
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Blank lines and lines starting with # are skipped, which includes the header that
        // formatDigestFile writes.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        // An end line with no name falls through to the error below, as does any unknown first
        // word.
        if (kind == "end") {
            std::string name;
            words >> name;
            if (!name.empty()) {
                out.endNames.push_back(name);
                continue;
            }
        } else if (kind == "game") {
            std::string seed, table, digest, count, trail;
            // Words after the fifth are never read, so trailing text on a game line is ignored.
            words >> seed >> table >> digest >> count >> trail;
            Entry e;
            std::uint64_t observables = 0;
            if (number(seed, e.seed.seed) && parseTable(table, e.seed.table) &&
                number(digest, e.digest, 16) && number(count, observables) && !trail.empty() &&
                trail.size() % markDigits == 0) {
                e.observables = static_cast<std::size_t>(observables);
                e.trail = std::move(trail);
                out.games.push_back(std::move(e));
                continue;
            }
        }
        // n counts every line read, skipped ones included, so it is the line's number in the file.
        error = path + ":" + std::to_string(n) + ": not a line of a digest file";
        return false;
    }
    return true;
}

// The output is what readDigestFile reads back: header lines start with #, seeds and counts are
// written in decimal, and the digest is 16 hex digits.
std::string formatDigestFile(const DigestFile& f) {
    std::string out =
        "# Golden replays: seeded random games and the digest of everything they showed.\n"
        "# Rewritten by `build/tools/starweft-golden --write tests/golden/digests.txt` (see the README).\n"
        "# end NAME: a value the end state is read from.\n"
        "# game SEED TABLE DIGEST OBSERVABLES TRAIL: one game; the trail holds a short mark per "
        "observable.\n";
    for (const auto& n : f.endNames) out += "end " + n + "\n";
    for (const auto& g : f.games)
        out += "game " + std::to_string(g.seed.seed) + " " + tableName(g.seed.table) + " " + hex(g.digest) +
               " " + std::to_string(g.observables) + " " + g.trail + "\n";
    return out;
}

} // namespace sw::golden
