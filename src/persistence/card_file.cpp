#include "persistence/card_file.h"

#include "core/game_state.h"
#include "persistence/bytes.h"

#include <algorithm>
#include <string>

namespace sw {

namespace {

constexpr std::size_t cardBytes = 12;         // six 16-bit fields
constexpr std::size_t playerNumberBytes = 28; // the thirteen numbers of a player record
// A name longer than this would run into the next record.
constexpr std::size_t longestName = cardRecordSize - playerNumberBytes - 2;
constexpr std::size_t firstPlayerRecord = 7;
constexpr std::size_t firstCardRecord = 11;

void putShort(std::vector<std::uint8_t>& out, std::int16_t v) {
    put16(out, static_cast<std::uint16_t>(v));
}

void putPlayer(std::vector<std::uint8_t>& out, const Player& p) {
    for (std::int16_t v : {p.entropy, p.cards, p.jump, p.hyper}) putShort(out, v);
    const std::string name = p.name.substr(0, longestName);
    put16(out, static_cast<std::uint16_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    putShort(out, p.position);
    putShort(out, p.orderPos);
    put32(out, static_cast<std::uint32_t>(p.karmicInnergy));
    for (std::int16_t v : {p.spare20, p.spare22, p.turnsUsed, p.owner, p.companion, p.journey})
        putShort(out, v);
}

bool readPlayer(ByteReader& r, Player& p) {
    for (std::int16_t* v : {&p.entropy, &p.cards, &p.jump, &p.hyper}) {
        auto x = r.int16();
        if (!x) return false;
        *v = *x;
    }
    auto name = r.text();
    auto position = r.int16();
    auto orderPos = r.int16();
    auto innergy = r.int32();
    if (!name || !position || !orderPos || !innergy) return false;
    p.name = std::move(*name);
    p.position = *position;
    p.orderPos = *orderPos;
    p.karmicInnergy = *innergy;
    for (std::int16_t* v : {&p.spare20, &p.spare22, &p.turnsUsed, &p.owner, &p.companion, &p.journey}) {
        auto x = r.int16();
        if (!x) return false;
        *v = *x;
    }
    return true;
}

bool readCard(ByteReader& r, Card& c) {
    for (std::int16_t* v : {&c.id, &c.value, &c.pilePos, &c.holder, &c.side, &c.shown}) {
        auto x = r.int16();
        if (!x) return false;
        *v = *x;
    }
    return true;
}

} // namespace

std::vector<std::uint8_t> writeCardFile(const GameState& g) {
    std::vector<std::uint8_t> out;
    out.reserve(cardFileSize);
    // Each value starts a record; the record is filled up with zeros.
    auto record = [&out](auto write) {
        const std::size_t start = out.size();
        write();
        out.resize(start + cardRecordSize, 0);
    };
    auto place = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    for (int v : g.card.shownPos) record([&] { putShort(out, place(v)); });
    record([&] { putShort(out, place(g.card.deckPos)); });
    record([&] { putShort(out, place(g.card.discardPos)); });
    for (const Player& p : g.players) record([&] { putPlayer(out, p); });
    for (const Card& c : g.card.cardTable.cards)
        record([&] {
            for (std::int16_t v : {c.id, c.value, c.pilePos, c.holder, c.side, c.shown}) putShort(out, v);
        });
    return out;
}

bool readCardFile(std::span<const std::uint8_t> bytes, GameState& g) {
    if (bytes.size() < cardFileSize - cardRecordSize + cardBytes || bytes.size() > cardFileSize) return false;
    // Record k (from 1) as a reader that cannot run into the next one.
    auto record = [bytes](std::size_t k) {
        const std::size_t start = (k - 1) * cardRecordSize;
        return ByteReader(bytes.subspan(start, std::min(cardRecordSize, bytes.size() - start)));
    };
    auto placeAt = [&](std::size_t k, int& into) {
        ByteReader r = record(k);
        auto v = r.int16();
        if (v) into = *v;
        return v.has_value();
    };
    for (std::size_t p = 0; p < 4; ++p)
        if (!placeAt(1 + p, g.card.shownPos[p])) return false;
    if (!placeAt(5, g.card.deckPos) || !placeAt(6, g.card.discardPos)) return false;
    for (std::size_t p = 0; p < g.players.size(); ++p) {
        ByteReader r = record(firstPlayerRecord + p);
        if (!readPlayer(r, g.players[p])) return false;
    }
    for (std::size_t c = 0; c < g.card.cardTable.cards.size(); ++c) {
        ByteReader r = record(firstCardRecord + c);
        if (!readCard(r, g.card.cardTable.cards[c])) return false;
    }
    return true;
}

} // namespace sw
