#include "core/state_vars.h"
#include "events/interventions.h"
#include "net/snapshot.h"
#include "scoring/points.h"
#include "support/boxes.h"
#include "turn_fixture.h"

#include <cstdlib>
#include <map>
#include <string>

namespace sw {
namespace {

using test::okBox;
using test::TurnTest;
using test::yesNoBox;

const char* const secondChanceText =
    "  PRINCE IS THIS YOUR SECOND CHANCE?\nIF IT IS NOT, BE SURE TO DEJAVU BEFORE YOU MOVE";
const char* const safePlaceText =
    "PRINCE THIS IS FOR YOUR OWN GOOD.\n   STAY CALM AND CAREFULLY\n    PRESS THE BUTTON BELOW.";
const char* const angelTitle = "A FIEND IN NEED IS A FIEND INDEED";
const char* const offerText = "                 PSST!\nCLICK DIE IN BOTTOM LEFT CORNER UNTIL\n"
                              "     YOU GET YOUR DESIRED NUMBER.\n      GIFT FROM A FALLEN ANGEL";

// Every named value of the game, to see that nothing changed.
std::map<std::string, std::string> everything(const Game& g) {
    std::map<std::string, std::string> values;
    for (const auto& [name, var] : stateVars())
        if (auto v = readVar(g, name)) values.emplace(name, *v);
    return values;
}

class DejaVuTest : public TurnTest {
  protected:
    // The PRINCE alone in the order, standing on s with the turn.
    void alone(int s) {
        seat(0, s, 1);
        giveTurn(0);
    }
    // The two opening questions of every request; the second answered `second`.
    void expectRequest(Answer second) {
        platform.dialogs.expect(yesNoBox("DEJA VU", "PRINCE ARE YOU COMING AND GOING?", Answer::Yes));
        platform.dialogs.expect(yesNoBox("DEJA VU", secondChanceText, second));
    }
    // Stores the moment (before a roll), as the player does.
    void storeMoment() {
        expectRequest(Answer::No);
        dejaVuRequest(game, true);
    }
};

TEST_F(DejaVuTest, StoringTheMomentCostsHalfTheBasePointsOnlyBeforeARoll) {
    alone(20);
    game.level.omsBank[0] = 5000;
    const std::int32_t half = basePoints(game) / 2;
    storeMoment();
    EXPECT_FALSE(game.net.snapshotText.empty());
    EXPECT_EQ(game.level.omsBank[0], 5000 - half);
    EXPECT_EQ(game.display.Label[29].text,
              "PRINCE WE HOPE DEJAVU WAS WORTH THE COST " + std::to_string(half) + " OMS LOSS");
    EXPECT_EQ(game.event.dejaVuFace, 0); // turned for the question and back
    EXPECT_EQ(game.display.Image28.hint, "CLICK IF YOU DESERVE A SECOND CHANCE!");

    // After the die has given a number the request stores nothing and costs nothing.
    const std::string kept = game.net.snapshotText;
    roll(3);
    game.players[0].karmicInnergy += 1;
    storeMoment();
    EXPECT_EQ(game.net.snapshotText, kept);
    EXPECT_EQ(game.level.omsBank[0], 5000 - half);

    // No to the first question changes nothing at all.
    platform.dialogs.expect(yesNoBox("DEJA VU", "PRINCE ARE YOU COMING AND GOING?", Answer::No));
    const auto before = everything(game);
    dejaVuRequest(game, false);
    EXPECT_EQ(everything(game), before);
}

// Which places are safe, and where the menu and the picture offer one more roll instead of going
// back to the stored moment.
TEST_F(DejaVuTest, SafePlacesDecideBetweenAsylumOneMoreRollAndGoingBack) {
    enum Outcome { Asylum, Reroll, Restore };
    struct Case {
        int space;
        bool fromMenu;
        Outcome outcome;
    };
    const Case cases[] = {
        {20, true, Asylum},  {44, false, Asylum},  {42, true, Reroll},  {42, false, Reroll},
        {40, false, Reroll}, {43, false, Reroll},  {40, true, Restore}, {43, true, Restore},
        {39, true, Restore}, {41, false, Restore}, {2, true, Restore},
    };
    for (const Case& c : cases) {
        restart();
        alone(c.space);
        storeMoment();
        roll(4);
        expectRequest(Answer::Yes);
        switch (c.outcome) {
        case Asylum:
            platform.dialogs.expect(okBox("SAFE PLACE ASYLUM", safePlaceText, BoxIcon::Exclamation));
            break;
        case Reroll:
            platform.dialogs.expect(
                yesNoBox("DEJA VU", "PRINCE DO YOU WANT TO ROLL ONE MORE TIME?", Answer::Yes));
            break;
        case Restore:
            if (c.space == 39 || c.space == 41) platform.dialogs.expect(okBox(angelTitle, offerText));
            break;
        }
        dejaVuRequest(game, c.fromMenu);
        const DejaVu state = c.outcome == Reroll    ? DejaVu::extraRoll()
                             : c.outcome == Restore ? DejaVu::by(0)
                                                    : DejaVu::none();
        EXPECT_EQ(game.dejaVu, state) << c.space << (c.fromMenu ? " menu" : " picture");
        EXPECT_EQ(game.event.dejaVuFace, 0) << c.space;
        if (c.outcome == Reroll) {
            EXPECT_EQ(game.display.Label[4].text, "CLICK DIE TO ROLL");
        }
    }
}

TEST_F(DejaVuTest, ASecondChanceBringsTheStoredMomentBackEverywhere) {
    seat(0, 39, 1);
    seat(1, 12, 2);
    giveTurn(0);
    platform.socket.setState(SocketState::Connected);
    game.net.hostAddress = "localhost";
    storeMoment();
    const std::string moment = game.net.snapshotText;
    ASSERT_FALSE(moment.empty());

    // The game goes on: the PRINCE rolls, the QUEEN's bank and the KING's place change.
    roll(2);
    game.level.omsBank[0] = 123;
    place(1, 14);
    setInView(game, 12, false);
    platform.socket.sent.clear();

    expectRequest(Answer::Yes);
    platform.dialogs.expect(okBox(angelTitle, offerText)); // back on 39 the angel makes its offer
    dejaVuRequest(game, true);
    ASSERT_FALSE(platform.socket.sent.empty());
    EXPECT_EQ(platform.socket.sent.front(), moment); // the other computers go back too
    EXPECT_EQ(game.players[1].position, 12);
    EXPECT_NE(game.level.omsBank[0], 123);
    EXPECT_TRUE(game.display.space[12].visible);
    EXPECT_FALSE(game.display.space[14].visible);
    EXPECT_EQ(game.dejaVu, DejaVu::by(0));
    EXPECT_EQ(game.event.angelState, 1);
    EXPECT_TRUE(game.display.Image4.visible);
    expectConsistent();

    // Asked again in the same turn, the request stores the moment anew, for free.
    const auto bank = game.level.omsBank[0];
    game.players[1].karmicInnergy += 7;
    expectRequest(Answer::Yes);
    platform.dialogs.expect(
        okBox("MESSAGE FROM GOD", "GOD REWARDS THE RESOURCEFUL\n      NOT THE GREEDY", BoxIcon::Exclamation));
    dejaVuRequest(game, false);
    EXPECT_EQ(game.dejaVu, DejaVu::none());
    EXPECT_NE(game.net.snapshotText, moment);
    EXPECT_EQ(game.level.omsBank[0], bank);
    EXPECT_EQ(game.event.dejaVuFace, 1); // that request ends before the picture turns back
}

TEST_F(DejaVuTest, WithoutAStoredMomentASecondChanceChangesNothing) {
    alone(41);
    roll(3);
    auto before = everything(game);
    expectRequest(Answer::Yes);
    dejaVuRequest(game, true);
    // The picture turned and turned back: it now wears its first face's hint.
    auto after = everything(game);
    EXPECT_EQ(after["Image28.hint"], "CLICK IF YOU DESERVE A SECOND CHANCE!");
    before.erase("Image28.hint");
    after.erase("Image28.hint");
    EXPECT_EQ(after, before);
}

TEST_F(DejaVuTest, TheAngelsDieCountsOnAndTheGiftIsMarkedWhereItWasTaken) {
    alone(43);
    platform.socket.setState(SocketState::Connected);
    game.dieNumber = 6;
    std::vector<int> numbers;
    std::vector<int> states;
    for (int k = 0; k < 6; ++k) {
        clickAngelDie(game);
        numbers.push_back(game.dieNumber);
        states.push_back(game.event.angelState);
    }
    EXPECT_EQ(numbers, (std::vector{7, 1, 2, 3, 4, 5}));
    EXPECT_EQ(states, (std::vector{1, 3, 3, 3, 3, 3}));
    EXPECT_EQ(game.display.Image4.picture, Picture::dieFace(5));
    EXPECT_EQ(game.rollKept, 5);
    EXPECT_EQ(game.display.Label[4].text, "CLICK PRINCE TO MOVE");
    EXPECT_EQ(platform.socket.actions().back(),
              "2/5/" + std::to_string(game.advanceTurn) + "/" + std::to_string(codeOf(game.turnPhase)) + "/" +
                  std::to_string(game.noSkip) + "/3/" + std::to_string(game.netNumber) + "/0/");

    // Taken anywhere else the gift is marked 2; a normal roll forgets it.
    restart();
    alone(40);
    game.event.angelState = 1;
    clickAngelDie(game);
    EXPECT_EQ(game.event.angelState, 2);
}

TEST_F(DejaVuTest, TheGiftTakenOn43LosesTheJourneyAtTheFirstThreeMinutes) {
    alone(41);
    roll(4);
    game.event.angelState = 3; // the angel's number was taken on 43 (the die test shows how)

    platform.dialogs.expect(okBox(angelTitle,
                                  "              HA! HA!\n              SUCKER\n"
                                  "YOU CAN'T ALWAYS TRUST A FALLEN ANGEL.\n         BURN BABY BURN!"));
    move(41);
    EXPECT_EQ(position(0), 2);
    EXPECT_EQ(game.players[0].orderPos, 1); // still travelling
    EXPECT_EQ(game.players[0].journey, 1);
    EXPECT_EQ(game.event.angelState, 0);
    EXPECT_FALSE(game.display.Image4.visible);
}

TEST_F(DejaVuTest, TheGiftTakenElsewhereIsPaidForAtTheJourneysEnd) {
    alone(40);
    LevelState& l = game.level;
    l.levelStep = 2;
    game.landing = 2;
    game.indx = 40;
    const std::int64_t x = std::llabs(static_cast<std::int64_t>(levelPoints(game))) * 5 / 5;
    struct Case {
        std::int32_t synergy;
        bool paid;
    };
    for (const Case c :
         {Case{static_cast<std::int32_t>(x + 100), true}, Case{static_cast<std::int32_t>(x), false}}) {
        l.karmicSynergy = c.synergy;
        game.players[0].karmicInnergy = 10000;
        game.event.angelState = 2;
        game.display.Image4.visible = true;
        if (c.paid)
            platform.dialogs.expect(okBox(angelTitle,
                                          "           SHAME ON YOU!\nACCEPTING THE GIFTS OF A FALLEN ANGEL\n"
                                          "     HAS TARNISHED YOUR SOUL\n  AND DECREASED THE TOTAL SYNERGY\n"
                                          "      OF YOU AND YOUR FELLOWS"));
        fallenAngelGift(game);
        EXPECT_EQ(l.karmicSynergy, c.paid ? 100 : c.synergy);
        EXPECT_EQ(game.players[0].karmicInnergy, c.paid ? 10000 - basePoints(game) : 10000);
        EXPECT_EQ(game.event.angelState, 0);
        EXPECT_FALSE(game.display.Image4.visible);
    }
}

TEST_F(DejaVuTest, TheHandOfGodDrawsTheBoardAgainUnlessTheAnswerIsNo) {
    alone(20);
    const Control& ghost = game.display.space[30];
    setInView(game, 30, true);
    setFigure(game, 30, Picture::icon(0, 0)); // a doubled picture of the PRINCE
    platform.dialogs.expect(yesNoBox("HAND OF GOD", "ARE YOU WORTHY MY CHILD?", Answer::No));
    menuCommand(game, "mnugod");
    EXPECT_TRUE(ghost.visible);
    platform.dialogs.expect(yesNoBox("HAND OF GOD", "ARE YOU WORTHY MY CHILD?", Answer::Yes));
    menuCommand(game, "mnugod");
    EXPECT_FALSE(ghost.visible);
    EXPECT_TRUE(game.display.space[20].visible);
}

} // namespace
} // namespace sw
