#include "net/snapshot.h"

#include "cards/card_display.h"
#include "cards/card_invariants.h"
#include "cards/hands.h"
#include "core/game.h"
#include "core/invariants.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "core/state_vars.h"
#include "core/texts.h"
#include "core/turn_cycle.h"
#include "core/window_rules.h"
#include "events/battle.h"
#include "movement/bounce.h"
#include "movement/walk.h"
#include "net/fields.h"
#include "net/outbox.h"
#include "persistence/saved_game.h"
#include "scoring/allowances.h"
#include "scoring/levels.h"
#include "scoring/points.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace sw {

namespace {

// What an element carries, which decides which message fills it and which receipt copies it.
enum class Group {
    Players,   // 1..48: the player records
    General,   // 53..82: the turn, the levels and the points
    Battle,    // 83: battlePick (full state only)
    GameSent,  // 84 (full state only; read, never copied)
    Cards,     // 101..347: the card table, the shown places, the deck and discard places
    PerPlayer, // 348..379: the per-player powers, journeys and banks
    Turn,      // 432, 433
    Unread,    // 434: cardAction again
    Extra,     // 437..443: the companions and the journeys (full state only)
};

struct Element {
    int index;
    std::string name;
    Group group;
    // The element's value, looked up by its name once when the layout is built; null for a name the
    // game does not know, which is then neither sent nor taken.
    const StateVar* var = nullptr;
};

std::string indexed(const char* array, int k, const char* field = nullptr) {
    std::string s = std::string(array) + "[" + std::to_string(k) + "]";
    if (field) s += std::string(".") + field;
    return s;
}

// The names of the elements that name no value of the game.
std::vector<std::string> unknownNames(const std::vector<Element>& t) {
    std::vector<std::string> names;
    for (const Element& e : t)
        if (!e.var) names.push_back(e.name);
    return names;
}

const std::vector<Element>& layout() {
    static const std::vector<Element> table = [] {
        std::vector<Element> t;
        static const char* const playerFields[] = {"spare22",       "spare20",  "owner", "cards",
                                                   "entropy",       "jump",     "name",  "orderPos",
                                                   "karmicInnergy", "position", "hyper", "turnsUsed"};
        int base = 0;
        for (const char* f : playerFields) {
            for (int p = 0; p < 4; ++p) t.push_back({base + p + 1, indexed("players", p, f), Group::Players});
            base += 4;
        }
        static const char* const general[] = {"turnsTaken",
                                              "savedCardsDrawn",
                                              "iconsIn",
                                              "levelStep",
                                              "n22",
                                              "n43",
                                              "n50",
                                              "z22",
                                              "z50",
                                              "z43",
                                              "anthropicPlayer",
                                              "anthropicMark",
                                              "n11",
                                              "n34",
                                              "turnSlot",
                                              "spareStateValue",
                                              "turnPlayer",
                                              "jumpOn",
                                              "dieNumber",
                                              "savesMade",
                                              "savesCount",
                                              "savedJourneyPoints",
                                              "humansIn",
                                              "extraCardUnits",
                                              "hyperOn",
                                              "turnPhase",
                                              "cardAction",
                                              "karmicSynergy",
                                              "journeyPoints",
                                              "cardsDrawn"};
        int k = 53;
        for (const char* name : general) t.push_back({k++, name, Group::General});
        t.push_back({83, "battlePick", Group::Battle});
        t.push_back({84, "gameSent", Group::GameSent});
        static const char* const cardFields[] = {"id", "side", "holder", "pilePos", "shown", "value"};
        base = 100;
        for (const char* f : cardFields) {
            for (int c = 1; c <= 40; ++c) t.push_back({base + c, indexed("cardTable", c, f), Group::Cards});
            base += 40;
        }
        for (int p = 0; p < 4; ++p) t.push_back({341 + p, indexed("shownPos", p), Group::Cards});
        t.push_back({345, "deckPos", Group::Cards});
        t.push_back({346, "lastCutPos", Group::Cards});
        t.push_back({347, "discardPos", Group::Cards});
        static const char* const perPlayer[] = {"journeyState", "skipLocked", "reverseLocked", "reentryState",
                                                "turnsCount",   "omsBank",    "hyperPassFlag", "spaceMark"};
        base = 347;
        for (const char* f : perPlayer) {
            for (int p = 0; p < 4; ++p) t.push_back({base + p + 1, indexed(f, p), Group::PerPlayer});
            base += 4;
        }
        t.push_back({432, "currentPlayer", Group::Turn});
        t.push_back({433, "advanceTurn", Group::Turn});
        t.push_back({434, "cardAction", Group::Unread});
        // The PRINCE's companion would go in 436, which carries the answer lists instead.
        for (int p = 1; p < 4; ++p) t.push_back({436 + p, indexed("players", p, "companion"), Group::Extra});
        for (int p = 0; p < 4; ++p) t.push_back({440 + p, indexed("players", p, "journey"), Group::Extra});
        const VarTable& vars = stateVars();
        for (Element& e : t)
            if (const auto it = vars.find(e.name); it != vars.end()) e.var = &it->second;
#ifdef STARWEFT_CHECK_EVERY_EVENT
        // A misspelt name would leave its element out of every state message without a word.
        if (const auto unknown = unknownNames(t); !unknown.empty()) {
            std::fputs("starweft: the state message names values the game does not know:\n", stderr);
            for (const auto& name : unknown) std::fprintf(stderr, "  %s\n", name.c_str());
            std::abort();
        }
#endif
        return t;
    }();
    return table;
}

} // namespace

