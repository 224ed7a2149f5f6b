#pragma once
// Golden replays: seeded random games recorded as digests of everything a player could observe
// (every box shown and its answer, every file dialog, every message sent, every sound, every step of
// the help window and the text viewer, and the state and display at the end). A change that keeps
// the game's behaviour keeps every digest; a digest that must change is a change of behaviour.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sw::golden {

// 64-bit FNV-1a: small, written out here, and the same on every machine.
inline constexpr std::uint64_t fnvOffset = 14695981039346656037ull;
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = fnvOffset);
std::string hex(std::uint64_t value);

// How the computers of a recorded game are set up. A new kind of table (several computers joined
// through the relay) is added here, to tableName and parseTable, and played in record().
enum class Table {
    Local,     // one computer, the socket closed
    Connected, // one computer connected to a relay, taking every icon: each action is sent
};
const char* tableName(Table t);
bool parseTable(std::string_view name, Table& out);

// The seeds the digest file holds and how each is played: the seed also chooses the game's mode
// and its one to four players, as in the random-play soak.
struct Seed {
    std::uint64_t seed = 0;
    Table table = Table::Local;
};
std::vector<Seed> seedPlan(int count);

// What one game showed, in order. Each observable is one line, "E: what" with E the number of the
// event that produced it, up to "end after N actions"; the end state and display follow as
// "end NAME VALUE" lines, read under the given names (the names the digests were written with), in
// blocks of endBlock lines, each block one observable.
inline constexpr std::size_t endBlock = 256;
struct Recording {
    std::vector<std::string> trail;
    std::size_t played = 0; // the observables of the play, before the end state's blocks
    std::uint64_t digest = 0;
    // The game as a scenario file, replayable with starweft-scenario (when asked for).
    std::string scenario;
};
Recording record(const Seed& s, const std::vector<std::string>& endNames, bool withScenario = false);

// The names of the game's values the end state is read from today.
std::vector<std::string> currentEndNames();

// The short trail kept per game in the digest file: a mark of a few hex digits per stretch of
// the play (stretchLength observables) and per block of the end state, enough to tell where the
// first difference lies; `starweft-golden --trail SEED` then shows that stretch in full.
inline constexpr std::size_t stretchLength = 64;
inline constexpr std::size_t markDigits = 4;
struct Stretch {
    std::size_t first = 0, end = 0; // observables [first, end)
};
std::vector<Stretch> stretches(const Recording& r);
std::string shortTrail(const Recording& r);

// The digest file: the end names, then one line per game.
struct Entry {
    Seed seed;
    std::uint64_t digest = 0;
    std::size_t observables = 0;
    std::string trail; // shortTrail of the recording
};
struct DigestFile {
    std::vector<std::string> endNames;
    std::vector<Entry> games;
};
bool readDigestFile(const std::string& path, DigestFile& out, std::string& error);
std::string formatDigestFile(const DigestFile& f);
Entry entryFor(const Seed& s, const Recording& r);

// Compares one game with its entry: empty when they agree, else the seed and the first observable
// that differs (or, when only the digest tells them apart, what it does not).
std::string compare(const Entry& want, const Recording& got);

} // namespace sw::golden
