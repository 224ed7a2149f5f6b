#pragma once
// What the fuzz targets share: a game on stand-ins that answer from the fuzz input, a check that
// stops the run with the fault written out, and a folder of its own for files.
#include "core/game.h"
#include "core/invariants.h"
#include "core/new_game.h"
#include "core/state_vars.h"
#include "net/relay.h"
#include "play/input.h"
#include "support/doubles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace sw::fuzz {

// A fault: written out, then the run stops so that libFuzzer keeps the input.
[[noreturn]] inline void fault(const std::string& what) {
    std::fprintf(stderr, "FUZZ FAULT: %s\n", what.c_str());
    std::abort();
}

inline void require(bool holds, const std::string& what) {
    if (!holds) fault(what);
}

// The game holds together: every card has one holder, the order of play has no gaps...
inline void requireConsistent(const GameState& g, const std::string& when) {
    const auto faults = inconsistencies(g);
    if (faults.empty()) return;
    std::string text = "inconsistent " + when + ":";
    for (const auto& f : faults) text += " " + f + ";";
    fault(text);
}

// Bytes of the fuzz input taken one after another; zeros once they run out.
class Bytes {
  public:
    explicit Bytes(std::span<const std::uint8_t> b) : bytes_(b) {}
    std::uint8_t next() { return pos_ < bytes_.size() ? bytes_[pos_++] : 0; }
    std::uint16_t next16() { return static_cast<std::uint16_t>(next() | next() << 8); }
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(std::min(pos_, bytes_.size())); }
    std::string restText() const {
        const auto r = rest();
        return std::string(reinterpret_cast<const char*>(r.data()), r.size());
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// The user answers each box with one of its buttons and cancels every file dialog, except the
// one file offered to the open dialog.
class AnsweringDialogs : public Dialogs {
  public:
    Answer message(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
                   BoxIcon) override {
        shown.push_back(title + ": " + text);
        if (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel)
            return (++count_ % 2) != 0 ? Answer::Yes : Answer::No;
        return defaultButton;
    }
    std::string input(const std::string&, const std::string&, const std::string&) override {
        return (++count_ % 2) != 0 ? "Fuzz" : "";
    }
    std::string openFile(const std::string&, const std::string&) override {
        return std::exchange(offered, {});
    }
    std::string saveFile(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string offered;            // the file chosen at the next open dialog, once
    std::vector<std::string> shown; // every box, title and text

  private:
    unsigned count_ = 0;
};

// The game's numbers: a plain sequence from a seed.
class SeededRandom : public Random {
  public:
    void reseedFromClock() override {}
    double next() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }
    void seed(std::uint64_t s) { state_ = s; }

  private:
    std::uint64_t state_ = 1;
};

// A game on the stand-ins above.
struct FuzzGame : test::StandIns {
    AnsweringDialogs dialogs;
    SeededRandom random;
    Game game{StandIns::ports(dialogs, random)};
};

// A folder of this process's own for the files a target reads, in memory where the system has one.
// It goes when the run ends.
inline const std::filesystem::path& scratchFolder() {
    struct Folder {
        Folder() {
            const std::filesystem::path base =
                std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
            path = base / ("starweft-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

inline void writeBytes(const std::filesystem::path& p, std::span<const std::uint8_t> b) {
    std::FILE* f = std::fopen(p.c_str(), "wb");
    if (!f) fault("cannot write " + p.string());
    if (!b.empty()) std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

} // namespace sw::fuzz
