#include "persistence/card_file.h"

#include "core/bytes.h"
#include "core/game_state.h"

#include <algorithm>
#include <string>
#include <utility>

namespace sw {

namespace {

constexpr std::size_t cardBytes = 12;         // six 16-bit fields
constexpr std::size_t playerNumberBytes = 28; // the thirteen numbers of a player record
// A name longer than this would run into the next record.
constexpr std::size_t longestName = cardRecordSize - playerNumberBytes - 2;

// Puts the records out in order; each value starts a record, which is filled up with zeros.
class RecordWriter {
  public:
    explicit RecordWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    template <typename Fill> void record(Fill fill) {
        const std::size_t start = out_.size();
        fill();
        out_.resize(start + cardRecordSize, 0);
    }
    void value16(std::int16_t v) { put16(out_, static_cast<std::uint16_t>(v)); }
    void value32(std::int32_t v) { put32(out_, static_cast<std::uint32_t>(v)); }
    // A card place is a whole number held in 16 bits.
    void place(int v) { value16(static_cast<std::int16_t>(std::clamp(v, -32768, 32767))); }
    void name(const std::string& s) {
        const std::string kept = s.substr(0, longestName);
        put16(out_, static_cast<std::uint16_t>(kept.size()));
        out_.insert(out_.end(), kept.begin(), kept.end());
    }

  private:
    std::vector<std::uint8_t>& out_;
};

// Reads the records in order, each one by a reader that cannot run into the next one; after the
// first value that does not fit, nothing more is read and the file is refused.
class RecordReader {
  public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes), r_(bytes.first(0)) {}
    bool ok() const { return ok_; }

    template <typename Fill> void record(Fill fill) {
        if (!ok_) return;
        const std::size_t start = next_ * cardRecordSize;
        r_ = ByteReader(bytes_.subspan(start, std::min(cardRecordSize, bytes_.size() - start)));
        ++next_;
        fill();
    }
    // A value read whole is kept; one the record ends inside of spoils the file.
    template <typename T> void take(T& into, std::optional<T> read) {
        if (!ok_) return;
        if (read)
            into = *read;
        else
            ok_ = false;
    }
    void value16(std::int16_t& into) { take(into, r_.int16()); }
    void value32(std::int32_t& into) { take(into, r_.int32()); }
    void place(int& into) {
        std::int16_t v = 0;
        value16(v);
        if (ok_) into = v;
    }
    void name(std::string& into) {
        if (!ok_) return;
        if (auto v = r_.text())
            into = std::move(*v);
        else
            ok_ = false;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    ByteReader r_;
    std::size_t next_ = 0;
    bool ok_ = true;
};

// The card file, record by record and field by field; the writer and the reader both go by it. G is
// the game, const for the writer.
template <class Fields, class G> void cardFile(Fields& io, G& g) {
    for (auto& v : g.card.shownPos) io.record([&] { io.place(v); });
    io.record([&] { io.place(g.card.deckPos); });
    io.record([&] { io.place(g.card.discardPos); });
    for (auto& p : g.players)
        io.record([&] {
            for (auto* v : {&p.entropy, &p.cards, &p.jump, &p.hyper}) io.value16(*v);
            io.name(p.name);
            io.value16(p.position);
            io.value16(p.orderPos);
            io.value32(p.karmicInnergy);
            for (auto* v : {&p.spare20, &p.spare22, &p.turnsUsed, &p.owner, &p.companion, &p.journey})
                io.value16(*v);
        });
    for (auto& c : g.card.cardTable.cards)
        io.record([&] {
            for (auto* v : {&c.id, &c.value, &c.pilePos, &c.holder, &c.side, &c.shown}) io.value16(*v);
        });
}

} // namespace

std::vector<std::uint8_t> writeCardFile(const GameState& g) {
    std::vector<std::uint8_t> out;
    out.reserve(cardFileSize);
    RecordWriter w(out);
    cardFile(w, g);
    return out;
}

bool readCardFile(std::span<const std::uint8_t> bytes, GameState& g) {
    if (bytes.size() < cardFileSize - cardRecordSize + cardBytes || bytes.size() > cardFileSize) return false;
    RecordReader f(bytes);
    cardFile(f, g);
    return f.ok();
}

} // namespace sw
