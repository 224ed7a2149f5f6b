/*
 * Turns the end of a journey into a ranking caption and then the closing show. rankingText picks a
 * cell of the table from the shown level, the number of icons in and the hyper flag. showRanking
 * shows that cell in a box when entropy is on, or a fixed congratulation when it is off. In both
 * cases it then calls setUpClosingShow, which chooses the show values and starts the show.
 * showRankingHelp only shows four fixed boxes.
 */
#include "scoring/rankings.h"

#include "core/game.h"
#include "core/queries.h"
#include "events/shows.h"
#include "scoring/allowances.h"

#include <array>

namespace sw {

namespace {

// By shown level 6 down to 1: cosmic all four, cosmic fewer, hypercosmic all four, hypercosmic fewer.
constexpr std::array<std::array<const char*, 4>, 6> rankings{{
    {"YOUR RANKING IS COSMIC", "YOUR RANKING IS GRAVITONIC", "HELLO GOD", "GOD KNOWS YOUR NAME"},
    {"YOUR RANKING IS GALACTIC", "YOUR RANKING IS PHOTONIC", "YOU ARE THE RIGHTHAND OF GOD",
     "ANGELS PROTECTS YOU"},
    {"YOUR RANKING IS STELLAR", "YOUR RANKING IS Z-ONIC", "YOU ARE THE LEFTHAND OF GOD",
     "ANGELS KNOW YOUR NAME"},
    {"YOUR RANKING IS SOLAR", "YOUR RANKING IS PIONIC", "YOU ARE A CLOSE FRIEND OF GOD",
     "DEMONS PROTECT YOU"},
    {"YOUR RANKING IS PLANETARY", "YOUR RANKING IS GLUONIC", "YOU ARE AN AQUAINTANCE OF GOD",
     "GOD HAS FORSAKEN YOU"},
    {"YOUR RANKING IS MOLECULAR", "YOUR RANKING IS UNDETECTABLE", "YOU ARE AN IMMORTAL",
     "GOD IS PISSED AT YOU"},
}};

// Every box here has a single OK button, OK as its answer and no icon.
void box(Game& g, const char* title, const char* text) {
    g.io.dialogs.message(title, text, Buttons::OK, Answer::OK, BoxIcon::None);
}

} // namespace

std::string rankingText(const GameState& g, int iconsIn) {
    const int level = shownLevel(g);
    // A level outside 1 to 6 has no row and gives an empty text. An icon count of 0 or above 4
    // does the same further down.
    if (level < 1 || level > 6) return {};
    std::size_t column = 0;
    if (iconsIn == 4)
        column = 0;
    else if (iconsIn >= 1 && iconsIn <= 3)
        column = 1;
    else
        return {};
    // The hypercosmic columns sit two to the right of their cosmic pair, so the hyper flag only
    // shifts the column.
    if (g.hyperOn == 1) column += 2;
    // Row 0 is level 6. Level 4 with two icons in and hyper on reads row 2, column 1 + 2 = 3:
    // "ANGELS KNOW YOUR NAME".
    return rankings[static_cast<std::size_t>(6 - level)][column];
}

void showRanking(Game& g, int iconsIn) {
    // With entropy off no ranking is looked up; the fixed congratulation is shown in its place.
    if (g.entropyOn != 1) {
        box(g, "CONGRATULATIONS",
            "    YOUR JOURNEY IS OVER!!\nBUT NEXT GAME TURN ON ENTROPY\n AND PLAY AGAINST THE UNIVERSE.");
    } else {
        const std::string text = rankingText(g, iconsIn);
        // An empty text shows no box, but the closing show still follows.
        if (!text.empty()) g.io.dialogs.message("RANKING", text, Buttons::OK, Answer::OK, BoxIcon::None);
    }
    setUpClosingShow(g);
}

void setUpClosingShow(Game& g) {
    EventState& e = g.event;
    // The one-billion show comes first. Only without it does the animation mode choose between the
    // whirl tune and the celebration.
    if (billionDue(g))
        setUpBillionShow(g);
    else if (e.animationMode == 3)
        e.animationTune = "whirl";
    else
        setUpCelebration(g, 4000, 36, "BEETHOVN");
    // The mode is read again after the set-up, so it is the mode as the set-up left it. Players
    // are passed to setInView only when that mode is 3, and only those on a space that passes
    // validSpace.
    if (e.animationMode == 3)
        for (const auto& p : g.players)
            if (validSpace(p.position)) setInView(g, p.position, false);
    // startShow runs last, once every show value above is in place.
    startShow(g);
}

// The four boxes are shown one after another, each waiting for its OK.
void showRankingHelp(Game& g) {
    box(g, "COLLECTIVE COSMIC CAPACITY RANKING",
        "Rank your Cosmic Capacity for Taking Chances, Making Choices, and Avoiding\n"
        "consequences.\n"
        "Collective player rankings are COSMIC RANKINGS therefore all four\n"
        " players must complete journey, otherwise see individual player rankings\n"
        "in next window.\n"
        "COSMIC: Completes journey for four players before LEVEL FIVE.\n"
        "GALACTIC: Completes journey for four players before LEVEL FOUR.\n"
        "STELLAR: Completes journey for four players before LEVEL THREE.\n"
        "SOLAR: Completes journey for four players before LEVEL TWO.\n"
        "PLANETARY: Completes journey for four players before LEVEL ONE.\n"
        "MOLECULAR: Completes journey for four players before UNIVERSE DIES.");
    box(g, "INDIVIDUAL COSMIC CAPACITY RANKING",
        "The capacity of the four forces to influence macrocosmic objects measures\n"
        "the ranking of individual players.\n"
        "GRAVITONIC: Completes journey before LEVEL FIVE.\n"
        "PHOTONIC: Completes journey before LEVEL FOUR.\n"
        "Z-ONIC: Completes journey before LEVEL THREE.\n"
        "PIONIC: Completes journey before LEVEL TWO.\n"
        "GLUONIC: Completes journey before LEVEL ONE.\n"
        "UNDETECTABLE INFLUENCE: Completes journey within LEVEL ONE.");
    box(g, "COLLECTIVE HYPERCOSMIC RANKING",
        "HELLO GOD: Completes journey for four players before LEVEL FIVE.\n"
        "YOU ARE THR RIGHTHAND OF GOD: Completes journey for four players before LEVEL FOUR.\n"
        "YOU ARE THR LEFTHAND OF GOD: Completes journey for four players before LEVEL THREE.\n"
        "YOU ARE A CLOSE FRIEND OF GOD: Completes journey for four players before LEVEL TWO.\n"
        "YOU ARE AN AQUAINTANCE OF GOD: Completes journey for four players before LEVEL ONE.\n"
        "YOU ARE AN IMMORTAL: Completes journey for four players before UNIVERSE DIES.");
    box(g, "INDIVIDUAL HYPERCOSMIC RANKING",
        "GOD KNOWS YOUR NAME: Completes journey before LEVEL FIVE.\n"
        "ANGELS PROTECT YOU: Completes journey before LEVEL FOUR.\n"
        "ANGELS KNOW YOUR NAME: Completes journey before LEVEL THREE.\n"
        "DEMONS PROTECT YOU: Completes journey before LEVEL TWO.\n"
        "GOD HAS FORSAKEN YOU: Completes journey before LEVEL ONE.\n"
        "GOD IS PISSED AT YOU: Completes journey within LEVEL ONE.");
}

} // namespace sw
