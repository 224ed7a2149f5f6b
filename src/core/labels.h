#pragma once
#include "core/game_state.h"
#include "core/queries.h"

#include <charconv>
#include <cstring>
#include <string>
#include <utility>

namespace sw {

// The status-area labels by their role; the numbers are the board window's LabelN.
namespace lbl {
constexpr int dragToBigBang = 1;
constexpr int playerCount = 2;
constexpr int physicsNotes = 3;
constexpr int prompt = 4;
constexpr int beforeRoll = 5;
constexpr int clickDie = 6;
constexpr int turnIconHint = 7;
constexpr int message = 8;
constexpr int anthropicNumber = 9;
constexpr int iconsOnBoard = 10;
constexpr int cardsMode = 11;
constexpr int turns = 12;
constexpr int level = 13;
constexpr int synergyAmount = 14; // also the card-step line: see showCardPrompt
constexpr int synergyCaption = 15;
constexpr int blackHole11 = 16;
constexpr int wait22 = 17;
constexpr int wait43 = 18;
constexpr int blackHole34 = 19;
constexpr int wait50 = 20;
constexpr int hyper = 23;
constexpr int imaginarySpacetime = 24; // the message of a universe that ended
constexpr int standing = 25;
constexpr int iconName = 26;
constexpr int innergy = 27;
constexpr int castOutDemons = 28;
constexpr int battle = 29;
constexpr int goal = 31; // the goal of the game, or the show's and the battle's own line
} // namespace lbl

// A number written over a text in place, without a text of its own on the way: its digits are
// copied straight over the text's own room.
inline void writeNumber(std::string& into, long long n) {
    char digits[24];
    const auto length =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    into.resize(length);
    // A few characters: copied one by one, where a call to copy them would cost more than the copy.
    for (std::size_t k = 0; k < length; ++k) into[k] = digits[k];
}

inline Control& label(GameState& g, int n) {
    return g.display.Label.at(static_cast<std::size_t>(n));
}

// The synergy line asks for a card step (or for none, and is empty); the rules read the prompt,
// the line shows its word.
inline void showCardPrompt(GameState& g, CardPrompt p) {
    g.cardPrompt = p;
    label(g, lbl::synergyAmount).text = promptWord(p);
}

// The synergy line shows something other than a card step: the karmic synergy, a skip count.
inline void showSynergyLine(GameState& g, std::string text) {
    g.cardPrompt = CardPrompt::None;
    label(g, lbl::synergyAmount).text = std::move(text);
}

// The status line with the number of players in the order of play.
inline void showPlayerCount(GameState& g) {
    label(g, lbl::playerCount).text = std::to_string(playersInOrder(g)) + " PLAYERS";
}

// The connection labels show the board's part in a networked game: the game label while it hosts
// or holds a seat, the connection label once it has asked for a connection or hosts.
inline void showConnection(GameState& g) {
    g.display.lblhosting.visible = inRelayGame(g.net.role);
    g.display.lblConnected.visible = g.net.role != NetRole::Local;
}

} // namespace sw
