/*
 * Keeps the card parts of the display model in step with the card table in GameState. showCard
 * puts a card's picture in its holder's place. The face, number and points setters each write both
 * the GameState card field and the matching control, so the two stay equal when changed through
 * them. Pile counts come from one pass over the card table and feed the count labels, cardsDrawn
 * and, in hum, each player's points. The readers give a neutral value (0, nullopt, blank or -1)
 * for an invalid player.
 */
#include "cards/card_display.h"

#include "cards/card_texts.h"
#include "cards/piles.h"
#include "core/game_state.h"
#include "core/labels.h"
#include "core/queries.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace sw {

namespace {
Picture numberPicture(int value) {
    return Picture::cardNumber(value);
}
} // namespace

// A 0 from cardAt means there is no card there: the phase opens the card step and nothing is
// shown. Otherwise the deck shows the face of |value|, and a player shows the number on side 1 or
// else the face of |value| (value -3 on side 0 shows face 3). The discards show the number. Other
// holders draw nothing but are still marked shown.
void showCard(GameState& g, int h, int place) {
    const int c = cardAt(g, h, place);
    if (c == 0) {
        g.turnPhase = TurnPhase::CardStepOpen;
        g.card.lookupMiss = 0;
        return;
    }
    const Card& k = g.card.cardTable[c];
    DisplayModel& d = g.display;
    if (h == HOLDER_DECK)
        d.Image6.picture = Picture::cardFace(std::abs(k.value));
    else if (validPlayer(h) && k.side == 1)
        setNumberShown(g, h, k.value);
    else if (validPlayer(h))
        setFaceShown(g, h, std::abs(k.value));
    else if (h == HOLDER_DISCARDS)
        d.Image13.picture = numberPicture(k.value);
    g.card.lookupMiss = 0;
    markShown(g, h, c);
}

// An up arrow appears only when there is more than one card of that kind: two faces show it, one
// does not.
void refreshPointers(GameState& g, int p) {
    if (!validPlayer(p)) return;
    g.display.Image5[at(p)].upArrow = faceCount(g, p) > 1;
    g.display.Image12[at(p)].upArrow = numberCount(g, p) > 1;
}

namespace {

// Every pile counted in one look at the cards: the hands with their face cards and the points on
// their number sides, the deck and the discard stack.
struct PileCounts {
    std::array<int, playerCount> hand{}, faces{}, points{};
    int deck = 0, discards = 0;
};

// Cards held by anyone other than a player, the deck or the discards are counted nowhere. Points
// add signed values, so +2 and -2 make 0.
PileCounts countPiles(const GameState& g) {
    PileCounts n;
    for (const Card& c : g.card.cardTable.cards) {
        if (validPlayer(c.holder)) {
            const auto h = at(c.holder);
            ++n.hand[h];
            if (c.side == 0) ++n.faces[h];
            if (c.side == 1) n.points[h] += c.value;
        } else if (c.holder == HOLDER_DECK) {
            ++n.deck;
        } else if (c.holder == HOLDER_DISCARDS) {
            ++n.discards;
        }
    }
    return n;
}

// cardsDrawn is every hand plus the discards, without the deck: hands of 3, 2, 0 and 1 with 4
// discards give 10.
void showCardCounts(GameState& g, const PileCounts& n) {
    int drawn = 0;
    for (int p = 0; p < playerCount; ++p) {
        writeNumber(g.display.Label21[at(p)].text, n.hand[at(p)]);
        drawn += n.hand[at(p)];
    }
    writeNumber(g.display.Label30[0].text, n.deck);
    writeNumber(g.display.Label30[1].text, n.discards);
    g.level.cardsDrawn = drawn + n.discards;
}

} // namespace

void refreshCardCounts(GameState& g) {
    showCardCounts(g, countPiles(g));
}

// Returns true only when a player is highlighted and holds no face cards and number points that
// sum to 0. It is false when no one is highlighted.
bool hum(GameState& g) {
    const PileCounts n = countPiles(g);
    showCardCounts(g, n);
    for (int p = 0; p < playerCount; ++p) setPointsShown(g, p, n.points[at(p)]);
    const int c = highlightedPlayer(g);
    if (c < 0) return false;
    return n.faces[at(c)] == 0 && n.points[at(c)] == 0;
}

int card(const GameState& g, int p) {
    return validPlayer(p) ? g.card.faceShown[at(p)].value_or(0) : 0;
}

