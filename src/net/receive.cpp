#include "net/receive.h"

#include "cards/card_display.h"
#include "cards/card_input.h"
#include "cards/card_step.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "core/state_vars.h"
#include "core/texts.h"
#include "events/battle.h"
#include "movement/die.h"
#include "movement/moving.h"
#include "movement/walk.h"
#include "net/fields.h"
#include "net/hello.h"
#include "net/hosting.h"
#include "net/outbox.h"
#include "net/relay.h"
#include "net/snapshot.h"

#include <optional>

namespace sw {

std::vector<std::string> splitMessage(const std::string& text) {
    return splitFields(text, '/');
}

int gameNumberOf(int n) {
    return (n - n % 5 + 5) / 5;
}

int gameBase(int n) {
    return n - n % 5;
}

namespace {

constexpr int cardPlaces = 40;

// A field that is missing or out of its range leaves the value it would set as it was.
template <typename T> void store(T& into, std::optional<int> v) {
    if (v) into = static_cast<T>(*v);
}

// A named code from its number; a number that names none leaves it as it was.
template <typename T> void storeCode(T& into, std::optional<int> v, std::optional<T> (*of)(long long)) {
    if (!v) return;
    if (const std::optional<T> code = of(*v)) into = *code;
}

constexpr int anyInt = 2147483647;

// The fields every drop message shares after its source: the button, the current player (whose
// record then names the sender as its owner) and the card step.
bool storeDropper(Game& g, const std::vector<std::string>& m) {
    const auto player = numberField(m, 5, 0, playerCount - 1);
    if (!player) return false;
    store(g.moveButton, numberField(m, 4, -anyInt, anyInt));
    g.currentPlayer = *player;
    store(g.players[static_cast<std::size_t>(*player)].owner, numberField(m, 6, -32768, 32767));
    storeCode(g.cardAction, numberField(m, 7, 0, 3), cardActionOf);
    return true;
}

// A card drop's source: a card display and the row it belongs to.
std::optional<DragSource> cardSource(const std::vector<std::string>& m) {
    DragSource::Kind kind{};
    const auto index = numberField(m, 2, 0, playerCount - 1);
    if (m.size() < 4 || !index || !parseSourceName(m[3], kind) || kind == DragSource::Icon ||
        kind == DragSource::Space)
        return std::nullopt;
    return DragSource{kind, *index};
}

void move(Game& g, const std::vector<std::string>& m) {
    DragSource::Kind kind{};
    const auto target = numberField(m, 1, 0, lastSpace);
    if (!target || m.size() < 4 || !parseSourceName(m[3], kind) ||
        (kind != DragSource::Icon && kind != DragSource::Space))
        return;
    const auto source = numberField(m, 2, 0, kind == DragSource::Icon ? playerCount - 1 : lastSpace);
    if (!source || !storeDropper(g, m)) return;
    // The number the move went: a card jump carries its own (a jump back from 41 to 2 is no move
    // past 43); across the end of the ring it is worked out from the two spaces.
    const int t = *target, s = *source;
    const auto jump = numberField(m, 8, -lastSpace, lastSpace);
    if (g.cardAction == CardAction::Jump && jump)
        g.dieNumber = *jump;
    else if (t > 43 && s > 33 && s < 44)
        g.dieNumber = t - s;
    else if (t < 7 && s > 33 && s < 44 && t + 43 - s >= 1 && t + 43 - s <= 6)
        g.dieNumber = t + 43 - s; // a move of one to six past 43 (40 to 2 is a five)
    // The press belongs to the space the dragged piece stood on. An icon dragged from the players'
    // area stands on no space, and its drop alone enters it: taking its number for a space would
    // press the Big Bang (icon 0) or another space and pass the turn on this board only.
    if (kind == DragSource::Space) {
        // Its computer sends its state once the icon has arrived there and any battle and
        // question after it are over, or once the press has passed the turn.
        g.net.moverWordDue = true;
        g.net.wordDueFrom = g.players[static_cast<std::size_t>(g.currentPlayer)].owner;
        // A press that passed the turn there was announced without a drop: replayed, the drop
        // would move the next player by a number of nothing.
        if (replayPress(g, s, g.moveButton)) return;
    } else if (!iconOffBoard(g, s)) {
        replayPress(g, iconSpace(g, s), g.moveButton);
    }
    replayDrop(g, t, s, m[3]);
}

void roll(Game& g, const std::vector<std::string>& m) {
    store(g.dieNumber, numberField(m, 1, -lastSpace, lastSpace));
    store(g.advanceTurn, numberField(m, 2, -anyInt, anyInt));
    storeCode(g.turnPhase, numberField(m, 3, -anyInt, anyInt), turnPhaseOf);
    store(g.noSkip, numberField(m, 4, -anyInt, anyInt));
    store(g.event.angelState, numberField(m, 5, -anyInt, anyInt));
    if (playersInOrder(g) == 0) {
        // The cast for the order of play: every computer lists who threw what.
        if (const auto sender = numberField(m, 6, -anyInt, anyInt)) {
            g.rollLog += "*PLAYER" + std::to_string(*sender) + " ROLLED " + std::to_string(g.dieNumber);
            g.display.Image2.hint = g.rollLog;
        }
    }
    // A roll in the game says whether it was a click again on a die that showed its number.
    if (const auto again = numberField(m, 7, 0, 1); again && playersInOrder(g) > 0)
        g.remoteRoll = *again ? RemoteRoll::Shown : RemoteRoll::None;
    if (g.event.angelState == 0) {
        replayRoll(g);
    } else {
        // A step of the fallen angel's die: its number is the roll the next press takes, as on the
        // board where it was clicked, not what a missed drop kept before it.
        g.missedDrop = false;
        g.rollKept = g.dieNumber;
        if (g.event.angelState == 1) g.event.angelState = 0;
    }
}

void roster(Game& g, const std::vector<std::string>& m) {
    const auto joined = numberField(m, 1, 1, 19);
    if (g.netNumber <= 0) {
        if (!joined || *joined % 5 == 0) return; // not a connection number the relay gives
        g.netNumber = *joined;
        g.display.lblConnected.text = "PLAYER" + std::to_string(g.netNumber % 5) + " CONNECTED";
    }
    if (inRelayGame(g.net.role) && g.netNumber < 1) return;
    g.display.lblhosting.text = "GAME" + std::to_string(gameNumberOf(g.netNumber));
    takeSeat(g);
    const auto before = g.net.slotConnected;
    for (std::size_t k = 2; k < m.size() && k - 1 < g.net.slotConnected.size(); ++k)
        if (const auto flag = numberField(m, k, -anyInt, anyInt))
            g.net.slotConnected[k - 1] = *flag == 1 ? -1 : 0;
    g.io.relay.rebuildClientList(g.net.slotConnected);
    if (joined && *joined != g.netNumber && gameNumberOf(*joined) == gameNumberOf(g.netNumber)) {
        const auto k = static_cast<std::size_t>(*joined);
        if (before[k] == -1 && g.net.slotConnected[k] == 0) noticeLeaver(g, *joined);
    }
}

void dish(Game& g, const std::vector<std::string>& m) {
    const auto button = numberField(m, 1, 0, 1);
    std::array<std::optional<int>, 4> shown{};
    for (std::size_t p = 0; p < 4; ++p) shown[p] = numberField(m, 2 + p, 0, cardPlaces);
    const auto deck = numberField(m, 6, 0, cardPlaces), cut = numberField(m, 7, -1, cardPlaces),
               discard = numberField(m, 8, 0, cardPlaces);
    if (!button) return;
    for (std::size_t p = 0; p < 4; ++p) store(g.card.shownPos[p], shown[p]);
    store(g.card.deckPos, deck);
    store(g.card.lastCutPos, cut);
    store(g.card.discardPos, discard);
    g.card.lookupMiss = 0;
    replayDeckButton(g, *button);
}

} // namespace

namespace {

// An icon walks, or a show or the companion's battle runs here: the board does not yet show what
// the rules read (a show leaves the icons' places as they were, a fighting figure hides the icon it
// stands for), so what arrives waits. Only the fighting computer's full state is taken during a
// battle another computer fights: it ends the battle here too. The computer that fights takes
// nothing before its battle is over, and then says so.
bool mustWait(const Game& g, const std::string& text) {
    if (iconWalks(g) || g.event.showRuns || battleFoughtHere(g)) return true;
    return g.event.battleRuns && text.rfind("20/", 0) != 0;
}

// A step repeated from another computer that ends the turn is followed by that computer's state,
// sent once the battle or the guru's question after the turn is over there: until then this board
// waits for that word, from the computer that made the step (or from whichever computer, where the
// step does not name its own). The wait begins before the step, so that the question at the change
// of turn here waits for it too; a step that leaves the turn where it was leaves the wait as it was,
// unless it ended in a battle that another computer fights.
template <typename Step> void waitIfTurnEnds(Game& g, std::optional<int> stepper, Step step) {
    const bool due = g.net.moverWordDue;
    const int from = g.net.wordDueFrom;
    g.net.moverWordDue = true;
    g.net.wordDueFrom = 0;
    const bool ended = step();
    if (g.net.wordDueFrom > 0) return; // the battle's computer says the word
    if (ended) {
        // Another computer's state (a third one's word on its own turn, say) does not end it.
        g.net.wordDueFrom = stepper.value_or(0);
        return;
    }
    g.net.moverWordDue = due;
    g.net.wordDueFrom = from;
}

void apply(Game& g, const std::string& text) {
    g.net.lastMessage = splitMessage(text);
    const std::vector<std::string> m = g.net.lastMessage; // boxes below may let another message in
    const auto parsed = numberField(m, 0);
    if (!parsed) return; // the relay's refusal, or anything else that is not a message
    const long long code = *parsed;
    if (isGameAction(code)) ++g.net.actionsSeen;
    switch (code) {
    case msg::MOVE: move(g, m); break;
    case msg::SELECT: {
        const auto icon = numberField(m, 1, 0, playerCount - 1);
        if (!icon) break;
        g.currentPlayer = *icon;
        store(g.players[static_cast<std::size_t>(*icon)].owner, numberField(m, 2, -32768, 32767));
        break;
    }
    case msg::ROLL: roll(g, m); break;
    case msg::ROSTER: roster(g, m); break;
    case msg::CANCEL:
        // "4/0/" is the deck card put away, which checks no chances; a plain "4/" checks them. A
        // third field says whether the step ended the turn on the declining board; without it the
        // step ends the turn here when one was under way. A fourth names the declining computer.
        waitIfTurnEnds(g, numberField(m, 3, 1, 19), [&] {
            const auto ends = numberField(m, 2, 0, 1);
            return cancelCardStep(g, numberField(m, 1, 0, 1).value_or(1) == 1,
                                  ends ? std::optional<bool>(*ends == 1) : std::nullopt);
        });
        break;
    case msg::FACEUP:
    case msg::NUMBERSIDE:
    case msg::DISCARDDROP: {
        const auto target = numberField(m, 1, 0, playerCount - 1);
        const auto source = cardSource(m);
        if (!target || !source || !storeDropper(g, m)) break;
        if (code != msg::NUMBERSIDE) storeCode(g.turnPhase, numberField(m, 8, -anyInt, anyInt), turnPhaseOf);
        store(g.advanceTurn, numberField(m, 9, 0, 1));
        store(g.indx, numberField(m, 10, 0, lastSpace));
        replayCardPress(g, *source);
        // Every card drop is followed by its computer's state.
        const int slot = g.turnSlot, player = g.turnPlayer, taken = g.level.turnsTaken;
        waitIfTurnEnds(g, numberField(m, 6, 1, 19), [&] {
            if (code == msg::FACEUP)
                faceCardDropped(g, *target, *source, DropOrigin::Remote);
            else if (code == msg::NUMBERSIDE)
                numberStackDropped(g, *target, *source, DropOrigin::Remote);
            else
                discardStackDropped(g, *source, DropOrigin::Remote);
            return g.turnSlot != slot || g.turnPlayer != player || g.level.turnsTaken != taken;
        });
        break;
    }
    case msg::BROADCAST:
    case msg::PRIVATE: receiveChat(g, static_cast<int>(code), m); break;
    case msg::DISH: dish(g, m); break;
    case msg::FULLSTATE:
    case msg::UPDATE:
        if (const auto from = stateSenderOf(m);
            !g.net.moverWordDue || g.net.wordDueFrom <= 0 || !from || *from == g.net.wordDueFrom) {
            g.net.moverWordDue = turnGoesOn(m);
            g.net.wordDueFrom = g.net.moverWordDue ? from.value_or(0) : 0;
        }
        if (code == msg::FULLSTATE)
            receiveFullState(g, m);
        else
            receiveUpdate(g, m);
        break;
    case msg::HELLO: receiveHello(g, m); break;
    case msg::SEAT: receiveSeat(g, m); break;
    case msg::REJOIN: receiveRejoin(g, m); break;
    case msg::GAMEFOR: receiveGameFor(g, m); break;
    default: break; // CHANGEGAME is the relay's; other codes mean nothing here
    }
}

// Takes what waited, in order, while nothing holds it back; past the limit a show no longer does.
void takeHeld(Game& g, bool pastLimit) {
    // A message taken here may end with an event of its own: it never takes the next one itself.
    if (g.net.takingHeld) return;
    g.net.takingHeld = true;
    bool took = false;
    while (!g.net.held.empty() && !(pastLimit ? iconWalks(g) : mustWait(g, g.net.held.front()))) {
        const std::string text = std::move(g.net.held.front());
        g.net.held.pop_front();
        apply(g, text);
        took = true;
    }
    g.net.takingHeld = false;
    if (took) g.changed();
}

} // namespace

void receiveMessage(Game& g, const std::string& text) {
    // The icon that walks here is the one the move announced: what the other computer did after the
    // move (its full state, the next player's roll) waits until it has arrived, and so does what
    // comes while a show or a battle runs here.
    if (mustWait(g, text) || !g.net.held.empty()) {
        g.net.held.push_back(text);
        // More than a walk ever brings: the icon arrives at once and what waited is taken, so that
        // nothing is lost and the waiting room stays small.
        const bool pastLimit = g.net.held.size() > NetState::heldLimit;
        if (pastLimit) finishWalks(g);
        takeHeld(g, pastLimit);
        return;
    }
    apply(g, text);
    g.changed();
}

void takeHeldMessages(Game& g) {
    sendDueState(g);
    // The word owed on a turn leaves once the battle (if one is fought here) is over.
    if (g.net.turnWordOwed && g.connected() && !iconWalks(g) && !battleFoughtHere(g) && !g.event.showRuns)
        broadcastState(g);
    // Asked after every event: most often nothing waits.
    if (!g.net.held.empty()) takeHeld(g, false);
}

void letWalkArrive(Game& g) {
    if (!g.connected() || !iconWalks(g)) return;
    finishWalks(g);
    takeHeldMessages(g);
}

bool mayAct(Game& g) {
    letWalkArrive(g);
    if (!g.connected() || !g.net.moverWordDue) return true;
    label(g, lbl::prompt).text = text::wait;
    g.changed();
    return false;
}

} // namespace sw
