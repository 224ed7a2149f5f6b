/*
 * Keeps the journey level. lowerJourneyLevel rolls levelCounter and levelStep on to the next step
 * and recomputes the allowances. checkJourneyLevel calls it when the turns or cards are used up,
 * and startLevels sets a new game's modes and first level. levelInconsistencies reports
 * out-of-range values, and the imaginary spacetime functions hold the flag that the points code
 * checks and draw its message and frame.
 */
#include "scoring/levels.h"

#include "core/game.h"
#include "core/labels.h"
#include "core/queries.h"
#include "scoring/allowances.h"

namespace sw {

void lowerJourneyLevel(GameState& g) {
    if (g.entropyOn == 0) {
        g.display.Label[lbl::level].text = "OFF";
        return;
    }
    LevelState& l = g.level;
    // Counters 1 to 5 go up by one, and 6 or any out-of-range value wraps to 1; startLevels sets 6
    // first, so a new game lands on step 1.
    l.levelCounter = l.levelCounter >= 1 && l.levelCounter <= 5 ? l.levelCounter + 1 : 1;
    // The die rolls through its six faces and stays on the new step; the window shows the roll.
    g.display.Image2.picture = Picture::dieFace(l.levelCounter);
    l.levelStep = l.levelCounter;
    recomputeAllowances(g);
    g.display.Label[lbl::level].text = levelCaption(g);
}

void checkJourneyLevel(Game& g, LevelCheck after) {
    const LevelState& l = g.level;
    // Due when the turns pass their allowance or, with jump off, when the cards drawn exceed the
    // cards still allowed: with an allowance of 10, drawing 6 is due and drawing 5 is not.
    const bool due = g.entropyOn == 1 && (l.turnsTaken > l.turnAllowance ||
                                          (g.jumpOn == 0 && l.cardsDrawn > l.cardAllowance - l.cardsDrawn));
    Control& message = g.display.Label[lbl::message];
    if (!due) {
        message.text.clear();
        return;
    }
    if (shownLevel(g) > 1) {
        lowerJourneyLevel(g);
        message.text = "JOURNEY LEVEL LOWERED";
        g.io.sound.beep();
        return;
    }
    // At level 1 only a space click in hyper escapes the dead universe; entropy goes off, so later
    // checks are never due.
    if (after == LevelCheck::SpaceClick && g.hyperOn == 1) {
        // The hypercosmic game goes on in imaginary spacetime, with no more level checks.
        setImaginarySpacetime(g, true);
        g.entropyOn = 0;
        return;
    }
    message.text = "THE UNIVERSE IS DEAD!";
    g.io.sound.beep();
}

void startLevels(GameState& g) {
    entropyz0(g, 1);
    entrocdsz0(g, 0);
    supgamez0(g, 0);
    jumpzz0(g, 1);
    g.display.Label[lbl::cardsMode].visible = true;
    g.display.Label[lbl::cardsMode].text = "JUMP ON";
    LevelState& l = g.level;
    l.levelStep = 1;
    l.levelCounter = 6;
    l.turnsTaken = 0;
    l.cardsDrawn = 0;
    l.cardAllowance = 0;
    l.extraCardUnits = 0;
    lowerJourneyLevel(g);
}

void levelInconsistencies(const GameState& g, std::vector<std::string>& faults) {
    const LevelState& l = g.level;
    if (l.levelStep < 1 || l.levelStep > 6)
        faults.push_back("levelStep " + std::to_string(l.levelStep) + " outside 1..6");
    if (l.levelCounter < 1 || l.levelCounter > 6)
        faults.push_back("levelCounter " + std::to_string(l.levelCounter) + " outside 1..6");
    for (std::size_t i = 0; i < l.hyperPassFlag.size(); ++i)
        if (l.hyperPassFlag[i] != 0 && l.hyperPassFlag[i] != 1)
            faults.push_back("hyperPassFlag[" + std::to_string(i) + "] is not 0 or 1");
}

void setImaginarySpacetime(GameState& g, bool on) {
    g.level.imaginarySpacetime = on;
    drawImaginarySpacetime(g);
}

void drawImaginarySpacetime(GameState& g) {
    g.display.Label[lbl::imaginarySpacetime].visible = g.level.imaginarySpacetime;
    g.display.Shape1.visible = g.level.imaginarySpacetime;
}

bool inImaginarySpacetime(const GameState& g) {
    return g.level.imaginarySpacetime;
}

} // namespace sw
