#pragma once
#include <optional>

namespace sw {

// The card step under way. The network messages, the full state and the scenarios carry it as its
// number (0..3).
enum class CardAction {
    None = 0,
    Jump = 1,           // a card jump: the icon moves by the card's number
    DrawAsked = 2,      // the landing asks for a card from the deck
    DiscardOffered = 3, // the landing offers the discard pile's card
};

constexpr int codeOf(CardAction a) {
    return static_cast<int>(a);
}

// The card step a number names; nothing for a number that names none.
constexpr std::optional<CardAction> cardActionOf(long long n) {
    if (n < 0 || n > 3) return std::nullopt;
    return static_cast<CardAction>(n);
}

// The card step the synergy line asks for; the line shows its word. Neither the saved game nor the
// network messages carry it: an opened game shows the karmic synergy there, and a state taken from
// another computer leaves the line as this board had it.
enum class CardPrompt {
    None = 0,    // the line shows no step (it may show the karmic synergy or a skip count)
    Draw = 1,    // "DRAW": a card must be drawn from the deck
    Discard = 2, // "DISCARD": the landing offers the discard pile's card
    Jump = 3,    // "JUMP": a card jump is under way
};

constexpr int codeOf(CardPrompt p) {
    return static_cast<int>(p);
}

// The prompt a number names; nothing for a number that names none.
constexpr std::optional<CardPrompt> cardPromptOf(long long n) {
    if (n < 0 || n > 3) return std::nullopt;
    return static_cast<CardPrompt>(n);
}

// The word the line shows for a prompt.
constexpr const char* promptWord(CardPrompt p) {
    switch (p) {
    case CardPrompt::None: return "";
    case CardPrompt::Draw: return "DRAW";
    case CardPrompt::Discard: return "DISCARD";
    case CardPrompt::Jump: return "JUMP";
    }
    return "";
}

// How far the turn's card play has got. The numbers are the ones the saved game, the network
// messages and the scenarios carry.
enum class TurnPhase {
    DeckCut = 0,          // the deck was cut and the card shown must be drawn: the die, the board
                          // and the deck take no click until then
    HandStepped = 1,      // a hand was stepped through
    CardStepOpen = 2,     // the turn's card step (a draw or a discard) may still be made
    CardStepDone = 3,     // the turn's card step is done: no other until the turn passes
    OwnFaceKept = 4,      // the player dropped its own face card back on itself
    WormHoleJumpPath = 8, // a card jump from the worm hole took its arrow path
    CardJumpDropped = 9,  // a card jump was dropped on its target
};

constexpr int codeOf(TurnPhase p) {
    return static_cast<int>(p);
}

// The phase a number names; nothing for a number that names none.
constexpr std::optional<TurnPhase> turnPhaseOf(long long n) {
    switch (n) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9: return static_cast<TurnPhase>(n);
    default: return std::nullopt;
    }
}

// Another computer's roll as this board replays it: none yet, or shown here (a second one then
// skips the turn). The scenarios carry it as 0 or 2.
enum class RemoteRoll { None = 0, Shown = 2 };

constexpr int codeOf(RemoteRoll r) {
    return static_cast<int>(r);
}

// The replayed roll a number names; nothing for a number that names none.
constexpr std::optional<RemoteRoll> remoteRollOf(long long n) {
    if (n == 0) return RemoteRoll::None;
    if (n == 2) return RemoteRoll::Shown;
    return std::nullopt;
}

// The deja vu of this turn: none used yet, one more roll granted, or used by a player (who may
// then press its icon again without losing it).
struct DejaVu {
    enum class Kind { None, ExtraRoll, Used };
    Kind kind = Kind::None;
    int player = 0; // the player who used it, for Used; 0 otherwise

    static constexpr DejaVu none() { return {}; }
    static constexpr DejaVu extraRoll() { return {Kind::ExtraRoll, 0}; }
    static constexpr DejaVu by(int p) { return {Kind::Used, p}; }
    constexpr bool isNone() const { return kind == Kind::None; }
    constexpr bool isUsedBy(int p) const { return kind == Kind::Used && player == p; }
    friend constexpr bool operator==(const DejaVu&, const DejaVu&) = default;
};

// Outside the rules the deja vu is one number: 5 none, 4 one more roll granted, else the player
// (0..3) who used it.
constexpr int codeOf(const DejaVu& d) {
    switch (d.kind) {
    case DejaVu::Kind::None: return 5;
    case DejaVu::Kind::ExtraRoll: return 4;
    case DejaVu::Kind::Used: return d.player;
    }
    return 5;
}

// The deja vu a number names; nothing for a number that names none.
constexpr std::optional<DejaVu> dejaVuOf(long long n) {
    if (n == 5) return DejaVu::none();
    if (n == 4) return DejaVu::extraRoll();
    if (n >= 0 && n < 4) return DejaVu::by(static_cast<int>(n));
    return std::nullopt;
}

} // namespace sw
