#include "persistence/game_file.h"

#include "core/game_state.h"
#include "persistence/bytes.h"
#include "persistence/typed_value.h"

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

void putLong(std::vector<std::uint8_t>& out, std::int32_t v) {
    put32(out, static_cast<std::uint32_t>(v));
}

// A counter goes out in the narrowest whole-number type that holds it.
void putCounter(std::vector<std::uint8_t>& out, int v) {
    writeTypedValue(out, TypedValue::whole(v));
}

void putCaption(std::vector<std::uint8_t>& out, const std::string& s) {
    if (!writeTypedValue(out, TypedValue::text(s)))
        writeTypedValue(out, TypedValue::text(s.substr(0, 65535)));
}

template <std::size_t N>
void putStored(std::vector<std::uint8_t>& out, const std::array<std::int16_t, N>& a) {
    for (std::int16_t v : a) putShort(out, v);
}

// Reads the fields in order; after the first field that does not fit, nothing more is read and the
// file is refused.
class FieldReader {
  public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : r_(bytes) {}
    bool ok() const { return ok_; }
    ByteReader& bytes() { return r_; }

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

  private:
    ByteReader r_;
    bool ok_ = true;
};

} // namespace

std::vector<std::uint8_t> writeGameFile(const GameState& g, bool advanceMarker,
                                        std::optional<int> netNumber) {
    const LevelState& l = g.level;
    const SaveState& s = g.save;
    std::vector<std::uint8_t> out;
    for (const auto& c : s.pointsCaption) putCaption(out, c);
    putCounter(out, l.turnsTaken);
    putCounter(out, g.savedCardsDrawn);
    putCounter(out, l.iconsIn);
    putCounter(out, l.levelStep);
    for (int v : {g.n22, g.n43, g.n50, g.z22, g.z50, g.z43}) putShort(out, v);
    putShort(out, g.anthropicPlayer);
    putCounter(out, g.anthropicMark);
    putShort(out, g.n11);
    putShort(out, g.n34);
    putCounter(out, g.turnSlot);
    putShort(out, g.card.deckPos);
    putShort(out, g.card.discardPos);
    for (int v : g.turnsCount) putCounter(out, v);
    for (int v : g.skipLocked) putShort(out, v);
    for (int v : g.reverseLocked) putCounter(out, v);
    putCounter(out, g.spareStateValue);
    for (int v : g.journeyState) putShort(out, v);
    // Four long values that nothing reads, kept so that the fields after them stay where they were.
    for (int k = 0; k < 4; ++k) putLong(out, 0);
    putCounter(out, g.turnPlayer);
    putShort(out, g.jumpOn);
    putCounter(out, g.dieNumber);
    putCounter(out, g.savesMade);
    putCounter(out, l.savesCount);
    putLong(out, g.savedJourneyPoints);
    putCounter(out, l.humansIn);
    for (std::int32_t v : l.omsBank) putLong(out, v);
    putCounter(out, l.extraCardUnits);
    putShort(out, g.hyperOn + (advanceMarker ? advanceMark : 0));
    for (int v : l.hyperPassFlag) putShort(out, v);
    for (int v : g.card.shownPos) putShort(out, v);
    // The scratch list the full state gathers its lists in is rebuilt before every use: it takes
    // no bytes here.
    putCounter(out, codeOf(g.turnPhase));
    for (int v : g.reentryState) putShort(out, v);
    for (const auto& list : s.storedCorrectAnswers) putStored(out, list);
    putStored(out, s.storedAskedQuestions);
    if (netNumber) putShort(out, *netNumber);
    return out;
}

bool readGameFile(std::span<const std::uint8_t> bytes, GameState& g, bool& advanceMarker) {
    LevelState& l = g.level;
    SaveState& s = g.save;
    FieldReader f(bytes);
    for (auto& c : s.pointsCaption) f.caption(c);
    f.counter(l.turnsTaken);
    f.counter(g.savedCardsDrawn);
    f.counter(l.iconsIn);
    f.counter(l.levelStep);
    for (int* v : {&g.n22, &g.n43, &g.n50, &g.z22, &g.z50, &g.z43}) f.value16(*v);
    f.value16(g.anthropicPlayer);
    f.counter(g.anthropicMark);
    f.value16(g.n11);
    f.value16(g.n34);
    f.counter(g.turnSlot);
    f.value16(g.card.deckPos);
    f.value16(g.card.discardPos);
    for (int& v : g.turnsCount) f.counter(v);
    for (int& v : g.skipLocked) f.value16(v);
    for (int& v : g.reverseLocked) f.counter(v);
    f.counter(g.spareStateValue);
    for (int& v : g.journeyState) f.value16(v);
    f.skip(16);
    f.counter(g.turnPlayer);
    f.value16(g.jumpOn);
    f.counter(g.dieNumber);
    f.counter(g.savesMade);
    f.counter(l.savesCount);
    f.value32(g.savedJourneyPoints);
    f.counter(l.humansIn);
    for (std::int32_t& v : l.omsBank) f.value32(v);
    f.counter(l.extraCardUnits);
    int hyper = 0;
    f.value16(hyper);
    for (int& v : l.hyperPassFlag) f.value16(v);
    for (int& v : g.card.shownPos) f.value16(v);
    f.code(g.turnPhase, turnPhaseOf);
    for (int& v : g.reentryState) f.value16(v);
    for (auto& list : s.storedCorrectAnswers) f.stored(list);
    f.stored(s.storedAskedQuestions);
    if (!f.ok()) return false;
    // What follows the lists is this computer's number, written when a game was saved before leaving
    // it, and read by nobody.
    ByteReader& rest = f.bytes();
    if (!rest.atEnd() && !(rest.skip(2) && rest.atEnd())) return false;
    advanceMarker = hyper > 9;
    g.hyperOn = advanceMarker ? hyper - advanceMark : hyper;
    return true;
}

} // namespace sw
