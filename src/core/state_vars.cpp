/*
 * Builds the table of named game values that state messages read and write as text. Each entry
 * pairs a getter, which gives the value as text, with a setter that checks the text and returns
 * false to refuse it; queries have no setter. Typed helpers add flags, numbers, text, codes and
 * control fields, and addCoreVars registers every name once. Some entries then have their setters
 * replaced, so that writing a space's or icon's look also updates the rule state it stands for;
 * those replacements need the names registered first.
 */
#include "core/state_vars.h"

#include "core/game.h"
#include "core/help_window.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "core/sound_rules.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace sw {

// Example: "42" gives 42, "-7" gives -7; "", "-", "+5", " 1" and "1.0" are refused, and out is
// left untouched whenever false is returned.
bool parseInt(const std::string& s, long long& out) {
    // A minus sign at most, then decimal digits and nothing else, for a value a long long holds. A
    // state message reads hundreds of these, mostly of a digit or two: they are read here digit by
    // digit, where the general conversion costs more than the number.
    const bool negative = !s.empty() && s.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    // An empty string, or a lone minus sign, has no digits.
    if (s.size() == first) return false;
    // The largest magnitude is 9223372036854775807, or ...808 below zero: a tenth of it, and its
    // last digit.
    constexpr unsigned long long tenth =
        static_cast<unsigned long long>(std::numeric_limits<long long>::max()) / 10;
    // The last digit allowed once the magnitude equals the tenth: 7 for the largest positive
    // value, 8 for the most negative one.
    const unsigned long long lastDigit = negative ? 8 : 7;
    unsigned long long magnitude = 0;
    for (std::size_t k = first; k < s.size(); ++k) {
        const char c = s[k];
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<unsigned long long>(c - '0');
        // Checked before multiplying, so the magnitude never exceeds what the sign allows.
        // Example: after "922337203685477580" a further 8 is refused without the minus and taken
        // with it.
        if (magnitude > tenth || (magnitude == tenth && digit > lastDigit)) return false;
        magnitude = magnitude * 10 + digit;
    }
    // For the most negative value the magnitude 2^63 is negated in unsigned arithmetic, and the
    // conversion back gives the long long minimum.
    out = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
    return true;
}

