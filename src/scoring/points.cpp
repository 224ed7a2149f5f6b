/*
 * Computes the game's points. The level points come from the distance between 84 turns per
 * participant and the turns taken, scaled by the level. The karmic synergy is the fixed
 * journeyPoints plus those level points, and each player's karmic innergy comes from its position,
 * journey and bank. Sums are worked in long long and passed through clampPoints, so they saturate
 * at the int32 range instead of wrapping. refreshPointValues writes the values and refreshPoints
 * draws them; in imaginary spacetime neither changes the points.
 */
#include "scoring/points.h"

#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "scoring/allowances.h"
#include "scoring/levels.h"

#include <cstdlib>
#include <limits>

namespace sw {

namespace {

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    // Rounds toward minus infinity where / truncates: -7 / 2 gives -3, corrected to -4.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// |84 x N - T| x L x factor / (1 + S / L), exact: the divisor is (L + S) / L.
std::int32_t pointsWithFactor(const GameState& g, long long factor) {
    const long long level = shownLevel(g);
    const long long saves = g.level.savesCount;
    // A zero or negative divisor gives no points.
    if (level < 1 || level + saves <= 0) return 0; // no level to count points at
    const long long units = std::llabs(84LL * participants(g) - g.level.turnsTaken);
    // Example: one participant, 10 turns taken, level 6 and no saves give 74 x 6 x 1 x 6 / 6 =
    // 444; with 3 saves it is 74 x 36 / 9 = 296.
    return clampPoints(floorDiv(units * level * factor * level, level + saves));
}

} // namespace

std::int32_t clampPoints(long long v) {
    constexpr long long lo = std::numeric_limits<std::int32_t>::min();
    constexpr long long hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v < lo ? lo : v > hi ? hi : v);
}

std::int32_t levelPoints(const GameState& g) {
    // Each human journey completed adds one to the factor, so two humans in triple the base
    // points.
    return pointsWithFactor(g, 1LL + g.level.humansIn);
}

std::int32_t basePoints(const GameState& g) {
    return pointsWithFactor(g, 1);
}

int averageTurnsUsed(const GameState& g) {
    const int n = playersInOrder(g);
    if (n == 0) return 0;
    long long sum = 0;
    // Sums turnsUsed over every player in g.players but divides by those in the order of play,
    // rounding down.
    for (const auto& p : g.players) sum += p.turnsUsed;
    return static_cast<int>(floorDiv(sum, n));
}

std::int32_t synergyNow(const GameState& g, int p) {
    // Without a valid player, or in imaginary spacetime, the stored synergy is returned unchanged.
    if (!validPlayer(p) || inImaginarySpacetime(g)) return g.level.karmicSynergy;
    return clampPoints(static_cast<long long>(g.level.journeyPoints) + levelPoints(g));
}

bool refreshPointValues(GameState& g, int p) {
    if (!validPlayer(p) || inImaginarySpacetime(g)) return false;
    LevelState& l = g.level;
    const auto pi = static_cast<std::size_t>(p);
    Player& player = g.players[pi];
    // The synergy is stored even when the innergy is left as it is below.
    l.karmicSynergy = synergyNow(g, p);
    const long long base = basePoints(g);
    // There is no innergy when the base points or the player's turns are zero or negative, and
    // refreshPoints then draws nothing.
    if (base * player.turnsUsed < 1) return false;
    // Innergy grows with the way travelled per average turn; with less than one counted turn per
    // player there is no average to share by and the innergy stays as it is.
    const int average = averageTurnsUsed(g);
    // Only positions 0 and 4 to 43 count, and elsewhere the call still reports success; with base
    // 444, position 10, journey 1, multiplier 1 and average 5 the share is 888, so the innergy is
    // 1332 plus the bank.
    const bool counted = player.position == 0 || (player.position >= 4 && player.position <= 43);
    if (counted && average > 0) {
        const long long share = floorDiv(
            base * player.position * player.journey * static_cast<long long>(l.guruMultiplier), average);
        player.karmicInnergy = clampPoints(share + base + l.omsBank[pi]);
    }
    return true;
}