std::vector<std::string> unknownStateNames() {
    return unknownNames(layout());
}

namespace {

constexpr int listsElement = 436;
constexpr int secondChanceElement = 445;
constexpr int gameSentElement = 84;
constexpr int turnsTakenElement = 53;

bool fullOnly(Group g) {
    return g == Group::Battle || g == Group::GameSent || g == Group::Extra;
}

// A "/" would split the field and a line break the message: neither may leave in a text.
std::string fieldText(std::string s) {
    for (char& c : s)
        if (c == '/' || c == '\n' || c == '\r') c = ' ';
    return s;
}

void fill(Game& g, bool full) {
    auto& a = g.net.stateArray;
    for (const Element& e : layout()) {
        if (!e.var || (!full && fullOnly(e.group))) continue;
        std::string& into = a[static_cast<std::size_t>(e.index)];
        if (e.var->int32)
            writeNumber(into, e.var->int32(g));
        else if (e.var->int16)
            writeNumber(into, e.var->int16(g));
        else
            into = fieldText(e.var->get(g));
    }
}

std::string joined(const std::array<std::string, NetState::stateSize>& a) {
    std::size_t size = a.size() - 1;
    for (const std::string& f : a) size += f.size();
    // The text is sized once and the fields copied into their places: they are short, and an append
    // for each would cost more than its copy.
    std::string text(size, '/');
    std::size_t at = 0;
    for (const std::string& f : a) {
        for (const char c : f) text[at++] = c;
        ++at; // over the separator already there
    }
    return text;
}

const std::string* field(const std::vector<std::string>& m, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < m.size() ? &m[static_cast<std::size_t>(k)] : nullptr;
}

// A field that says yes: the number 1.
bool flagged(const std::vector<std::string>& m, std::size_t k) {
    const auto n = numberField(m, k);
    return n && *n == 1;
}

// The sender's count of game actions, plus one: 0, as a sender that does not count writes there,
// dates nothing.
constexpr int actionsElement = 99;

// 1 while the sender is still busy with the turn it played (its companion's battle, and the
// guru's question after it): its next state is the last word on that turn. A sender that does not
// say is done.
constexpr int turnGoesOnElement = 98;

// Two boards can send a state at the same count of actions, and the two cross on their way. Each
// state carries a number, one more than any its sender has seen, and the sender's connection
// number: of two states at the same count, every board keeps the higher number, and of two alike
// the higher connection's, so that all end with the same state.
constexpr int versionElement = 97;
constexpr int senderElement = 96;
// A press let go beside its target, and the number kept for the next try: a state sent then shows
// the press's work, and a board that takes it holds the same missed drop.
constexpr int missedDropElement = 94;
constexpr int rollKeptElement = 95;
// The player served, whose face-up card is raised: a jump onto another icon serves that icon's
// player in the card step, whoever's turn it is.
constexpr int faceUpElement = 93;
// The turn owner, one above its number (-1: no icon bears the turn's mark, 0: the sender does not
// say). Whose step it is follows the owner and the player served.
constexpr int raisedIconElement = 92;
// Whether the sender's game goes on in imaginary spacetime, where the points stand still: 1 it
// does, 2 it does not, 0 the sender does not say.
constexpr int imaginaryElement = 91;

// A state that leaves (not one kept for a second chance) is numbered, and this board's state takes
// its number.
void stampActions(Game& g, bool leaving) {
    NetState& n = g.net;
    n.stateArray[actionsElement] = std::to_string(n.actionsSeen + 1);
    if (!leaving) return;
    n.stateArray[turnGoesOnElement] = battleFoughtHere(g) ? "1" : "0";
    n.stateArray[versionElement] = std::to_string(++n.versionClock);
    n.stateArray[senderElement] = std::to_string(g.netNumber);
    n.stateArray[missedDropElement] = std::string(g.missedDrop ? "1" : "0");
    n.stateArray[rollKeptElement] = std::to_string(g.rollKept);
    n.stateArray[faceUpElement] = std::to_string(faceUpPlayer(g));
    n.stateArray[raisedIconElement] = std::to_string(validPlayer(g.turnOwner) ? g.turnOwner + 1 : -1);
    n.stateArray[imaginaryElement] = inImaginarySpacetime(g) ? "1" : "2";
    n.stateKnown = n.actionsSeen;
    n.stateVersion = n.versionClock;
    if (!battleFoughtHere(g)) n.turnWordOwed = false;
    n.stateSender = g.netNumber;
}

// The actions the sender of a state knew of; nothing when it does not say.
std::optional<long long> actionsKnown(const std::vector<std::string>& m) {
    const auto n = numberField(m, actionsElement);
    if (!n || *n < 1) return std::nullopt;
    return *n - 1;
}

// A state whose sender had not yet seen every action this board made or repeated is older than
// this board: taking it would undo those actions here and nowhere else.
// So is one that crossed a state of the same count which wins over it.
bool olderThanBoard(const Game& g, const std::vector<std::string>& m) {
    const auto known = actionsKnown(m);
    if (!known) return false;
    if (*known != g.net.actionsSeen) return *known < g.net.actionsSeen;
    const auto version = numberField(m, versionElement), sender = numberField(m, senderElement);
    if (*known != g.net.stateKnown || !version || !sender) return false;
    return std::pair(*version, *sender) <
           std::pair(g.net.stateVersion, static_cast<long long>(g.net.stateSender));
}

} // namespace