namespace {

// Each name is registered once: a second subsystem claiming it is a fault of the build, not a value
// to be overwritten quietly.
void add(VarTable& t, const std::string& name, StateVar v) {
    // emplace leaves the first entry in place, so the throw reports the clash while the table
    // stays as it was.
    if (!t.emplace(name, std::move(v)).second)
        throw std::logic_error("the value " + name + " is named twice");
}

template <typename T> void addNumber(VarTable& t, const std::string& name, std::function<T&(Game&)> ref) {
    // The getters take a const Game but the reference functions need a non-const one, hence the
    // cast; the getter itself only reads.
    StateVar v{[ref](const Game& g) { return std::to_string(ref(const_cast<Game&>(g))); },
               [ref](Game& g, const std::string& text) {
                   long long n = 0;
                   // A number the field cannot hold is refused, never cut to its width.
                   if (!parseInt(text, n) || n < std::numeric_limits<T>::min() ||
                       n > std::numeric_limits<T>::max())
                       return false;
                   ref(g) = static_cast<T>(n);
                   return true;
               }};
    // When T is exactly one of these two fixed-width types, the reference is also kept in the
    // matching field of the entry, beside the text getter and setter.
    if constexpr (std::is_same_v<T, std::int32_t>)
        v.int32 = ref;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        v.int16 = ref;
    add(t, name, std::move(v));
}

// A named code, read and written as its number; a number that names no value is refused. A code
// the window shows is drawn anew once written.
template <typename T>
void addCode(VarTable& t, const std::string& name, T& (*ref)(Game&), std::optional<T> (*of)(long long),
             void (*draw)(Game&) = nullptr) {
    // The getter writes the code as its number through codeOf; the setter accepts only numbers the
    // of function maps to a value.
    add(t, name,
        StateVar{[ref](const Game& g) { return std::to_string(codeOf(ref(const_cast<Game&>(g)))); },
                 [ref, of, draw](Game& g, const std::string& v) {
                     long long n = 0;
                     if (!parseInt(v, n)) return false;
                     const std::optional<T> code = of(n);
                     if (!code) return false;
                     ref(g) = *code;
                     // The redraw runs only after a successful write, so a refused number leaves
                     // both the value and the window as they were.
                     if (draw) draw(g);
                     return true;
                 }});
}

// Registers eight entries under the control's name: six read-write fields, plus picture and
// pointer, which are read-only and shown through pictureText.
void addControl(VarTable& t, const std::string& name, std::function<Control&(Game&)> ref) {
    addFlag(t, name + ".visible", [ref](Game& g) -> bool& { return ref(g).visible; });
    addFlag(t, name + ".raised", [ref](Game& g) -> bool& { return ref(g).raised; });
    addFlag(t, name + ".border", [ref](Game& g) -> bool& { return ref(g).border; });
    addText(t, name + ".text", [ref](Game& g) -> std::string& { return ref(g).text; });
    addText(t, name + ".hint", [ref](Game& g) -> std::string& { return ref(g).hint; });
    addQuery(t, name + ".picture",
             [ref](const Game& g) { return pictureText(ref(const_cast<Game&>(g)).picture); });
    addQuery(t, name + ".pointer",
             [ref](const Game& g) { return pictureText(ref(const_cast<Game&>(g)).pointer); });
    addFlag(t, name + ".front", [ref](Game& g) -> bool& { return ref(g).front; });
}

// A control the rules move over the board picture, with its place and size.
void addPlaced(VarTable& t, const std::string& name, std::function<Placed&(Game&)> ref) {
    // A Placed is passed where a Control is expected, so the control's eight entries come first
    // and its place and size are added after them.
    addControl(t, name, [ref](Game& g) -> Control& { return ref(g); });
    addInt(t, name + ".left", [ref](Game& g) -> int& { return ref(g).left; });
    addInt(t, name + ".top", [ref](Game& g) -> int& { return ref(g).top; });
    addInt(t, name + ".width", [ref](Game& g) -> int& { return ref(g).width; });
    addInt(t, name + ".height", [ref](Game& g) -> int& { return ref(g).height; });
}

// Example: for "deck" with N entries the names run "deck[0]" to "deck[N-1]", each followed by the
// control field names.
template <std::size_t N>
void addControls(VarTable& t, const std::string& name, std::array<Control, N> DisplayModel::*arr) {
    for (std::size_t i = 0; i < N; ++i)
        addControl(t, name + "[" + std::to_string(i) + "]",
                   [arr, i](Game& g) -> Control& { return (g.display.*arr)[i]; });
}

// A turn mark: a player's number or -1, drawn anew once written.
void addTurnMark(VarTable& t, const std::string& name, int GameState::*mark) {
    // The setter accepts -1 for no player, or 0 to playerCount-1; anything else is refused before
    // the mark changes.
    add(t, name,
        StateVar{[mark](const Game& g) { return std::to_string(g.*mark); },
                 [mark](Game& g, const std::string& v) {
                     long long n = 0;
                     if (!parseInt(v, n) || n < -1 || n >= playerCount) return false;
                     g.*mark = static_cast<int>(n);
                     drawTurnMarks(g);
                     return true;
                 }});
}

// The raised look of an icon or a face-up card shows a turn mark: raising it gives the mark to its
// player, lowering the marked one takes the mark away.
void markByRaising(VarTable& t, const std::string& row, int GameState::*mark) {
    // Replaces the setters of "row[i].raised", which addControls must have registered already, or
    // t.at throws; the getters still read the control's raised field.
    for (int i = 0; i < playerCount; ++i) {
        StateVar& v = t.at(row + "[" + std::to_string(i) + "].raised");
        v.set = [mark, i](Game& g, const std::string& text) {
            if (text != "0" && text != "1") return false;
            // Example: with turnOwner 2, writing 0 to Image1[1].raised leaves the mark on player
            // 2; only writing 0 to Image1[2].raised clears it.
            if (text == "1")
                g.*mark = i;
            else if (g.*mark == i)
                g.*mark = -1;
            // The redraw gives every icon or card of the row its raised look from the marks, so
            // the one written follows the mark too.
            drawTurnMarks(g);
            return true;
        };
    }
}

template <std::size_t N>
void addPlacedRow(VarTable& t, const std::string& name, std::array<Placed, N> DisplayModel::*arr) {
    for (std::size_t i = 0; i < N; ++i)
        addPlaced(t, name + "[" + std::to_string(i) + "]",
                  [arr, i](Game& g) -> Placed& { return (g.display.*arr)[i]; });
}

} // namespace

