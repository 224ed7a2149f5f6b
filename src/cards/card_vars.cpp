// The card values by name for scenarios, the card area's commands, and the card checks of the
// invariant test.
#include "cards/card_display.h"
#include "cards/card_input.h"
#include "cards/card_invariants.h"
#include "cards/card_jumps.h"
#include "cards/card_step.h"
#include "cards/deck_controls.h"
#include "cards/hands.h"
#include "cards/piles.h"
#include "core/board.h"
#include "core/game.h"
#include "core/state_vars.h"
#include "net/receive.h"

#include <cstdint>

namespace sw {

namespace {

constexpr std::array<int, 6> holders{0, 1, 2, 3, HOLDER_DECK, HOLDER_DISCARDS};

// A holder's index in `holders`, or -1 for a value that names none.
int holderIndex(int h) {
    static constexpr std::array<int, HOLDER_DISCARDS + 1> index{0,  1,  2,  3,  -1, -1, 4,
                                                                -1, -1, -1, -1, -1, -1, 5};
    return h >= 0 && h <= HOLDER_DISCARDS ? index[static_cast<std::size_t>(h)] : -1;
}

// The values the cards are dealt with, by table index (place 0 unused).
constexpr std::array<std::int16_t, deckSize + 1> dealtValues = [] {
    std::array<std::int16_t, deckSize + 1> v{};
    for (int c = 1; c <= deckSize; ++c)
        v[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(dealtValue(c));
    return v;
}();
static_assert(
    [] {
        int sum = 0;
        for (std::int16_t v : dealtValues) sum += v;
        return sum == 0;
    }(),
    "the dealt values add up to zero, so that cards that keep them add up to zero too");

// True when every card keeps its dealt value, lies with a holder on one of its sides, and the
// cards of every holder lie at its places 1..n, one card to a place: the table holds together, and
// the check below need not look at it card by card. One look at the cards, as the check runs after
// every event of a checked game.
bool tableHoldsTogether(const CardTable& t) {
    std::array<int, holders.size()> count{};
    static_assert(deckSize < 64, "one bit for each place of a pile");
    std::array<std::uint64_t, holders.size()> taken{};
    for (int c = 1; c <= deckSize; ++c) {
        const Card& k = t.cards[static_cast<std::size_t>(c - 1)];
        const int h = holderIndex(k.holder);
        const bool wellKept = h >= 0 && k.value == dealtValues[static_cast<std::size_t>(c)] && k.side >= 0 &&
                              k.side <= 1 && k.shown >= 0 && k.shown <= 1 &&
                              !(k.holder == HOLDER_DECK && k.side != 0) && k.pilePos >= 1 &&
                              k.pilePos <= deckSize;
        if (!wellKept) return false;
        const auto hi = static_cast<std::size_t>(h);
        const std::uint64_t place = std::uint64_t{1} << k.pilePos;
        if (taken[hi] & place) return false;
        taken[hi] |= place;
        ++count[hi];
    }
    // A holder of n cards holds places 1..n.
    for (std::size_t hi = 0; hi < holders.size(); ++hi)
        if (taken[hi] != (std::uint64_t{1} << (count[hi] + 1)) - 2) return false;
    return true;
}

} // namespace

void addCardVars(VarTable& t) {
#define SW_CARD(field) addInt(t, #field, [](Game& g) -> int& { return g.card.field; })
    SW_CARD(deckPos);
    SW_CARD(discardPos);
    SW_CARD(lastCutPos);
    SW_CARD(lookupMiss);
    SW_CARD(discardOffered);
    SW_CARD(otherParty);
    SW_CARD(dragFaceValue);
    SW_CARD(zeroTestResult);
    SW_CARD(cardMatchMove);
    SW_CARD(cardMatchTurn);
#undef SW_CARD
    // The deck card and the discard stack are on show where their fields say. Setting either the
    // field or the picture's visibility by name goes through the one setter, so that the two and
    // the count beside the picture stay in step.
    const auto shown = [&t](const std::string& field, const std::string& picture, bool CardState::*on,
                            void (*show)(GameState&, bool)) {
        const auto set = [show](Game& g, const std::string& v) {
            if (v != "0" && v != "1") return false;
            show(g, v == "1");
            return true;
        };
        addFlag(t, field, [on](Game& g) -> bool& { return g.card.*on; });
        t.at(field).set = set;
        t.at(picture + ".visible").set = set;
    };
    shown("deckCardShown", "Image6", &CardState::deckCardShown, setDeckCardVisible);
    shown("discardStackShown", "Image13", &CardState::discardStackShown, setDiscardStackVisible);
    for (std::size_t p = 0; p < playerCount; ++p) {
        const std::string idx = "[" + std::to_string(p) + "]";
        addInt(t, "shownPos" + idx, [p](Game& g) -> int& { return g.card.shownPos[p]; });
        const int pi = static_cast<int>(p);
        // A CARD POINTS caption set by name is the points the rules read.
        t.at("Label22" + idx + ".text").set = [pi](Game& g, const std::string& v) {
            setPointsCaption(g, pi, v);
            return true;
        };
        addQuery(t, "card(" + std::to_string(p) + ")",
                 [pi](const Game& g) { return std::to_string(card(g, pi)); });
    }
    for (int c = 1; c <= deckSize; ++c) {
        const std::string k = "cardTable[" + std::to_string(c) + "].";
#define SW_FIELD(f) addShort(t, k + #f, [c](Game& g) -> std::int16_t& { return g.card.cardTable[c].f; })
        SW_FIELD(id);
        SW_FIELD(value);
        SW_FIELD(pilePos);
        SW_FIELD(holder);
        SW_FIELD(side);
        SW_FIELD(shown);
#undef SW_FIELD
    }
    for (int h : holders) {
        const std::string arg = "(" + std::to_string(h) + ")";
        addQuery(t, "cardCount" + arg, [h](const Game& g) { return std::to_string(cardCount(g, h)); });
        addQuery(t, "faceCount" + arg, [h](const Game& g) { return std::to_string(faceCount(g, h)); });
        addQuery(t, "cardPoints" + arg, [h](const Game& g) { return std::to_string(cardPoints(g, h)); });
        // The cards of a pile in place order, by table index: "7 3 12".
        addQuery(t, "pile" + arg, [h](const Game& g) {
            std::string out;
            for (int place = 1; place <= cardCount(g, h); ++place) {
                if (!out.empty()) out += ' ';
                out += std::to_string(findCard(g, h, place));
            }
            return out;
        });
    }
    for (int code = 0; code < kindCount; ++code)
        addQuery(t, "muv(" + std::to_string(code) + ")",
                 [code](const Game& g) { return std::to_string(muv(g, code)); });
    addQuery(t, "cstat()", [](const Game& g) { return std::string(cstat(g) ? "1" : "0"); });
}

void addCardMenus(MenuTable& t) {
    // The card steps are game actions: they wait, as a roll does, for another computer's last word.
    const auto step = [&t](const char* name, void (*act)(Game&)) {
        t[name] = [act](Game& g) {
            if (mayAct(g)) act(g);
        };
    };
    step("mnuflip", flipDiscards);
    step("deck0", [](Game& g) { deckButton(g, 0); });
    step("deck1", [](Game& g) { deckButton(g, 1); });
    step("shuffle", cutDeck);
    step("Command4", selectCard);
}

void addCardInconsistencies(const GameState& g, std::vector<std::string>& faults) {
    // The cards are looked at one by one, and the texts built, only for a table with a fault.
    if (tableHoldsTogether(g.card.cardTable)) return;
    auto who = [](int c) { return "cardTable[" + std::to_string(c) + "]"; };
    int sum = 0;
    for (int c = 1; c <= deckSize; ++c) {
        const Card& k = g.card.cardTable[c];
        sum += k.value;
        if (k.value != dealtValue(c))
            faults.push_back(who(c) + ".value " + std::to_string(k.value) + " is not the value it was dealt");
        if (!validHolder(k.holder))
            faults.push_back(who(c) + ".holder " + std::to_string(k.holder) + " is no holder");
        if (k.side != 0 && k.side != 1) faults.push_back(who(c) + ".side " + std::to_string(k.side));
        if (k.shown != 0 && k.shown != 1) faults.push_back(who(c) + ".shown " + std::to_string(k.shown));
        if (k.holder == HOLDER_DECK && k.side != 0)
            faults.push_back(who(c) + " lies number side up in the deck");
    }
    if (sum != 0) faults.push_back("the card values add up to " + std::to_string(sum));
    for (int h : holders) {
        const int n = cardCount(g, h);
        // A holder has at most every card, so a place beyond the deck is outside 1..n as well.
        std::array<int, deckSize + 1> atPlace{};
        for (int c = 1; c <= deckSize; ++c) {
            const Card& k = g.card.cardTable[c];
            if (k.holder != h) continue;
            if (k.pilePos < 1 || k.pilePos > n)
                faults.push_back(who(c) + ".pilePos " + std::to_string(k.pilePos) + " outside 1.." +
                                 std::to_string(n) + " of holder " + std::to_string(h));
            else
                ++atPlace[static_cast<std::size_t>(k.pilePos)];
        }
        for (int place = 1; place <= n; ++place) {
            const int k = atPlace[static_cast<std::size_t>(place)];
            if (k != 1)
                faults.push_back("holder " + std::to_string(h) + " has " + std::to_string(k) +
                                 " cards at place " + std::to_string(place));
        }
    }
}

} // namespace sw