void refreshPoints(GameState& g, int p) {
    if (!refreshPointValues(g, p)) return;
    const LevelState& l = g.level;
    const Player& player = g.players[static_cast<std::size_t>(p)];
    g.display.Label[lbl::synergyCaption].text = "KARMIC SYNERGY";
    showSynergyLine(g, std::to_string(l.karmicSynergy) + " OMS");
    g.display.Label[lbl::innergy].text =
        player.name + "'S\nKARMIC INNERGY\n" + std::to_string(player.karmicInnergy) + " OMS";
}

void bankInnergy(GameState& g) {
    const int m = faceUpPlayer(g);
    if (!validPlayer(m)) return;
    const auto mi = static_cast<std::size_t>(m);
    // Replaces the bank slot with the current innergy rather than adding to it.
    g.level.omsBank[mi] = g.players[mi].karmicInnergy;
}

void avatarMiracle(Game& g) {
    LevelState& l = g.level;
    const int r = randomInt(g.io.random, 1, 6);
    const long long left = static_cast<long long>(l.cardAllowance) - l.cardsDrawn;
    // With no cards left to draw, nothing changes.
    if (left == 0) return;
    // The multiplier is at least 2: a roll of 3 with 4 cards drawn of 10 allowed gives 12 / 6 = 2,
    // so m is 4.
    const long long m = std::llabs(floorDiv(r * static_cast<long long>(l.cardsDrawn), left)) + 2;
    l.journeyPoints = clampPoints(l.journeyPoints * m);
    if (!validPlayer(g.currentPlayer)) return;
    auto& bank = l.omsBank[static_cast<std::size_t>(g.currentPlayer)];
    bank = clampPoints(bank + basePoints(g) * m);
}

// Takes the face-up player's bank back out of journeyPoints, then redraws the points for the
// current player.
void forfeitBank(GameState& g) {
    const int m = faceUpPlayer(g);
    if (validPlayer(m))
        g.level.journeyPoints = clampPoints(static_cast<long long>(g.level.journeyPoints) -
                                            g.level.omsBank[static_cast<std::size_t>(m)]);
    refreshPoints(g, g.currentPlayer);
}

int realmBalance(const GameState& g) {
    // From this synergy on the balance is always 0.
    if (g.level.karmicSynergy >= 1000000000) return 0;
    int sum = 0;
    for (const auto& p : g.players) sum += p.hyper + p.cards;
    // enterPlay and endJourney act on a zero balance only.
    return sum % 4;
}

bool infiniteCosmicDue(const GameState& g) {
    const int m = faceUpPlayer(g);
    const int state = validPlayer(m) ? g.journeyState[static_cast<std::size_t>(m)] : 0;
    // Due in hyper once more than two icons are in, unless the face-up player's state is 2 or
    // more.
    return g.hyperOn > 0 && state < 2 && g.level.iconsIn > 2;
}

void showPointsHelp(Game& g) {
    g.io.dialogs.message(
        "POINTS",
        "*Players are given beginning points for each level of play.\n"
        " The level points are equal (288 minus the number of turns) times\n"
        "(the level and number of icons in) divided by (the number of times a game has been saved).\n"
        " These points decrease by a small amount with each turn and a larger amount with each level.\n"
        "*Players are awarded non-decreasing points each time they get an icon off the board.\n"
        " These points are equal the decreasing points on the board at the time a player completes\n"
        " their journey times a factor related to the level of entropy.\n"
        "*When playing Hyperstarweft, a player accumulates points each time they\n"
        " reach the First-Three-Minutes with a zero sum of cards, but those points are subtracted if\n"
        " a player misses the First-Three-Minutes or does not have a zero sum of cards.",
        Buttons::OK, Answer::OK, BoxIcon::None);
}

void showInnergy(Game& g) {
    static constexpr const char* labels[] = {"PRINCE ", "PRINCESS ", "KING ", "QUEEN "};
    std::string text;
    // Titles are taken in seat order from the four labels, with one block per player separated by
    // a blank line.
    for (std::size_t i = 0; i < g.players.size(); ++i) {
        if (i > 0) text += "\n\n";
        text += labels[i] + g.userNames[i] + " " + std::to_string(g.players[i].karmicInnergy);
    }
    g.io.dialogs.message("PLAYER INNERGY", text, Buttons::OK, Answer::OK, BoxIcon::Information);
}

} // namespace sw