// The first word names the picture kind and the numbers after it are its fields, so equal pictures
// always give equal text.
std::string pictureText(const Picture& p) {
    switch (p.kind) {
    case PicKind::None: return "none";
    case PicKind::Icon: return "icon " + std::to_string(p.a) + " " + std::to_string(p.b);
    case PicKind::Vacated: return "vacated";
    case PicKind::DieFace: return "die " + std::to_string(p.a);
    case PicKind::CardFace: return "face " + std::to_string(p.a);
    case PicKind::CardNumber: return "number " + std::to_string(p.a);
    case PicKind::CardBlank: return "blank " + std::to_string(p.a);
    case PicKind::DejaVu: return "dejavu " + std::to_string(p.a);
    case PicKind::Show: return "show " + std::to_string(p.a);
    case PicKind::Intro: return "intro " + std::to_string(p.a);
    case PicKind::Whirl: return "whirl " + std::to_string(p.a);
    case PicKind::Beast: return "beast " + std::to_string(p.a) + " " + std::to_string(p.b);
    case PicKind::Figure: return "figure " + std::to_string(p.a) + " " + std::to_string(p.b);
    case PicKind::Weapon: return "weapon " + std::to_string(p.a);
    }
    // Reached only for a kind value outside the listed cases.
    return "none";
}

// Only "0" and "1" are taken; "true" or "2" are refused.
void addFlag(VarTable& t, const std::string& name, std::function<bool&(Game&)> ref) {
    add(t, name,
        StateVar{[ref](const Game& g) { return std::string(ref(const_cast<Game&>(g)) ? "1" : "0"); },
                 [ref](Game& g, const std::string& v) {
                     if (v != "0" && v != "1") return false;
                     ref(g) = v == "1";
                     return true;
                 }});
}

void addInt(VarTable& t, const std::string& name, std::function<int&(Game&)> ref) {
    addNumber<int>(t, name, ref);
}

void addShort(VarTable& t, const std::string& name, std::function<std::int16_t&(Game&)> ref) {
    addNumber<std::int16_t>(t, name, ref);
}

// Any text is taken, the empty one included.
void addText(VarTable& t, const std::string& name, std::function<std::string&(Game&)> ref) {
    add(t, name,
        StateVar{[ref](const Game& g) { return ref(const_cast<Game&>(g)); },
                 [ref](Game& g, const std::string& v) {
                     ref(g) = v;
                     return true;
                 }});
}

void addQuery(VarTable& t, const std::string& name, std::function<std::string(const Game&)> get) {
    // The empty setter marks a read-only entry: the caller cannot write it.
    add(t, name, StateVar{std::move(get), {}});
}

