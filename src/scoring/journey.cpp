/*
 * Ends a player's journey and settles its points. endJourney takes one of three routes: only the
 * notice when the player is played on another computer, the hypercosmic ending, or
 * completeJourney. After completeJourney it either sends the player back through advanceRealm to
 * reincarnate or takes its icon out of the order of play. completeJourney and endHyperJourney fix
 * journeyPoints from the karmic synergy, bank the face-up player's innergy and offer to save the
 * score. enterPlay is the other side: a player whose journeyState is below zero is made an avatar
 * when it comes back. The endings that go on with play set the current player and journeyState
 * before broadcasting the state.
 */
#include "scoring/journey.h"

#include "cards/hands.h"
#include "core/game.h"
#include "core/labels.h"
#include "core/order.h"
#include "core/queries.h"
#include "core/sound_rules.h"
#include "core/turn_cycle.h"
#include "events/battle.h"
#include "events/interventions.h"
#include "net/snapshot.h"
#include "scoring/allowances.h"
#include "scoring/chances.h"
#include "scoring/modes.h"
#include "scoring/points.h"
#include "scoring/rankings.h"
#include "scoring/score_file.h"

namespace sw {

namespace {

// Used by stateAfterJourney: a player finishing above this synergy is not marked to come back as
// an avatar.
constexpr std::int32_t noMoreAvatars = 99999999; // above this synergy nobody is sent back
// Above this synergy a hyper ending in completeJourney saves the final score without asking, and
// endHyperJourney only shows the bodhisattva notice.
constexpr std::int32_t bodhisattvaSynergy = 1000000;

// Notices marked local-only are shown where the current player is played (always without a
// connection); the other computers get the result with the state.
bool playedHere(const Game& g) {
    return isLocalPlayer(g, g.currentPlayer);
}

bool winningHand(Game& g) {
    // The hand size comes from the level; LevelState starts it at five.
    return holdsWinningHand(g, g.level.winningHandSize);
}

void info(Game& g, const std::string& title, const std::string& text, BoxIcon icon = BoxIcon::Information) {
    g.io.dialogs.message(title, text, Buttons::OK, Answer::OK, icon);
}

bool askYesNo(Game& g, const std::string& title, const std::string& text, Answer preselected = Answer::No) {
    return g.io.dialogs.message(title, text, Buttons::YesNo, preselected, BoxIcon::None) == Answer::Yes;
}

bool askEndGame(Game& g) {
    return askYesNo(g, "NEXT LEVEL", "   DO YOU WANT TO END YOUR GAME\nAND GIVE YOUR PLAYERS ETERNAL REST");
}

void askToSaveScore(Game& g) {
    if (askYesNo(g, "SAVE SCORE", "DO YOU WANT TO SAVE YOUR SCORE?", Answer::Yes)) saveFinalScore(g);
}

// The synergy grown by the factor of the level a journey ended at.
std::int32_t journeyGain(const GameState& g) {
    // Worked in long long, so y times up to 12 cannot overflow before clampPoints; with y = 600
    // and levelStep 1, 7200 / 6 = 1200, giving 1800.
    const long long y = g.level.karmicSynergy;
    const long long grown = y * (13 - g.level.levelStep);
    // floor of y + y (13 - s) / 6
    long long q = grown / 6;
    // Division truncates toward zero, so a negative uneven quotient is moved down one: y = -1 at
    // step 2 gives -11, -11 / 6 = -1, corrected to -2, result -3.
    if (grown % 6 != 0 && grown < 0) --q;
    return clampPoints(y + q);
}

int playerBefore(const GameState& g, int c) {
    const int n = playersInOrder(g);
    const int slot = g.players[static_cast<std::size_t>(c)].orderPos;
    // orderPos counts from 1 and the first slot wraps to the last: with three players in order,
    // slot 1 gives the player in slot 3.
    const int before = playerInSlot(g, slot > 1 ? slot - 1 : n);
    // When no valid player holds that slot, the turn stays with c.
    return validPlayer(before) ? before : c;
}

int stateAfterJourney(const GameState& g, int c) {
    const int state = g.journeyState[static_cast<std::size_t>(c)];
    // -1 marks the player to return as an avatar at its next entry, which enterPlay acts on; a
    // state above 1 or a synergy beyond noMoreAvatars gives 0 instead.
    return state > 1 || g.level.karmicSynergy > noMoreAvatars ? 0 : -1;
}

// Puts every icon back at position 0; only with clearStates are the journey states reset as well.
void giveEternalRest(GameState& g, bool clearStates) {
    for (std::size_t i = 0; i < g.players.size(); ++i) {
        g.players[i].position = 0;
        if (clearStates) g.journeyState[i] = 0;
    }
}

} // namespace

bool enterPlay(Game& g, int p) {
    if (!validPlayer(p)) return false;
    const auto pi = static_cast<std::size_t>(p);
    // A waiting player climbs a realm only when the realm balance is zero; localOnly keeps the
    // welcome on this computer and leaves out the chances.
    if (realmBalance(g) == 0 && g.journeyState[pi] < 0) advanceRealm(g, true);
    // Entering with a winning hand ends the journey at once unless jump is on, and only for the
    // face-up player; the caller learns this from the true result.
    if (g.jumpOn != 1 && winningHand(g) && p == faceUpPlayer(g)) {
        showVictory(g, Victory::Cards);
        endJourney(g, 0);
        return true;
    }
    // journeyState is left as it is; the miracle multiplies the journey points and the current
    // player's bank.
    if (g.journeyState[pi] < 0) {
        avatarMiracle(g);
        if (playedHere(g))
            info(g, "AVATAR",
                 "        THE " + g.iconNames[pi] +
                     " PLAYER IS NOW AN AVATAR.\n"
                     "YOUR SCORE AND AVAILABLE TURNS WILL MIRACULOUSLY INCREASE\n"
                     "         BUT BEWARE SOME MIRACLES ARE TEMPORARY      ");
    }
    return false;
}

void showVictory(Game& g, Victory kind) {
    const int m = faceUpPlayer(g);
    const int c = g.currentPlayer;
    if (!validPlayer(m) || !validPlayer(c)) return;
    const std::string icon = g.iconNames[static_cast<std::size_t>(m)];
    std::string text;
    // Without entropy both kinds of victory get the same text.
    if (g.entropyOn != 1)
        text = "THE " + icon + " WINS BUT DID NOT BEAT THE UNIVERSE\n         TURN ON ENTROPY AND TRY AGAIN";
    else if (kind == Victory::Journey)
        text = "THE " + icon + " CONQUERED THE STARWEFT";
    else
        text = "THE " + icon + " BEAT THE COSMIC CARDS";
    // The title counts the current player's journeys, while the text names the face-up player's
    // icon.
    const std::string title =
        "JOURNEY " + std::to_string(g.players[static_cast<std::size_t>(c)].journey) + " COMPLETE";
    g.io.dialogs.message(title, text, Buttons::OK, Answer::OK, BoxIcon::None);
}

void completeJourney(Game& g) {
    const int c = g.currentPlayer;
    if (!validPlayer(c)) return;
    const auto ci = static_cast<std::size_t>(c);
    LevelState& l = g.level;
    // A state of 2 or more, the one that brings the avatar notice below, adds nothing to iconsIn
    // or humansIn.
    if (g.journeyState[ci] < 2) {
        ++l.iconsIn;
        ++l.humansIn;
    }
    const bool winning = winningHand(g);
    // With hyper on or without a winning hand the synergy is grown by the level factor; a winning
    // hand outside hyper keeps the synergy as it is.
    if (g.hyperOn == 1 || !winning) {
        if (!winning) {
            showVictory(g, Victory::Journey);
            fallenAngelGift(g); // may lower the synergy the gain is taken from
        }
        // Taken after fallenAngelGift, from the synergy it leaves.
        l.journeyPoints = journeyGain(g);
    } else {
        // The synergy counted is the one after the angel's price.
        fallenAngelGift(g);
        l.journeyPoints = l.karmicSynergy;
    }
    // With cards on and more than three icons in, the points are counted again from the synergy:
    // at levelStep 1 with no saves and journeyPoints 1800, 6 x 1800 = 10800 is added.
    if (g.cardsOn == 1 && l.iconsIn > 3) {
        fallenAngelGift(g);
        // A savesCount of -1 or less would make the divisor zero or negative, and the step is then
        // skipped.
        const long long divisor = 1LL + l.savesCount;
        if (divisor > 0) {
            const long long grown = static_cast<long long>(7 - l.levelStep) * l.journeyPoints;
            long long q = grown / divisor;
            if (grown % divisor != 0 && grown < 0) --q;
            l.journeyPoints = clampPoints(l.karmicSynergy + q);
        }
    }
    // The face-up player's innergy is banked before the current player's points are refreshed and
    // drawn.
    bankInnergy(g);
    refreshPoints(g, c);
    if (g.journeyState[ci] > 1)
        info(g, "AVATAR",
             "      THE " + g.iconNames[ci] +
                 " PLAYER MUST RETURN TO THE REALM BEYOND.\n"
                 "                    YOUR SCORE WILL INCREASE\n"
                 "      BUT AN AVATAR MUST BECOME HUMAN AGAIN BEFORE THEY RETURN\n"
                 "TO THE REALM BEYOND OR IN THIS WORLD THEY MAY ONLY RETURN AS MEMORY!");
    // Past the bodhisattva synergy in hyper the score is saved without asking; the wording depends
    // on whether anyone is still in the order of play.
    if (l.karmicSynergy > bodhisattvaSynergy && g.hyperOn == 1) {
        info(g, "FINAL SCORE",
             playersInOrder(g) == 0 ? "    WELCOME FELLOW SEEKER AND BODHISATTVA!\n"
                                      "YOU HAVE REACHED THE REALM BEYOND THE COSMOS\n"
                                      "           SAVE YOUR FINAL SCORE"
                                    : "     WELCOME FELLOW SEEKER AND MASTER OF THE COSMOS!\n"
                                      "      YOU HAVE REACHED THE REALM BEYOND THE COSMOS\n"
                                      " IN THE NEXT LIFE DO NOT LEAVE OUR FAITHFUL SERVANTS BEHIND\n"
                                      "     AND THEREBY GAIN MORE FAVOR AND POINTS IN HEAVEN\n"
                                      "                 SAVE YOUR FINAL SCORE",
             BoxIcon::None);
        saveFinalScore(g);
    } else {
        askToSaveScore(g);
    }
}

void endJourney(Game& g, int s) {
    const int c = g.currentPlayer;
    if (!validPlayer(c)) return;
    const auto ci = static_cast<std::size_t>(c);
    LevelState& l = g.level;
    playEffect(g, "BACH");
    // Where the current player is not played, only the notice is shown; the points and the choice
    // arrive from that computer with the state.
    if (!playedHere(g)) {
        showVictory(g, Victory::Journey);
        return;
    }
    // A hypercosmic journey without a winning hand has its own ending and skips completeJourney.
    if (g.hyperOn == 1 && !winningHand(g)) {
        endHyperJourney(g, s);
        return;
    }
    completeJourney(g);
    Player& player = g.players[ci];
    // Outside hyper, YES reincarnates; a NO, or any hyper journey that gets here, takes the icon
    // out for good below.
    if (g.hyperOn != 1 && askYesNo(g, "NEXT LEVEL",
                                   "   CLICK YES IF YOU WANT TO REINCARNATE\n"
                                   "              AT NEXT LEVEL \n"
                                   "     CLICK NO IF YOU WANT TO RETURN\n"
                                   "              AS AN AVATAR")) {
        // Reincarnating takes back one icon from iconsIn, and advanceRealm runs without localOnly,
        // so the First-Three-Minutes chances follow.
        player.turnsUsed = 1;
        --l.iconsIn;
        advanceRealm(g, false);
        // The hint is shown at most once per space s, never when iconsIn is a multiple of four;
        // validSpace guards the index into the 57 entries.
        if (validSpace(s) && l.guruHintShown[static_cast<std::size_t>(s)] == 0 && l.iconsIn % 4 != 0) {
            const int m = faceUpPlayer(g);
            const std::string icon =
                validPlayer(m) ? g.iconNames[static_cast<std::size_t>(m)] : std::string{};
            info(g, "INTUIFORMATION FROM GAME GURU",
                 icon + std::string(6, ' ') +
                     " IF YOU ARE TRAVELING ALONE,\n"
                     "       THE BIRD IN HAND SINGS FOR YOU\n"
                     "    OTHERWISE THE BIRD IN HAND POOPS ON YOU,\n"
                     "SOMETIMES YOU MIGHT WANT TO PUT IT IN THE BUSHES\n"
                     "                WITH THE OTHER TWO.");
            l.guruHintShown[static_cast<std::size_t>(s)] = 1;
        }
        showRanking(g, l.iconsIn);
        ++player.journey;
        // c was kept, so the journey state on the next line is still set for the leaving player
        // after the turn moves on.
        g.currentPlayer = playerBefore(g, c);
        g.journeyState[ci] = stateAfterJourney(g, c);
        broadcastState(g);
        // Every board that takes the state acts for the turn icon from then on. So does this one
        // over a connection, or the turn that passes next would be counted to another player here
        // than on the others.
        if (g.connected()) g.currentPlayer = turnIcon(g);
        return;
    }

    // The journey is over for good.
    g.display.Label[lbl::message].text = g.userNames[ci] + " YOUR JOURNEY IS OVER!!";
    const int marker = iconSpace(g, c);
    // The icon's space loses its border and is hidden.
    g.display.space[static_cast<std::size_t>(marker)].border = false;
    setInView(g, marker, false);
    player.orderPos = 0; // out of the order of play until the icon enters again
    emptyHand(g, c);
    g.event.askedQuestions.clear();
    g.journeyState[ci] = stateAfterJourney(g, c);
    l.hyperPassFlag[ci] = 0;

    // The leaver is the last traveller when fewer than two remain in the order or iconsIn has
    // reached a multiple of four.
    if (playersInOrder(g) < 2 || l.iconsIn % 4 == 0) {
        if (realmBalance(g) == 0 && askEndGame(g)) {
            // Positions are reset but the journey states are kept.
            giveEternalRest(g, false);
            // The game ends here, but the order of play still closes up behind the leaver.
            if (player.orderPos == 0) leaveOrder(g);
            return;
        }
        info(g, "MESSAGE FROM GOD",
             "YOU WERE THE LAST TRAVELER BETWEEN REBIRTH AND DEATH SO DESTINED TO REINCARNATE\n"
             "YOUR REFUSAL FORFEITS YOU THE CHANCE TO BE AN AVATAR.\n"
             "IF YOU TRAVELED IN THE REALM OF INNOCENCE YOU HAVE DOOMED\n"
             "YOURSELF AND YOUR FELLOWS TO THE BARDO OR REALM OF CHANCE",
             BoxIcon::Exclamation);
        g.event.animationMode = 3; // the closing show becomes the whirl
        // Each player for whom jumpz0 returns 1 gets its flags set and journeyState 1; the
        // leaver's own state is then put back to 0.
        for (int i = 0; i < playerCount; ++i)
            if (jumpz0(g, i) == 1) {
                entrocdsz(g, i, 0);
                jumpzz(g, i, 0);
                entropyz(g, i, 1);
                g.journeyState[static_cast<std::size_t>(i)] = 1;
            }
        l.iconsIn = 0;
        g.journeyState[ci] = 0;
    }

    showRanking(g, l.iconsIn);
    // The leaver's position and turns restart and its journey count moves on before it leaves the
    // order of play.
    player.position = 0;
    player.turnsUsed = 0;
    ++player.journey;
    g.dieNumber = 0;
    g.rightPath = false;
    if (player.orderPos == 0) leaveOrder(g);
    if (playedHere(g)) afterAction(g);
    // The battle is hidden and switched off before the state goes out.
    hideBattle(g);
    switchBattle(g, false);
    broadcastState(g);
}

void endHyperJourney(Game& g, int s) {
    const int c = g.currentPlayer;
    const int m = faceUpPlayer(g);
    if (!validPlayer(c) || !validPlayer(m)) return;
    const auto mi = static_cast<std::size_t>(m);
    LevelState& l = g.level;
    const bool here = playedHere(g);
    // The angel's price is taken first, so the synergy compared below is the one left after it.
    fallenAngelGift(g);
    const int under = iconSpace(g, m);
    // The face-up icon's figure moves onto s when s is not shown and the icon stands on a space
    // above 3; its old space is hidden.
    if (validSpace(s) && !inView(g, s) && under > 3) {
        setFigure(g, s, g.display.Image1[mi].picture);
        setInView(g, s, true);
        setInView(g, under, false);
    }
    // Past the bodhisattva synergy no points are fixed; the player is only told to finish with a
    // five-card zero sum.
    if (l.karmicSynergy > bodhisattvaSynergy) {
        if (here)
            info(g, "MESSAGE FROM GOD",
                 "YOU ARE A BODHISATTVA AND MASTER OF THE COSMOS!\n"
                 " NOW IT IS TIME TO JOIN YOUR FELLOW SEEKERS\n"
                 "       IN THE REALM BEYOND THE COSMOS\n"
                 " TO RECEIVE MORE POINTS AND THE FINAL GLORY\n"
                 "YOU MUST GET A FINAL ZERO SUM WITH FIVE CARDS");
    } else {
        // A winning hand keeps the synergy; otherwise journeyGain grows it by the level factor.
        l.journeyPoints = winningHand(g) ? l.karmicSynergy : journeyGain(g);
        // The bank and the save prompt happen only where the player is played, while refreshPoints
        // runs on every board that gets here.
        if (here) bankInnergy(g);
        refreshPoints(g, c);
        if (infiniteCosmicDue(g) && here)
            info(g, "INFINITECOSMIC GAME",
                 "     YOU HAVE FULLFILLED THE BODHISATTVA VOW\n"
                 "  ALL YOUR FELLOW SEEKERS HAVE PASSED AT LEAST ONCE\n"
                 "INTO THE REALM BEYOND WHILE YOU REMAINED IN THE COSMOS\n"
                 "   IF YOU ARE CAREFUL YOU MAY NOW PLAY FOREVER\n"
                 "       AND SAVE YOUR GAME WITHOUT PENALTY");
        // While the black power square is not shown, the face-up player becomes a bodhisattva and
        // a state above 1 is brought down to 1.
        if (!powerShown(g, m, PowerSquare::Black)) {
            if (here)
                info(g, "BODHISATTVA",
                     "  THE " + g.iconNames[mi] +
                         " PLAYER IS NOW A BODHISATTVA.\n"
                         "               IF YOU ARE CAREFUL \n"
                         "       YOU MAY BECOME A MASTER OF THE COSMOS      ");
            if (g.journeyState[mi] > 1) g.journeyState[mi] = 1;
        }
        if (here) askToSaveScore(g);
    }
    // The last traveller on this computer may end the game, which here also clears the journey
    // states; otherwise iconsIn restarts at 0.
    if (here && (playersInOrder(g) < 2 || l.iconsIn > 3)) {
        if (realmBalance(g) == 0 && askEndGame(g)) {
            giveEternalRest(g, true);
            return;
        }
        l.iconsIn = 0;
    }
    // Marks the face-up player as having passed in hyper; levelInconsistencies accepts only 0 or 1
    // here.
    l.hyperPassFlag[mi] = 1;
    if (g.journeyState[mi] > 1) g.journeyState[mi] = 1;
    g.cardAction = CardAction::None;
    // The chances for space s are given before the broadcast, so the other boards receive their
    // result with the state.
    awardChances(g, s);
    broadcastState(g);
}

} // namespace sw
