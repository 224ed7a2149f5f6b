/*
 * Checks a game state for contradictions and lists each as a line of text. inconsistencies runs
 * range checks on the players and turn fields, then the order, card, level, turn, guru, battle and
 * display checks, and collects every fault rather than stopping at the first. stopIfInconsistent
 * prints that list to stderr and aborts. receivedStateFaults applies a narrower set, with short
 * texts that name no player, to a state that came over a connection. Fault texts are built only
 * once a check fails.
 */
#include "core/invariants.h"

#include "cards/card_display.h"
#include "cards/card_invariants.h"
#include "core/game_state.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "core/state_vars.h"
#include "events/battle.h"
#include "events/guru.h"
#include "scoring/levels.h"

#include <cstdio>
#include <cstdlib>

namespace sw {

namespace {

// The name of a player in a fault's text; built only once a fault is found, as every check runs
// after every event of a checked game.
std::string who(std::size_t i) {
    // who(2) gives "players[2]".
    return "players[" + std::to_string(i) + "]";
}

// True when the players in the order hold its slots 1..n one each, and the turn slot is there
// exactly while anybody is in the order: one look at the players, as the check runs after every
// event of a checked game.
bool orderHoldsTogether(const GameState& g, int n) {
    // Bit k is set once some player holds slot k.
    unsigned slots = 0;
    for (const Player& p : g.players) {
        if (p.orderPos < 0 || p.orderPos > n) return false;
        if (p.orderPos == 0) continue;
        // The range check above keeps orderPos within 1..n here.
        const unsigned slot = 1u << p.orderPos;
        if (slots & slot) return false;
        slots |= slot;
    }
    // For n = 3 the mask must be (1 << 4) - 2 = 0b1110: slots 1, 2 and 3 each held once, bit 0
    // clear. The turn slot is 0 exactly when the order is empty.
    return slots == (1u << (n + 1)) - 2 && (g.turnSlot == 0) == (n == 0);
}

} // namespace

// The quick check runs first; only when it fails are the players walked again to describe each
// fault.
void orderInconsistencies(const GameState& g, std::vector<std::string>& faults) {
    const int n = playersInOrder(g);
    if (orderHoldsTogether(g, n)) return;
    auto fault = [&faults](std::string s) { faults.push_back(std::move(s)); };
    // Every slot from 1 to n must be held by someone.
    for (int k = 1; k <= n; ++k)
        if (!slotTaken(g, k))
            fault("order slot " + std::to_string(k) + " of " + std::to_string(n) + " is empty");
    for (std::size_t i = 0; i < g.players.size(); ++i) {
        const Player& p = g.players[i];
        if (p.orderPos < 0 || p.orderPos > n)
            fault(who(i) + ".orderPos " + std::to_string(p.orderPos) + " outside 0.." + std::to_string(n));
        // Each pair is compared once (j below i), so a shared slot is reported on the later
        // player.
        for (std::size_t j = 0; j < i; ++j)
            if (p.orderPos > 0 && g.players[j].orderPos == p.orderPos)
                fault(who(i) + " shares slot " + std::to_string(p.orderPos) + " with players[" +
                      std::to_string(j) + "]");
    }
    if ((g.turnSlot == 0) != (n == 0))
        fault("turnSlot " + std::to_string(g.turnSlot) + " with " + std::to_string(n) + " in the order");
}

namespace {

// What the window shows of the turn's marks, of the card step, of imaginary spacetime and of the
// board's part in a networked game is drawn from the fields the rules read, and agrees with them.
void displayInconsistencies(const GameState& g, std::vector<std::string>& faults) {
    // The card step's word line (Label14) must name exactly the step under way, and with no step
    // it must name none of the three.
    const std::string& line = g.display.Label[lbl::synergyAmount].text;
    bool namesAStep = false;
    for (CardPrompt p : {CardPrompt::Draw, CardPrompt::Discard, CardPrompt::Jump})
        namesAStep = namesAStep || line == promptWord(p);
    // With no prompt, a fault when the line names a step; otherwise a fault when it is not that
    // prompt's word.
    if (g.cardPrompt == CardPrompt::None ? namesAStep : line != promptWord(g.cardPrompt))
        faults.push_back("cardPrompt " + std::to_string(codeOf(g.cardPrompt)) + " with Label14.text \"" +
                         line + "\"");
    const DisplayModel& d = g.display;
    // Only the turn owner's icon and the served player's face card are raised; a mark of -1 leaves
    // all flat.
    for (std::size_t i = 0; i < d.Image1.size(); ++i)
        if (d.Image1[i].raised != (g.turnOwner == static_cast<int>(i)) ||
            d.Image5[i].raised != (g.servedPlayer == static_cast<int>(i)))
            faults.push_back("turnOwner " + std::to_string(g.turnOwner) + " and servedPlayer " +
                             std::to_string(g.servedPlayer) + " with Image1[" + std::to_string(i) +
                             "].raised " + std::to_string(d.Image1[i].raised) + " and Image5[" +
                             std::to_string(i) + "].raised " + std::to_string(d.Image5[i].raised));
    // The notice and Shape1 are both in view exactly while imaginary spacetime holds.
    const bool notice = d.Label[lbl::imaginarySpacetime].visible;
    if (notice != g.level.imaginarySpacetime || d.Shape1.visible != g.level.imaginarySpacetime)
        faults.push_back("imaginarySpacetime " + std::to_string(g.level.imaginarySpacetime) +
                         " with Label24.visible " + std::to_string(notice) + " and Shape1.visible " +
                         std::to_string(d.Shape1.visible));
    // lblhosting shows only in a relay game; lblConnected whenever the role is not Local.
    if (d.lblhosting.visible != inRelayGame(g.net.role) ||
        d.lblConnected.visible != (g.net.role != NetRole::Local))
        faults.push_back("netRole " + std::to_string(codeOf(g.net.role)) + " with lblhosting.visible " +
                         std::to_string(d.lblhosting.visible) + " and lblConnected.visible " +
                         std::to_string(d.lblConnected.visible));
    // The deck card and the discard stack are in view where the rules hold them on show.
    if (d.Image6.visible != g.card.deckCardShown || d.Image13.visible != g.card.discardStackShown)
        faults.push_back("deckCardShown " + std::to_string(g.card.deckCardShown) + " and discardStackShown " +
                         std::to_string(g.card.discardStackShown) + " with Image6.visible " +
                         std::to_string(d.Image6.visible) + " and Image13.visible " +
                         std::to_string(d.Image13.visible));
    // Each hand's face-up card and number-side stack show the cards the rules hold on show there.
    for (std::size_t i = 0; i < d.Image5.size(); ++i) {
        // An empty slot reads "none" in the fault text.
        const auto shown = [](const std::optional<int>& v) {
            return v ? std::to_string(*v) : std::string("none");
        };
        if (d.Image5[i].picture != facePicture(g.card.faceShown[i]) ||
            d.Image12[i].picture != stackPicture(g.card.numberShown[i]))
            faults.push_back("faceShown[" + std::to_string(i) + "] " + shown(g.card.faceShown[i]) +
                             " and numberShown " + shown(g.card.numberShown[i]) + " with Image5[" +
                             std::to_string(i) + "].picture " + pictureText(d.Image5[i].picture) +
                             " and Image12 " + pictureText(d.Image12[i].picture));
    }
    // Each CARD POINTS caption reads as the points the rules hold it shows.
    for (std::size_t i = 0; i < d.Label22.size(); ++i)
        if (pointsInCaption(d.Label22[i].text) != g.card.pointsShown[i])
            faults.push_back("pointsShown[" + std::to_string(i) + "] " +
                             std::to_string(g.card.pointsShown[i]) + " with Label22[" + std::to_string(i) +
                             "].text \"" + d.Label22[i].text + "\"");
    // Each power square is in view where the rules hold it on show.
    for (std::size_t i = 0; i < g.powerShown.size(); ++i) {
        // The three flags of player i's power squares, for Picture2, Picture3 and Picture4 in that
        // order.
        const auto& on = g.powerShown[i];
        if (d.Picture2[i].visible != on[0] || d.Picture3[i].visible != on[1] ||
            d.Picture4[i].visible != on[2])
            faults.push_back("powerShown[" + std::to_string(i) + "] " + std::to_string(on[0]) +
                             std::to_string(on[1]) + std::to_string(on[2]) + " with Picture2/3/4[" +
                             std::to_string(i) + "].visible " + std::to_string(d.Picture2[i].visible) +
                             std::to_string(d.Picture3[i].visible) + std::to_string(d.Picture4[i].visible));
    }
    // Each space's overlay shows the figure the space holds, in view where the figure is, raised
    // where the space is.
    for (std::size_t s = 0; s < d.space.size(); ++s) {
        // The overlay must match the space's figure in picture, visibility and raise together.
        const SpaceFigure& f = g.figures[s];
        if (d.space[s].picture != f.figure || d.space[s].visible != f.inView || d.space[s].raised != f.raised)
            faults.push_back(
                "figures[" + std::to_string(s) + "] " + pictureText(f.figure) +
                (f.inView ? " in view" : " out of view") + (f.raised ? " raised" : " flat") + " with space[" +
                std::to_string(s) + "].picture " + pictureText(d.space[s].picture) + " and .visible " +
                std::to_string(d.space[s].visible) + " and .raised " + std::to_string(d.space[s].raised));
    }
}

} // namespace

// Every check runs and adds to one list, so a single call reports all faults at once.
std::vector<std::string> inconsistencies(const GameState& g) {
    std::vector<std::string> faults;
    auto fault = [&faults](std::string s) { faults.push_back(std::move(s)); };
    orderInconsistencies(g, faults);
    for (std::size_t i = 0; i < g.players.size(); ++i) {
        const Player& p = g.players[i];
        // -1 is allowed besides the spaces 0..56.
        if (p.position < -1 || p.position > 56)
            fault(who(i) + ".position " + std::to_string(p.position) + " off the board");
        // Each mode flag must be exactly 0 or 1.
        if (p.entropy < 0 || p.entropy > 1 || p.cards < 0 || p.cards > 1 || p.jump < 0 || p.jump > 1 ||
            p.hyper < 0 || p.hyper > 1)
            fault(who(i) + " has a mode flag that is not 0 or 1");
    }
    if (g.turnSlot < 0 || g.turnSlot > playerCount)
        fault("turnSlot " + std::to_string(g.turnSlot) + " out of range");
    if (!validPlayer(g.currentPlayer))
        fault("currentPlayer " + std::to_string(g.currentPlayer) + " out of range");
    if (!validPlayer(g.turnPlayer)) fault("turnPlayer " + std::to_string(g.turnPlayer) + " out of range");
    if (g.anthropicPlayer < -1 || g.anthropicPlayer >= playerCount) fault("anthropicPlayer out of range");
    // -1 means nobody is marked, as markTurnSlotPlayer sets it when the turn slot holds no valid
    // player.
    for (const int marked : {g.turnOwner, g.servedPlayer})
        if (marked < -1 || marked >= playerCount)
            fault("turn mark " + std::to_string(marked) + " out of range");
    addCardInconsistencies(g, faults);
    levelInconsistencies(g, faults);
    turnInconsistencies(g, faults);
    guruInconsistencies(g, faults);
    battleInconsistencies(g, faults);
    displayInconsistencies(g, faults);
    return faults;
}

// Ends the process when any fault is found, after listing them all; nothing happens on an empty
// list.
void stopIfInconsistent(const GameState& g) {
    const auto faults = inconsistencies(g);
    if (faults.empty()) return;
    std::fputs("starweft: the game is inconsistent after the event just handled:\n", stderr);
    for (const auto& f : faults) std::fprintf(stderr, "  %s\n", f.c_str());
    std::abort();
}

// Only bounds and codes are checked here: values that would fall outside the board, the order, the
// players or the card steps.
std::vector<std::string> receivedStateFaults(const GameState& g) {
    std::vector<std::string> faults;
    for (const Player& p : g.players) {
        if (p.position < -1 || p.position > lastSpace || p.orderPos < 0 || p.orderPos > playerCount)
            faults.push_back("a player off the board or the order");
        for (int flag : {p.entropy, p.cards, p.jump, p.hyper})
            if (flag != 0 && flag != 1) faults.push_back("a mode flag that is not 0 or 1");
    }
    if (!validPlayer(g.currentPlayer) || !validPlayer(g.turnPlayer)) faults.push_back("no such player");
    if (g.turnSlot < 0 || g.turnSlot > playerCount) faults.push_back("no such turn slot");
    if (g.anthropicPlayer < -1 || g.anthropicPlayer >= playerCount)
        faults.push_back("no such anthropic player");
    // The die number is bounded by its magnitude, so a negative value down to -lastSpace passes.
    if (std::abs(g.dieNumber) > lastSpace || g.n11 < 0 || g.n11 > lastSpace || g.n34 < 0 || g.n34 > lastSpace)
        faults.push_back("a number beyond the board");
    // A card step code must convert back to a known step.
    if (!cardActionOf(codeOf(g.cardAction))) faults.push_back("no such card step");
    // The wait, card and level checks apply; the display, guru, battle and turn checks do not.
    waitInconsistencies(g, faults);
    addCardInconsistencies(g, faults);
    levelInconsistencies(g, faults);
    return faults;
}

} // namespace sw