// Reads a value back from a control's picture, giving 0 when the picture is of another kind. A
// number of -4 gives 4 for Negative and 0 for Positive; a number of 0 counts as Negative and gives
// 0.
int cardp(CardPictures set, const Control& display) {
    const Picture& pic = display.picture;
    switch (set) {
    case CardPictures::Faces: return pic.kind == PicKind::CardFace ? pic.a : 0;
    case CardPictures::Positive: return pic.kind == PicKind::CardNumber && pic.a > 0 ? pic.a : 0;
    case CardPictures::Negative: return pic.kind == PicKind::CardNumber && pic.a <= 0 ? -pic.a : 0;
    }
    return 0;
}

std::optional<int> cardnumb(const GameState& g, CardPictures set, int p) {
    // The face-up card's place shows a face or nothing, never a number.
    if (!validPlayer(p) || set != CardPictures::Faces) return std::nullopt;
    return g.card.faceShown[at(p)];
}

int cardPointsShown(const GameState& g, int p) {
    return validPlayer(p) ? g.card.pointsShown[at(p)] : 0;
}

// Skips leading spaces, takes one sign and then digits up to the first non-digit, so "  -12abc"
// gives -12. Text with no digits gives 0.
int pointsInCaption(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    int sign = 1;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') sign = -1;
        ++i;
    }
    long n = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < 1000000000L)
        n = n * 10 + (s[i++] - '0');
    return static_cast<int>(sign * n);
}

bool faceBlank(const GameState& g, int p) {
    return !validPlayer(p) || !g.card.faceShown[at(p)];
}

bool stackBlank(const GameState& g, int p) {
    return !validPlayer(p) || !g.card.numberShown[at(p)];
}

Picture facePicture(std::optional<int> kind) {
    return kind ? Picture::cardFace(*kind) : Picture::blankFace();
}

Picture stackPicture(std::optional<int> number) {
    return number ? numberPicture(*number) : Picture::blankStack();
}

void setPointsShown(GameState& g, int p, int points) {
    if (!validPlayer(p)) return;
    g.card.pointsShown[at(p)] = points;
    writeNumber(g.display.Label22[at(p)].text, points);
}

// setPointsShown writes the number into the label first; the caption then replaces it, so the
// label keeps the text as given while the stored points keep the parsed value.
void setPointsCaption(GameState& g, int p, const std::string& text) {
    if (!validPlayer(p)) return;
    setPointsShown(g, p, pointsInCaption(text));
    g.display.Label22[at(p)].text = text;
}

void setFaceShown(GameState& g, int p, std::optional<int> kind) {
    if (!validPlayer(p)) return;
    g.card.faceShown[at(p)] = kind;
    g.display.Image5[at(p)].picture = facePicture(kind);
}

void setNumberShown(GameState& g, int p, std::optional<int> number) {
    if (!validPlayer(p)) return;
    g.card.numberShown[at(p)] = number;
    g.display.Image12[at(p)].picture = stackPicture(number);
}

// Searches down from lastSpace and gives the highest raised space. When none is raised it gives 0,
// which cannot be told apart from space 0 being raised.
int raisedSpace(const GameState& g) {
    for (int s = lastSpace; s >= 0; --s)
        if (isRaised(g, s)) return s;
    return 0;
}

int highlightedPlayer(const GameState& g) {
    return validPlayer(g.servedPlayer) ? g.servedPlayer : -1;
}

// The turn's owner when valid, otherwise the highlighted player, otherwise -1.
int raisedIcon(const GameState& g) {
    return validPlayer(g.turnOwner) ? g.turnOwner : highlightedPlayer(g);
}

void setDeckCardVisible(GameState& g, bool on) {
    g.card.deckCardShown = on;
    g.display.Image6.visible = on;
    g.display.Label30[0].visible = on;
}

void setDiscardStackVisible(GameState& g, bool on) {
    g.card.discardStackShown = on;
    g.display.Image13.visible = on;
    g.display.Label30[1].visible = on;
}

// Blanks every player's face and number places. Player 0's face hint differs from the other
// players'. The discard place gets a blank stack, and the deck and discard piles start hidden.
void initialiseCardDisplays(GameState& g) {
    DisplayModel& d = g.display;
    for (int p = 0; p < playerCount; ++p) {
        setFaceShown(g, p, std::nullopt);
        d.Image5[at(p)].hint =
            p == 0 ? text::faceHint : "DRAG  FACE-UP-CARD TO TARGET OR DOUBLE CLICK TO VIEW.";
        setNumberShown(g, p, std::nullopt);
        d.Image12[at(p)].hint = text::stackHint;
    }
    d.Image6.hint = "DRAG TO TARGET OR DOUBLE CLICK TO CANCEL";
    d.Image13.hint = "DRAG TO TARGET OR DOUBLE CLICK TO CANCEL";
    d.Image13.picture = Picture::blankStack();
    setDeckCardVisible(g, false);
    setDiscardStackVisible(g, false);
}

} // namespace sw