void addCoreVars(VarTable& t) {
// The field name is stringized, so each entry is named exactly as its Game field.
#define SW_INT(field) addInt(t, #field, [](Game& g) -> int& { return g.field; })
    SW_INT(currentPlayer);
    SW_INT(netNumber);
    SW_INT(entropyOn);
    SW_INT(cardsOn);
    SW_INT(jumpOn);
    SW_INT(hyperOn);
    SW_INT(turnPlayer);
    SW_INT(turnSlot);
    SW_INT(advanceTurn);
    SW_INT(dieNumber);
    SW_INT(rollKept);
    SW_INT(noSkip);
    SW_INT(moveButton);
    SW_INT(indx);
    SW_INT(lastIndx);
    SW_INT(landing);
    SW_INT(n11);
    SW_INT(n34);
    SW_INT(z22);
    SW_INT(z43);
    SW_INT(z50);
    SW_INT(n22);
    SW_INT(n43);
    SW_INT(n50);
    SW_INT(hdSkip10);
    SW_INT(hdSkip16);
    SW_INT(hdSkip29);
    SW_INT(hdSkip35);
    SW_INT(anthropicPlayer);
    SW_INT(advanceCount);
#undef SW_INT
#define SW_FLAG(field) addFlag(t, #field, [](Game& g) -> bool& { return g.field; })
    SW_FLAG(rightPath);
    SW_FLAG(targetShown);
    SW_FLAG(missedDrop);
    SW_FLAG(jumpBackOK);
    SW_FLAG(advanceShown);
#undef SW_FLAG
    // These two codes are stored without a redraw: nothing in the window shows them directly.
    addCode<TurnPhase>(
        t, "turnPhase", [](Game& g) -> TurnPhase& { return g.turnPhase; }, turnPhaseOf);
    addCode<CardAction>(
        t, "cardAction", [](Game& g) -> CardAction& { return g.cardAction; }, cardActionOf);
    // The synergy line and the connection labels show the prompt and the role they are set to.
    addCode<CardPrompt>(
        t, "cardPrompt", [](Game& g) -> CardPrompt& { return g.cardPrompt; }, cardPromptOf,
        [](Game& g) { showCardPrompt(g, g.cardPrompt); });
    // Writing the role updates the connection labels straight away.
    addCode<NetRole>(
        t, "netRole", [](Game& g) -> NetRole& { return g.net.role; }, netRoleOf,
        [](Game& g) { showConnection(g); });
    addCode<RemoteRoll>(
        t, "remoteRollState", [](Game& g) -> RemoteRoll& { return g.remoteRoll; }, remoteRollOf);
    addCode<DejaVu>(
        t, "dejaVuState", [](Game& g) -> DejaVu& { return g.dejaVu; }, dejaVuOf);
    addText(t, "lastUserName", [](Game& g) -> std::string& { return g.lastUserName; });
    addText(t, "rollLog", [](Game& g) -> std::string& { return g.rollLog; });

    for (std::size_t i = 0; i < playerCount; ++i) {
        const std::string p = "players[" + std::to_string(i) + "].";
// decltype takes the field's own type, so each field gets the range check of its width.
#define SW_FIELD(f)                                                                                          \
    addNumber<decltype(Player::f)>(t, p + #f, [i](Game& g) -> decltype(Player::f)& { return g.players[i].f; })
        SW_FIELD(entropy);
        SW_FIELD(cards);
        SW_FIELD(jump);
        SW_FIELD(hyper);
        SW_FIELD(position);
        SW_FIELD(orderPos);
        SW_FIELD(karmicInnergy);
        SW_FIELD(spare20);
        SW_FIELD(spare22);
        SW_FIELD(turnsUsed);
        SW_FIELD(owner);
        SW_FIELD(companion);
        SW_FIELD(journey);
#undef SW_FIELD
        addText(t, p + "name", [i](Game& g) -> std::string& { return g.players[i].name; });
        const std::string idx = "[" + std::to_string(i) + "]";
        addText(t, "userNames" + idx, [i](Game& g) -> std::string& { return g.userNames[i]; });
        addText(t, "iconNames" + idx, [i](Game& g) -> std::string& { return g.iconNames[i]; });
        addInt(t, "journeyState" + idx, [i](Game& g) -> int& { return g.journeyState[i]; });
        addInt(t, "reentryState" + idx, [i](Game& g) -> int& { return g.reentryState[i]; });
        addInt(t, "turnsCount" + idx, [i](Game& g) -> int& { return g.turnsCount[i]; });
        addInt(t, "skipLocked" + idx, [i](Game& g) -> int& { return g.skipLocked[i]; });
        addInt(t, "reverseLocked" + idx, [i](Game& g) -> int& { return g.reverseLocked[i]; });
        const int pi = static_cast<int>(i);
        addQuery(t, "iconSpace(" + std::to_string(i) + ")",
                 [pi](const Game& g) { return std::to_string(iconSpace(g, pi)); });
        addQuery(t, "iconOffBoard(" + std::to_string(i) + ")",
                 [pi](const Game& g) { return std::string(iconOffBoard(g, pi) ? "1" : "0"); });
        addQuery(t, "isLocalPlayer(" + std::to_string(i) + ")",
                 [pi](const Game& g) { return std::string(isLocalPlayer(g, pi) ? "1" : "0"); });
        // Slots are counted from 1: for i = 0 the query is named "playerInSlot(1)".
        addQuery(t, "playerInSlot(" + std::to_string(i + 1) + ")",
                 [pi](const Game& g) { return std::to_string(playerInSlot(g, pi + 1)); });
    }
    addQuery(t, "playersInOrder()", [](const Game& g) { return std::to_string(playersInOrder(g)); });
    addQuery(t, "playersOnBoard()", [](const Game& g) { return std::to_string(playersOnBoard(g)); });
    addQuery(t, "turnIcon()", [](const Game& g) { return std::to_string(turnIcon(g)); });
    addQuery(t, "slotPlayer()", [](const Game& g) { return std::to_string(slotPlayer(g)); });

    // The space controls are registered first so that their visible and raised setters can be
    // replaced below.
    addControls(t, "space", &DisplayModel::space);
    // A space's overlay is in view where its figure is, and raised where the space is: setting the
    // one sets the other.
    for (int s = 0; s < spaceCount; ++s) {
        const std::string name = "space[" + std::to_string(s) + "]";
        // Routed through setInView and setRaised, which also redraw the overlay from the space's
        // figure, so the stored figure and the overlay stay in step.
        t.at(name + ".visible").set = [s](Game& g, const std::string& v) {
            if (v != "0" && v != "1") return false;
            setInView(g, s, v == "1");
            return true;
        };
        t.at(name + ".raised").set = [s](Game& g, const std::string& v) {
            if (v != "0" && v != "1") return false;
            setRaised(g, s, v == "1");
            return true;
        };
    }
    // Image1 and Image5 must be in the table before markByRaising replaces their raised setters.
    addControls(t, "Image1", &DisplayModel::Image1);
    addControls(t, "Image5", &DisplayModel::Image5);
    addTurnMark(t, "turnOwner", &GameState::turnOwner);
    addTurnMark(t, "servedPlayer", &GameState::servedPlayer);
    markByRaising(t, "Image1", &GameState::turnOwner);
    markByRaising(t, "Image5", &GameState::servedPlayer);
    addControls(t, "Image12", &DisplayModel::Image12);
    addControls(t, "Label21", &DisplayModel::Label21);
    addControls(t, "Label22", &DisplayModel::Label22);
    addControls(t, "Label30", &DisplayModel::Label30);
    addControls(t, "deck", &DisplayModel::deck);
    addControls(t, "Picture2", &DisplayModel::Picture2);
    addControls(t, "Picture3", &DisplayModel::Picture3);
    addControls(t, "Picture4", &DisplayModel::Picture4);
    // A power square shown or hidden by name is the power the rules read as on show.
    for (int p = 0; p < playerCount; ++p)
        for (const auto& named :
             {std::pair{"Picture2", PowerSquare::White}, std::pair{"Picture3", PowerSquare::Gray},
              std::pair{"Picture4", PowerSquare::Black}})
            t.at(std::string(named.first) + "[" + std::to_string(p) + "].visible").set =
                [p, square = named.second](Game& g, const std::string& v) {
                    if (v != "0" && v != "1") return false;
                    setPowerShown(g, p, square, v == "1");
                    return true;
                };
    // Labels are registered from Label1 to Label31; Label[0] gets no entry.
    for (std::size_t n = 1; n < 32; ++n)
        addControl(t, "Label" + std::to_string(n), [n](Game& g) -> Control& { return g.display.Label[n]; });
#define SW_CONTROL(c) addControl(t, #c, [](Game& g) -> Control& { return g.display.c; })
    SW_CONTROL(Image2);
    SW_CONTROL(Image3);
    SW_CONTROL(Image4);
    SW_CONTROL(Image6);
    SW_CONTROL(Image9);
    SW_CONTROL(Image13);
    SW_CONTROL(Image17);
    SW_CONTROL(Picture1);
    SW_CONTROL(shuffle);
    SW_CONTROL(Command4);
    SW_CONTROL(Command1);
    SW_CONTROL(nxt);
    SW_CONTROL(Shape1);
    SW_CONTROL(lblConnected);
    SW_CONTROL(lblhosting);
    SW_CONTROL(Image28);
    SW_CONTROL(Frame1);
    SW_CONTROL(Text1);
    SW_CONTROL(Text2);
    SW_CONTROL(Command2);
    SW_CONTROL(Command3);
    SW_CONTROL(caption);
#undef SW_CONTROL
    // The two rows and the two single images also get their place and size.
    addPlacedRow(t, "Image22", &DisplayModel::Image22);
    addPlacedRow(t, "Image23", &DisplayModel::Image23);
    addPlaced(t, "Image26", [](Game& g) -> Placed& { return g.display.Image26; });
    addPlaced(t, "Image30", [](Game& g) -> Placed& { return g.display.Image30; });
}

} // namespace sw