bool turnGoesOn(const std::vector<std::string>& m) {
    return flagged(m, turnGoesOnElement);
}

std::optional<int> stateSenderOf(const std::vector<std::string>& m) {
    return numberField(m, senderElement, 1, 19);
}

namespace {

void takeActionsKnown(Game& g, const std::vector<std::string>& m) {
    const auto known = actionsKnown(m);
    if (!known) return;
    NetState& n = g.net;
    if (*known > n.actionsSeen) n.actionsSeen = *known;
    const auto version = numberField(m, versionElement);
    const auto sender = numberField(m, senderElement, 0, 19);
    if (!version || *version < 0 || !sender) return;
    n.stateKnown = *known;
    n.stateVersion = *version;
    n.stateSender = *sender;
    n.versionClock = std::max(n.versionClock, *version);
}

std::vector<int> numbers(const std::string& text) {
    std::vector<int> out;
    const std::vector<std::string> items = splitFields(text, '.');
    for (std::size_t k = 0; k < items.size(); ++k)
        if (const auto n = numberField(items, k, INT32_MIN, INT32_MAX)) out.push_back(*n);
    return out;
}

void receiveLists(Game& g, const std::vector<std::string>& m) {
    const std::string* lists = field(m, listsElement);
    std::vector<std::string> parts = splitFields(lists ? *lists : std::string(), ',');
    parts.resize(5);
    for (std::size_t p = 0; p < 4; ++p) g.event.correctAnswers[p] = numbers(parts[p]);
    g.event.askedQuestions = numbers(parts[4]);
    storeAnswerLists(g);
}

// What taking a received state changed on the game, to be put back: every value it set, with what
// the value was, and the deck and discard stack it hid, with their counts.
class Taken {
  public:
    explicit Taken(const GameState& g)
        : shown_{g.card.deckCardShown, g.display.Label30[0].visible, g.card.discardStackShown,
                 g.display.Label30[1].visible},
          lookupMiss_(g.card.lookupMiss) {
        numbers_.reserve(layout().size());
    }

