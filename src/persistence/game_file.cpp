#include "persistence/game_file.h"

#include "core/bytes.h"
#include "core/game_state.h"
#include "core/typed_value.h"

#include <algorithm>
#include <limits>
#include <string>

namespace sw {

namespace {

// The mode switch is stored with 10 added while the ADVANCE PLAYER controls are shown.
constexpr int advanceMark = 10;

void putShort(std::vector<std::uint8_t>& out, int v) {
    const int held = std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max());
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(held)));
}

// Puts the fields out in order.
class FieldWriter {
  public:
    explicit FieldWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    // A counter goes out in the narrowest whole-number type that holds it.
    void counter(int v) { writeTypedValue(out_, TypedValue::whole(v)); }
    template <typename T> void code(T v, std::optional<T> (*)(long long)) { counter(codeOf(v)); }
    void caption(const std::string& s) {
        if (!writeTypedValue(out_, TypedValue::text(s)))
            writeTypedValue(out_, TypedValue::text(s.substr(0, 65535)));
    }
    void value16(int v) { putShort(out_, v); }
    void value32(std::int32_t v) { put32(out_, static_cast<std::uint32_t>(v)); }
    template <std::size_t N> void stored(const std::array<std::int16_t, N>& a) {
        for (std::int16_t v : a) value16(v);
    }
    void skip(std::size_t n) { out_.insert(out_.end(), n, 0); }
    void lastValue16(const std::optional<int>& v) {
        if (v) value16(*v);
    }

  private:
    std::vector<std::uint8_t>& out_;
};

// Reads the fields in order; after the first field that does not fit, nothing more is read and the
// file is refused.
class FieldReader {
  public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : r_(bytes) {}
    // Every field fitted and no byte is left over.
    bool ok() const { return ok_ && r_.atEnd(); }

    void counter(int& into) {
        if (!ok_) return;
        auto v = readTypedValue(r_.bytes(), r_.pos());
        // A counter that was never given a value is stored empty and reads as 0.
        if (!v || !(v->isWhole() || v->isEmpty())) {
            ok_ = false;
            return;
        }
        into = v->asWhole();
    }
    // A counter that holds a named code: a number that names none does not fit.
    template <typename T> void code(T& into, std::optional<T> (*of)(long long)) {
        int n = 0;
        counter(n);
        if (!ok_) return;
        const std::optional<T> c = of(n);
        if (!c) {
            ok_ = false;
            return;
        }
        into = *c;
    }
    void caption(std::string& into) {
        if (!ok_) return;
        auto v = readTypedValue(r_.bytes(), r_.pos());
        if (!v || !(v->isText() || v->isEmpty())) {
            ok_ = false;
            return;
        }
        into = v->asText();
    }
    void value16(int& into) {
        if (!ok_) return;
        auto v = r_.int16();
        if (!v)
            ok_ = false;
        else
            into = *v;
    }
    void value32(std::int32_t& into) {
        if (!ok_) return;
        auto v = r_.int32();
        if (!v)
            ok_ = false;
        else
            into = *v;
    }
    template <std::size_t N> void stored(std::array<std::int16_t, N>& into) {
        for (auto& e : into) {
            int v = 0;
            value16(v);
            e = static_cast<std::int16_t>(v);
        }
    }
    void skip(std::size_t n) {
        if (ok_ && !r_.skip(n)) ok_ = false;
    }
    // A 16-bit value that may close the file, or be absent.
    void lastValue16(std::optional<int>& into) {
        if (!ok_ || r_.atEnd()) return;
        int v = 0;
        value16(v);
        if (ok_) into = v;
    }

  private:
    ByteReader r_;
    bool ok_ = true;
};

// The game file, field by field in the order of the file; the writer and the reader both go by it.
// G is the game, const for the writer. `hyper` is the mode switch as stored, with the ADVANCE PLAYER
// mark; `netNumber` is this computer's number, written when a game was saved before leaving it, and
// read by nobody.
template <class Fields, class G, class Hyper, class Net>
void gameRecord(Fields& io, G& g, Hyper& hyper, Net& netNumber) {
    auto& l = g.level;
    auto& s = g.save;
    for (auto& c : s.pointsCaption) io.caption(c);
    io.counter(l.turnsTaken);
    io.counter(g.savedCardsDrawn);
    io.counter(l.iconsIn);
    io.counter(l.levelStep);
    for (auto* v : {&g.n22, &g.n43, &g.n50, &g.z22, &g.z50, &g.z43}) io.value16(*v);
    io.value16(g.anthropicPlayer);
    io.counter(g.anthropicMark);
    io.value16(g.n11);
    io.value16(g.n34);
    io.counter(g.turnSlot);
    io.value16(g.card.deckPos);
    io.value16(g.card.discardPos);
    for (auto& v : g.turnsCount) io.counter(v);
    for (auto& v : g.skipLocked) io.value16(v);
    for (auto& v : g.reverseLocked) io.counter(v);
    io.counter(g.spareStateValue);
    for (auto& v : g.journeyState) io.value16(v);
    // Four long values that nothing reads, kept so that the fields after them stay where they were.
    io.skip(16);
    io.counter(g.turnPlayer);
    io.value16(g.jumpOn);
    io.counter(g.dieNumber);
    io.counter(g.savesMade);
    io.counter(l.savesCount);
    io.value32(g.savedJourneyPoints);
    io.counter(l.humansIn);
    for (auto& v : l.omsBank) io.value32(v);
    io.counter(l.extraCardUnits);
    io.value16(hyper);
    for (auto& v : l.hyperPassFlag) io.value16(v);
    for (auto& v : g.card.shownPos) io.value16(v);
    // The scratch list the full state gathers its lists in is rebuilt before every use: it takes
    // no bytes here.
    io.code(g.turnPhase, turnPhaseOf);
    for (auto& v : g.reentryState) io.value16(v);
    for (auto& list : s.storedCorrectAnswers) io.stored(list);
    io.stored(s.storedAskedQuestions);
    io.lastValue16(netNumber);
}

} // namespace

std::vector<std::uint8_t> writeGameFile(const GameState& g, bool advanceMarker,
                                        std::optional<int> netNumber) {
    std::vector<std::uint8_t> out;
    FieldWriter w(out);
    const int hyper = g.hyperOn + (advanceMarker ? advanceMark : 0);
    gameRecord(w, g, hyper, netNumber);
    return out;
}

bool readGameFile(std::span<const std::uint8_t> bytes, GameState& g, bool& advanceMarker) {
    FieldReader f(bytes);
    int hyper = 0;
    std::optional<int> netNumber;
    gameRecord(f, g, hyper, netNumber);
    if (!f.ok()) return false;
    advanceMarker = hyper > 9;
    g.hyperOn = advanceMarker ? hyper - advanceMark : hyper;
    return true;
}

} // namespace sw
