/*
 * Runs the game guru's quiz and rhymes after a turn. askGuruQuestion draws a question number,
 * checks the switch, the local player, the connection's timing and the space, and then shows the
 * question. A right answer goes to rewardCorrectAnswer, which records it, sets the points
 * multiplier for one refreshPoints call and may start the celebration show. showGuruRhyme shows
 * each space's rhyme once per game, using the guruHintShown marks. The question and answer tables
 * in the event state are shared with the menu code that edits them, and loadDefaultQuestions fills
 * questions 1..42 from the built-in list.
 */
#include "events/guru.h"

#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "events/shows.h"
#include "net/snapshot.h"
#include "persistence/saved_game.h"
#include "scoring/points.h"

#include <algorithm>
#include <array>

namespace sw {

namespace {

// The guru's own questions; each starts with blanks so that it reads on after the icon name.
constexpr std::array<const char*, guruQuestionCount> defaultQuestions{
    " DOES A PHOTON MEDIATE THE ELECTROMAGNETIC FORCE?\n",
    "   DOES A PHOTON TRAVEL FASTER THAN SOUND?",
    " DO THE 'W' AND 'Z' BOSONS MEDIATE THE WEAK FORCE?\n",
    "   IS THE 'Z' BOSON AN ELECTROMAGNETIC DISQUISE?",
    " DOES THE GENERAL THEORY OF RELATIVITY\nFORWARD THAT MATTER AND ENERGY CURVE SPACE-TIME? \n",
    "   DO PLANETS AND STARS BEND OR CURVE SPACTE-TIME?",
    " DO MOST PHYSICISTS BELIEVE\n       THE UNIVERSE STARTED WITH A BIG BANG?\n",
    "   DOES DARK OR UNSEEN MATTER FILL ALL SPACE?",
    " ARE QUARKS THE CONSTIUENTS \n  OF PROTONS AND NEUTRONS?\n",
    "   IS EVERY PROTON COMPOSED OF THREE QUARKS?",
    " CAN MATTER APPEAR AS WAVE\n              OR PARTICLE?\n",
    "   CAN EXPERIMENTS ON MATTER IN THE PRESENT\nEFFECT THE NATURE OF MATTER IN THE PAST?\n",
    " CAN THE PHOTON, 'W' AND 'Z' BOSONS\n BE CONSIDER MEDIATORS OF ONE FORCE?\n",
    "   DOES THE HIGGS FIELD GENERATE THE WEAK FORCE?",
    " DOES A WORMHOLE SHORTEN THE DISTANCE\n     BETWEEN REGIONS OF SPACE?\n",
    "   MIGHT TRAVEL BETWEEN GALAXIES BE POSSIBLE \n               THROUGH A WORMHOLE?\n",
    " DOES THE ANTHROPIC PRINCIPLE SUGGEST A CONNECTION\n   BETWEEN LIFE, CONSCIOUNESS AND THE LAWS OF "
    "PHYSICS?\n",
    "   WHEN YOU TWEAK THE LAWS OF PHYSICS TO ELIMINATE LIFE\nDOES THE EVOLUTION OF GALAXIES AND STARS "
    "BECOME UNCERTAIN?\n",
    " ARE THE PARTICLES FERMIONS AND BOSONS\nDISTINGUISHED BY A QUANTA TERMED SPIN?\n",
    "   DOES SUPERSYMETRY THEORY PROPOSE THAT FERMIONS\n  AND BOSONS CAN BE CHANGED INTO EACH OTHER?\n",
    " DOES THE ELECTROMAGNETIC FORCE HOLD MOLECULES TOGETHER?",
    "   DOES THE ELECTROMAGNETIC FORCE EXHIBIT\n       TWO OPPOSITE SIGNED CHARGES?\n",
    " IS THE ELECTROMAGNETIC FORCE\n UNIFIED WITH THE STRONG FORCE?\n",
    " DO QUARKS EXHIBIT FOUR POWERFUL CHARGES?",
    " IS A BLACKHOLE AN ENORMOUS SUNSPOT?",
    " ARE BLACKHOLES FORMED FROM DYING PLANETS?",
    " DOES THE SPECIAL THEORY OF RELATIVITY\n    STATE THAT ENERGY AND SPACE ARE EQUIVALENT?\n",
    " IS SOLAR ENERGY TECHNOLOGY PROOF OF EINSTEIN'S \n           SPECIAL THEORY OF RELATIVITY?\n",
    " DOES THE STRONG FORCE BIND ELECTRONS TOGETHER?",
    " DO PHOTONS AND GLUONS TRANSMIT THE SAME FORCE? ",
    " DOES THE SUPERSYMETRY THEORY REQUIRE\n    9 DIMENSIONS TO DESCRIBE THE UNIVERSE?\n",
    "  CAN PHYSICAL FORCES BE DESCRIBED AS LOWER DIMENSIONAL\nOBJECTS PASSING THROUGH PLANES OF HIGHER "
    "DIMENSIONS?\n",
    " IS INTERGALACTIC SPACE SMALL \n    COMPARED TO THE DISTANCE BETWEEN SUNS?\n",
    " IS INTERGALACTIC SPACE FILLED WITH STARS?",
    " IS THE UNIVERSE GETTING SMALLER?",
    " DID LIFE EVOLVE ON THE PLANETS CREATED IN THE FIRST\n     THREE MINUTES OF THE CREATION OF THE "
    "UNIVERSE?\n",
    " DID THE OBSERVATION OF THE CURVATURE OF THE PATH OF LIGHT\nPASSING THE SUN PROVE THE SPECIAL THEORY OF "
    "RELATIVITY?\n",
    " DO NUCLEAR POWER GENERATORS AND NUCLEAR BOMBS\n     PROVE THE GENERAL THEORY OF RELATIVITY?\n",
    " DO GLUONS BIND LIGHT TO MATTER?",
    " DO QUARKS COMPOSE ELECTRONS?",
    " DID THE BIG BANG PRECEDE AN INFLATION LIKE ACTION\nDURING THE CREATION OF THE UNIVERSE?\n",
    " DO 'W' PARTICLES TRANSMIT THE STRONG FORCE?",
};

constexpr std::array<const char*, 10> excuses{
    "IS IN THE TUB\n",
    "SAYS HIS DOG ATE THE QUESTION\n",
    "HAS LARYGITIS",
    "IS HAVING BREAKFAST WITH GOD",
    "SAYS THE TIGER GOT LOOSE",
    "MISSED THE BUS",
    "COULDN'T FIND ANY THING TO WEAR",
    "IS AT THE DENTIST",
    "WON THE LOTTERY",
    "IS CHANGING THE BABIES DIAPER",
};

constexpr int lastYesQuestion = 22;
constexpr int celebrationCount = 10; // right answers that bring the celebration

// Where the guru asks: group A while the discard stack is away, group B while the deck card is.
constexpr std::array<int, 9> groupA{1, 5, 6, 20, 23, 24, 26, 39, 41};
constexpr std::array<int, 7> groupB{3, 8, 13, 18, 27, 32, 37};

template <std::size_t N> bool among(const std::array<int, N>& list, int s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

bool contains(const std::vector<int>& list, int n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

// The rhyme of space s for the marked player m; empty where the guru keeps quiet.
std::string rhyme(const GameState& g, int s, int m) {
    // m must be a valid player index; showGuruRhyme checks it before calling.
    const std::string icon = g.iconNames[static_cast<std::size_t>(m)];
    // Spaces 39 and 41 stay quiet for the anthropic player, and spaces 21 and 40 give that player
    // a different rhyme.
    const bool anthropic = m == g.anthropicPlayer;
    switch (s) {
    case 39:
    case 41:
        if (anthropic) return {};
        return icon + "    DEJA VU IS WORTH THE COST\nA MEMORY SAVED IS A MEMORY NOT LOST";
    case 4:
        return icon + " TAKE A RIDE ON A PHOTON\nENLIGHTEN UP BUT TAKE SOME LUGGAGE\n AND LEAP AHEAD IN "
                      "SPACE AND MIND";
    case 42: return "OH SH'T " + icon + "! WELL MOSTLY";
    case 11:
    case 34: return icon + " HERE PATIENCE IS NOT A VIRTUE\n    SO TAKE A LEAP OF FAITH";
    case 44:
    case 49: return icon + " GET OFF THE MERRY-GO-ROUND\n    EVEN IF YOU HAVE TO JUMP";
    case 16:
        return " " + icon +
               " GOOD THINGS COME TO THOSE WHO WAIT\n          AND THE MEEK INHERIT THE EARTH\nWELL ATLEAST "
               "THE "
               "WEAK CAN RETURN TO CURVED SPACETIME";
    case 21:
    case 40:
        if (anthropic) return icon + " WHAT GOES FORWARD MUST COME BACK\n       SO SPIN THE WHEEL JACK";
        return icon + " YOU ARE OFF THE WHEEL JACK!";
    case 22:
        return icon +
               " THERE ARE NO PHONE BOOTHS BETWEEN GALAXIES\n       SO GET YOUR RED 'S' OUT OF HERE NOW";
    case 35:
        return icon + " YOU AVOIDED THE SLINGS AND ARROWS\n    BUT WITHOUT PATIENCE AND LUCK\nYOU CAN STILL "
                      "END UP LIKE "
                      "POOR YORICK";
    case 50:
        return icon + " HERE YOU WON'T NEED A PHONE BOOTH\nTO LEAP GALAXIES WITH A SINGLE BOUND\nSO GET YOUR "
                      "RED 'S' OUT "
                      "OF HERE NOW";
    default: return {};
    }
}

} // namespace

void loadDefaultQuestions(EventState& e) {
    // Slot 0 is left empty so that question n sits at index n, which matches questionNumber's
    // range 1..42.
    e.guruQuestions[0].clear();
    for (std::size_t n = 0; n < defaultQuestions.size(); ++n) e.guruQuestions[n + 1] = defaultQuestions[n];
}

bool isRightAnswer(int question, bool answeredYes) {
    // For example, question 22 answered yes is right, and question 23 answered yes is wrong.
    return question <= lastYesQuestion ? answeredYes : !answeredYes;
}

bool isQuestionSpace(const GameState& g, int s) {
    // A space in group A asks only while the discard stack is not shown, and one in group B only
    // while the deck card is not shown. A space in neither group never asks.
    if (among(groupA, s)) return !g.card.discardStackShown;
    if (among(groupB, s)) return !g.card.deckCardShown;
    return false;
}

std::string correctAnswersText(const GameState& g, int p) {
    if (!validPlayer(p)) return {};
    const auto pi = static_cast<std::size_t>(p);
    // The count is the size of the player's list, which rewardCorrectAnswer empties at each
    // celebration, so it counts from the last one.
    return g.iconNames[pi] + " HAS " + std::to_string(g.event.correctAnswers[pi].size()) + " CORRECT ANSWERS";
}

void askGuruQuestion(Game& g) {
    EventState& e = g.event;
    const int m = faceUpPlayer(g);
    const int c = g.currentPlayer;
    if (!validPlayer(m) || !validPlayer(c)) return;
    // No question while the marked player is still at position 0 or while dejaVu is not none.
    if (g.players[static_cast<std::size_t>(m)].position == 0 || !g.dejaVu.isNone()) return;
    // He picks his number even when switched off: the question-number box offers it later.
    e.questionNumber = randomInt(g.io.random, 1, guruQuestionCount);
    if (e.questionSwitch == 0) return;
    const int journey = g.players[static_cast<std::size_t>(c)].journey;
    // The switch is raised to the current player's journey number, so once it is on it never falls
    // below that; 0 still means off.
    if (e.questionSwitch < journey) e.questionSwitch = journey;
    // Only the computer that plays the current player goes on; the others stop after drawing the
    // number.
    if (!isLocalPlayer(g, c)) return;
    // Over a connection the guru asks once for a roll, however often he is called for it. While the
    // mover's computer has not yet said its last word (its battle is fought there, and its state
    // follows), the question waits for the next call: asked now, the answer and that state would
    // cross, and each board would refuse the other's.
    if (g.connected()) {
        // Trace of a roll that calls twice. With no word due, the first call sets rollQuestioned
        // to 1 and asks, and the second call clears it and returns. With the word due at the first
        // call, questionOwed is set and the call returns; the second call, with the word now in,
        // skips the pass, asks, and leaves rollQuestioned at 0.
        const bool owed = e.questionOwed;
        if (e.rollQuestioned != 0 && !owed) {
            e.rollQuestioned = 0;
            return;
        }
        e.questionOwed = g.net.moverWordDue;
        // Asked on the roll's first call, the next call is the one he lets pass; asked late, the
        // roll's calls are over.
        e.rollQuestioned = e.questionOwed || !owed ? 1 : 0;
        if (e.questionOwed) return;
    }
    if (!isQuestionSpace(g, iconSpace(g, m))) return;
    const int q = e.questionNumber;
    // askedQuestions holds every question answered right so far, by any player, and such a number
    // brings the excuse box before the question box.
    if (contains(e.askedQuestions, q)) showGuruExcuse(g);
    const std::string& icon = g.iconNames[static_cast<std::size_t>(m)];
    const std::string& question = e.guruQuestions.at(static_cast<std::size_t>(q));
    // Questions 9 and 11 get one more leading blank before the icon name.
    e.questionText = (q == 9 || q == 11 ? " " + icon : icon) + question;
    // No is preselected and no icon is shown. The reply goes through isRightAnswer, so for
    // question 30 a No counts as right.
    const Answer a = g.io.dialogs.message("A QUESTION FROM GAME GURU", e.questionText, Buttons::YesNo,
                                          Answer::No, BoxIcon::None);
    if (isRightAnswer(q, a == Answer::Yes)) rewardCorrectAnswer(g);
    // bankInnergy runs after every answer, right or wrong, and by then rewardCorrectAnswer has
    // already put the multiplier back to 1.
    bankInnergy(g);
    // The answer is told by the state alone, and counts among the game's actions.
    broadcastActionState(g);
}

void rewardCorrectAnswer(Game& g) {
    EventState& e = g.event;
    LevelState& l = g.level;
    const int c = g.currentPlayer;
    if (!validPlayer(c)) return;
    auto& mine = e.correctAnswers[static_cast<std::size_t>(c)];
    // The number goes both into the player's own list, which counts towards the celebration, and
    // into askedQuestions, which all players share.
    mine.push_back(e.questionNumber);
    e.askedQuestions.push_back(e.questionNumber);
    label(g, lbl::message).text = correctAnswersText(g, c);
    // Below ten right answers the next points refresh is doubled. The tenth answer makes it
    // tenfold, empties the player's list and starts the celebration show.
    if (mine.size() < celebrationCount) {
        l.guruMultiplier = 2;
    } else {
        l.guruMultiplier = 10;
        mine.clear(); // the count starts again
        setUpCelebration(g, 4000, 36, "BEETHOVN");
        startShow(g);
    }
    storeAnswerLists(g);
    refreshPoints(g, c);
    // The multiplier holds only for the refreshPoints call above and is reset to 1 before
    // returning.
    l.guruMultiplier = 1;
}

void showGuruExcuse(Game& g) {
    // n runs over 1..10 for the ten excuses and is read at n - 1.
    const int n = randomInt(g.io.random, 1, static_cast<int>(excuses.size()));
    g.io.dialogs.message("EXCUSES",
                         std::string("SORRY THERE'S NO QUESTION THIS TIME!\nTHE GAME GURU ") +
                             excuses.at(static_cast<std::size_t>(n - 1)),
                         Buttons::OK, Answer::OK, BoxIcon::Exclamation);
}

void showGuruRhyme(Game& g) {
    if (!g.dejaVu.isNone() || !isLocalPlayer(g, g.currentPlayer)) return;
    // Rhymes only show while cards or jumps are set to 1.
    if (g.cardsOn != 1 && g.jumpOn != 1) return; // no rhymes in the plain game
    const int m = faceUpPlayer(g);
    // A marked player whose journey state is above 1 gets no rhyme.
    if (!validPlayer(m) || g.journeyState[static_cast<std::size_t>(m)] > 1) return;
    const int s = iconSpace(g, m);
    // guruHintShown is indexed by space number, and a nonzero mark means this space's rhyme was
    // already shown. The mark is set only after the box, so a space without a rhyme stays
    // unmarked.
    int& mark = g.level.guruHintShown.at(static_cast<std::size_t>(s));
    if (mark != 0) return;
    const std::string text = rhyme(g, s, m);
    if (text.empty()) return;
    // On spaces 39 and 41 the deja vu control is raised and given a border and its save tip before
    // the rhyme appears.
    if (s == 39 || s == 41) {
        Control& dejaVu = g.display.Image28;
        dejaVu.raised = true;
        dejaVu.border = true;
        dejaVu.hint = "DEJAVU! YOU CAN SAVE YOUR GAME";
    }
    g.io.dialogs.message("INTUIFORMATION FROM GAME GURU", text, Buttons::OK, Answer::OK,
                         BoxIcon::Information);
    mark = 1;
}

void guruInconsistencies(const GameState& g, std::vector<std::string>& faults) {
    const EventState& e = g.event;
    // questionNumber 0 passes as well as 1..42.
    if (e.questionNumber < 0 || e.questionNumber > guruQuestionCount)
        faults.push_back("questionNumber " + std::to_string(e.questionNumber) + " outside 0..42");
    if (e.questionSwitch < 0)
        faults.push_back("questionSwitch " + std::to_string(e.questionSwitch) + " below 0");
    // The edited text is checked only while the editor frame is shown. Mode 1 must hold a question
    // number 1..42, and mode 2 an answer number 0..50.
    if (!g.display.Frame1.visible) return;
    const bool question = e.editMode == 1 && e.editNumber >= 1 && e.editNumber <= guruQuestionCount;
    const bool answer = e.editMode == 2 && e.editNumber >= 0 && e.editNumber < guruAnswerCount;
    if (!question && !answer)
        faults.push_back("the editor shows text " + std::to_string(e.editNumber) + " of mode " +
                         std::to_string(e.editMode));
}

} // namespace sw