    // Sets one field on its element's value; false when the field is no value of it.
    bool set(Game& g, const StateVar& var, const std::string& field) {
        if (var.int32) return setNumber(var, var.int32(g), field);
        if (var.int16) return setNumber(var, var.int16(g), field);
        texts_.push_back({&var, var.get(g)});
        return var.set(g, field);
    }

    // The game as it was before the state was taken, last change first.
    void putBack(Game& g) const {
        for (auto n = numbers_.rbegin(); n != numbers_.rend(); ++n)
            if (n->var->int32)
                n->var->int32(g) = n->was;
            else
                n->var->int16(g) = static_cast<std::int16_t>(n->was);
        for (auto t = texts_.rbegin(); t != texts_.rend(); ++t) t->var->set(g, t->was);
        setDeckCardVisible(g, shown_[0]);
        g.display.Label30[0].visible = shown_[1];
        setDiscardStackVisible(g, shown_[2]);
        g.display.Label30[1].visible = shown_[3];
        g.card.lookupMiss = lookupMiss_;
    }

  private:
    struct Number {
        const StateVar* var;
        std::int32_t was;
    };
    struct Text {
        const StateVar* var;
        std::string was;
    };

    // As the value's own setter reads it: a number the value cannot hold is refused, never cut. A
    // value the state leaves as it was has nothing to put back.
    template <typename T> bool setNumber(const StateVar& var, T& value, const std::string& field) {
        long long n = 0;
        if (!parseInt(field, n) || n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
            return false;
        if (value == n) return true;
        numbers_.push_back({&var, value});
        value = static_cast<T>(n);
        return true;
    }

    std::vector<Number> numbers_;
    std::vector<Text> texts_;
    std::array<bool, 4> shown_;
    int lookupMiss_;
};

// Takes the picked groups of a received state on the game itself, with the deck and discard stack
// hidden when asked. A field that is no value of its element, or a game that then does not hold
// together, refuses the state whole: what was set is put back and nothing is returned, so that a
// message changes the game as a whole or not at all. A state that is taken comes with what it
// changed, for a caller that decides not to keep it after all.
template <typename Pick>
std::optional<Taken> takeState(Game& g, const std::vector<std::string>& m, bool hideDeck, Pick picked) {
#ifdef STARWEFT_CHECK_EVERY_EVENT
    const GameState before = g;
#endif
    std::optional<Taken> taken(std::in_place, g);
    if (hideDeck) {
        setDeckCardVisible(g, false);
        setDiscardStackVisible(g, false);
    }
    bool whole = true;
    for (const Element& e : layout()) {
        if (!picked(e.group)) continue;
        const std::string* f = field(m, e.index);
        if (!f) continue;
        if (!e.var || !e.var->set || !taken->set(g, *e.var, *f)) {
            whole = false;
            break;
        }
    }
    g.card.lookupMiss = 0;
    if (whole) {
        // A state cut short keeps some of this game's places in the order: it must hold together too.
        auto faults = receivedStateFaults(g);
        orderInconsistencies(g, faults);
        whole = faults.empty();
    }
    if (whole) return taken;
    taken->putBack(g);
#ifdef STARWEFT_CHECK_EVERY_EVENT
    if (!(static_cast<const GameState&>(g) == before)) {
        std::fputs("starweft: a refused state left the game changed\n", stderr);
        std::abort();
    }
#endif
    return std::nullopt;
}

// A lambda, so that the walk over the elements tests each group in place rather than through a call.
constexpr auto fullStateGroup = [](Group x) {
    return x == Group::Players || x == Group::General || x == Group::Battle || x == Group::Cards ||
           x == Group::PerPlayer || x == Group::Turn || x == Group::Extra;
};

} // namespace

void collectLists(Game& g) {
    auto list = [](const std::vector<int>& v) {
        std::string s;
        for (std::size_t k = 0; k < v.size(); ++k) s += (k ? "." : "") + std::to_string(v[k]);
        return s;
    };
    std::string text;
    for (const auto& answers : g.event.correctAnswers) text += list(answers) + ",";
    g.net.listsText = text + list(g.event.askedQuestions);
}

namespace {
std::string fullStateText(Game& g, bool leaving) {
    auto& a = g.net.stateArray;
    fill(g, true);
    collectLists(g);
    a[listsElement] = g.net.listsText;
    a[0] = "20";
    a[secondChanceElement] = "0";
    stampActions(g, leaving);
    for (std::size_t k = 1; k < a.size(); ++k)
        if (a[k].empty()) a[k] = "0";
    return joined(a);
}

// The player before the current one in the order of play is seen on its space again.
void uncoverPlayerBefore(GameState& g) {
    if (!validPlayer(g.currentPlayer)) return;
    const int slot = g.players[static_cast<std::size_t>(g.currentPlayer)].orderPos;
    const int n2 = playersInOrder(g);
    const int before = slot > 1 ? slot - 1 : n2;
    for (const Player& p : g.players)
        if (before > 0 && p.orderPos == before) uncoverSpace(g, p.position);
}

// Each space shows the icon whose place it is, and nothing else.
void drawSpacesFromState(GameState& g) {
    for (int s = 0; s < spaceCount; ++s) setInView(g, s, false);
    placeIcons(g);
}

} // namespace

void broadcastActionState(Game& g) {
    if (g.connected()) ++g.net.actionsSeen;
    broadcastState(g);
}

void broadcastState(Game& g) {
    // With no connection open nothing would leave: a local game does not build the message.
    if (!g.connected() && g.net.storeSnapshot != 1) return;
    if (g.net.storeSnapshot != 1 && iconWalks(g)) {
        g.net.stateDue = msg::FULLSTATE;
        return;
    }
    const bool storing = g.net.storeSnapshot == 1;
    // The cards out of the deck go as counted from the cards, as every board that takes the state
    // counts them: a count not yet brought up to date (at a journey's end, say) stays here alone.
    if (!storing) refreshCardCounts(g);
    const std::string text = fullStateText(g, !storing);
    if (storing) {
        g.net.stateArray[secondChanceElement] = "1";
        g.net.snapshotText = joined(g.net.stateArray);
        return;
    }
    sendIfConnected(g, text);
    // Every board that takes the state draws its spaces from it: so does this one, or a picture
    // left here on a space its icon has left would still be read as the icon there, on this board
    // alone. A show or a battle has its own pictures on the board until it ends.
    if (!g.event.showRuns && !g.event.battleRuns) {
        drawSpacesFromState(g);
        uncoverPlayerBefore(g);
    }
}

void sendGameState(Game& g) {
    if (!g.connected()) return;
    if (iconWalks(g)) {
        if (g.net.stateDue != msg::FULLSTATE) g.net.stateDue = msg::UPDATE;
        return;
    }
    auto& a = g.net.stateArray;
    fill(g, false);
    for (std::size_t k = 49; k <= 82; ++k)
        if (a[k].empty()) a[k] = "0";
    a[0] = "21";
    stampActions(g, true);
    sendIfConnected(g, joined(a));
}

namespace {

// A board that loads the game counts the turn player's points as its after-action routine does:
// they are brought up to date first, so that both count the same.
void pointsBeforeSending(Game& g) {
    if (validPlayer(g.turnPlayer) && g.players[static_cast<std::size_t>(g.turnPlayer)].entropy == 1)
        refreshPoints(g, g.turnPlayer);
}

} // namespace

std::string sentGameText(Game& g) {
    pointsBeforeSending(g);
    g.gameSent = true;
    const std::string text = fullStateText(g, true);
    g.gameSent = false;
    return text;
}

void sendGame(Game& g) {
    if (!g.connected()) {
        pointsBeforeSending(g); // nothing leaves a local game, but the points are counted all the same
        return;
    }
    sendIfConnected(g, sentGameText(g));
}

void sendDueState(Game& g) {
    if (g.net.stateDue == 0 || iconWalks(g)) return;
    const int due = g.net.stateDue;
    g.net.stateDue = 0;
    if (due == msg::FULLSTATE)
        broadcastState(g);
    else
        sendGameState(g);
}

void takeSnapshot(Game& g) {
    g.net.storeSnapshot = 1;
    broadcastState(g);
    g.net.storeSnapshot = 0;
}

bool restoreStoredMoment(Game& g) {
    if (g.net.snapshotText.empty()) return false;
    g.net.lastMessage = splitFields(g.net.snapshotText, '/');
    const auto picked = [](Group x) {
        return x == Group::Players || x == Group::General || x == Group::Cards || x == Group::PerPlayer;
    };
    if (!takeState(g, g.net.lastMessage, true, picked)) return false;
    redrawAfterState(g);
    return true;
}

void redrawAfterState(GameState& g) {
    drawSpacesFromState(g);
    refreshAllCards(g);
    showPowerSquares(g);
}

void receiveFullState(Game& g, const std::vector<std::string>& m) {
    const bool sentGame = flagged(m, gameSentElement);
    // A state that does not hold together is refused whole: not even its answer lists come across.
    // One that does brings its answer lists, whether the board then keeps the state or not.
    int levelBefore = g.level.levelStep;
    if (sentGame) {
        if (auto taken = takeState(g, m, true, fullStateGroup))
            taken->putBack(g);
        else
            return;
        receiveLists(g, m);
        const Answer a = g.net.takeSentGame
                             ? Answer::Yes
                             : g.io.dialogs.message("LOAD GAME",
                                                    "   DO YOU WANT TO LOAD GAME FROM ANOTHER PLAYER\n"
                                                    "                    IF YES\n"
                                                    "AFTER GAME LOADS TO CHOOSE PLAYER DOUBLE CLICK ICON",
                                                    Buttons::YesNo, Answer::No, BoxIcon::None);
        if (a == Answer::No) return;
        // The box let other events in: the state is checked against the board as it is now.
        levelBefore = g.level.levelStep;
        if (!takeState(g, m, true, fullStateGroup)) return;
    } else {
        // Whether the board keeps the state is decided on the board as it stands before the state.
        bool keep = true;
        if (flagged(m, secondChanceElement)) {
            // A second chance takes every board back to the moment it stored, however long ago.
        } else if (const auto turns = numberField(m, turnsTakenElement);
                   turns && *turns != g.level.turnsTaken) {
            // An older state never overwrites a newer one, and a state with more turns taken is newer
            // whatever else it knew: every board orders any two states alike, by the turns taken, then
            // by the actions known and their numbers, and all keep the same one.
            keep = g.level.turnsTaken < *turns;
        } else {
            keep = !olderThanBoard(g, m); // nor one sent before actions this board has already taken in
        }
        auto taken = takeState(g, m, true, fullStateGroup);
        if (!taken) return;
        if (!keep) taken->putBack(g);
        receiveLists(g, m);
        if (!keep) return;
    }
    if (sentGame) g.net.actionsSeen = actionsKnown(m).value_or(g.net.actionsSeen);
    takeActionsKnown(g, m);
    const bool secondChance = flagged(m, secondChanceElement);
    const CardState sent = g.card;
    redrawAfterState(g);
    // A second chance shows the cards as the board that took it restores them; any other state
    // shows them as its sender does.
    if (!secondChance) showKeptCards(g, sent);
    g.level.levelCounter = g.level.levelStep;
    // A level the sender lowered gives the turns their new allowance, counted as the sender did
    // from the turns taken so far.
    if (g.level.levelStep != levelBefore)
        recomputeAllowances(g);
    else
        recomputeCardAllowance(g);
    // A battle on this computer ends with the sender's state.
    hideBattle(g);
    g.event.battleTicks = 0;
    switchBattle(g, false);
    uncoverPlayerBefore(g);
    if (secondChance)
        g.io.dialogs.message(
            "DEJAVU", g.iconNames[static_cast<std::size_t>(g.currentPlayer)] + " GIVEN A SECOND CHANCE",
            Buttons::OK, Answer::OK, BoxIcon::Information);
    if (g.event.battlePick == 2)
        label(g, lbl::battle).text = "SLAY YOUR ENEMY OR IT WILL TWIST AND DISTORT THE STARWEFT!";
    g.event.battlePick = 2;
    label(g, lbl::goal).text = text::goal;
    afterStateTaken(g);
    // The turn's card view is the sender's too: the hand on show stays as it was sent, and the
    // face-up card raised there is raised here.
    if (!secondChance) showKeptCards(g, sent);
    // A second chance is the stored moment's values alone: what it carries past them is left from
    // whatever state its sender sent last before storing it, and its sender restores none of it.
    if (secondChance) return;
    if (const auto up = numberField(m, faceUpElement, 0, playerCount - 1)) raiseFaceUpCard(g, *up);
    if (const auto imaginary = numberField(m, imaginaryElement, 1, 2))
        setImaginarySpacetime(g, *imaginary == 1);
    if (const auto icon = numberField(m, raisedIconElement, -1, playerCount); icon && *icon != 0) {
        g.turnOwner = *icon > 0 ? static_cast<int>(*icon) - 1 : -1;
        drawTurnMarks(g);
    }
    if (const auto kept = numberField(m, rollKeptElement, -lastSpace, lastSpace);
        flagged(m, missedDropElement) && kept) {
        g.missedDrop = true;
        g.rollKept = *kept;
    }
}

void receiveUpdate(Game& g, const std::vector<std::string>& m) {
    const bool cardsOnly = g.indx == 0 && g.cardsOn == 1;
    const auto picked = [cardsOnly](Group x) {
        return x == Group::Cards || x == Group::PerPlayer ||
               (!cardsOnly && (x == Group::Players || x == Group::General));
    };
    if (olderThanBoard(g, m)) return;
    const int turnBefore = g.turnPlayer;
    const GameState before = g;
    if (!takeState(g, m, !cardsOnly, picked)) return;
    // The sender's turn player is marked here as well.
    if (g.turnPlayer != turnBefore) raiseTurnPlayer(g);
    const CardState sent = g.card;
    refreshAllCards(g);
    showKeptCards(g, sent);
    // An update redraws only the cards and the turn's marks: one that would still leave the game
    // apart is not taken.
    if (!inconsistencies(g).empty())
        static_cast<GameState&>(g) = before;
    else
        takeActionsKnown(g, m);
}

} // namespace sw
