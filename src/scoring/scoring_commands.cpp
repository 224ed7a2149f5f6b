/*
 * Registers the scoring module's handlers and values under the names the menu and state tables
 * look them up by. addScoringMenus binds menu names to actions. addScoringVars exposes level
 * fields, a flag, per-player arrays, read-only queries and the high-score slots as named values
 * with getters and, where given, checked setters.
 */
#include "scoring/scoring_commands.h"

#include "core/game.h"
#include "core/queries.h"
#include "scoring/high_scores.h"
#include "scoring/levels.h"
#include "scoring/modes.h"
#include "scoring/points.h"
#include "scoring/rankings.h"
#include "scoring/score_file.h"

#include <cstdint>

namespace sw {

void addScoringMenus(MenuTable& t) {
    // Each entry binds a menu name to the handler stored for it.
    t["mnuoff"] = toggleEntropy;
    t["mnucdsonoff"] = toggleCards;
    t["mnujonly"] = toggleJump;
    t["mnusuper"] = toggleHyper;
    t["mnustatus"] = showGameStatus;
    t["mnuplaypoints"] = showInnergy;
    t["mnuscoring"] = showPointsHelp;
    t["mnuranking"] = showRankingHelp;
    t["scrsav"] = saveFinalScore;
    t["scropen"] = listScoreFile;
    // Both names are bound to the same handler, addHighScore.
    t["mnuadd"] = addHighScore;
    t["mnulstscr"] = addHighScore;
    // The lambda fixes showHighScores' second argument to true.
    t["mnushohiscore"] = [](Game& g) { showHighScores(g, true); };
}

void addScoringVars(VarTable& t) {
// The macro registers each level field under its own name, spelled by #field, with a getter that
// returns a reference into g.level. It is undefined straight after use so that it stays local.
#define SW_LEVEL(field) addInt(t, #field, [](Game& g) -> int& { return g.level.field; })
    SW_LEVEL(levelCounter);
    SW_LEVEL(levelStep);
    SW_LEVEL(turnsTaken);
    SW_LEVEL(turnAllowance);
    SW_LEVEL(cardsDrawn);
    SW_LEVEL(cardAllowance);
    SW_LEVEL(extraCardUnits);
    SW_LEVEL(humansIn);
    SW_LEVEL(iconsIn);
    SW_LEVEL(karmicSynergy);
    SW_LEVEL(journeyPoints);
    SW_LEVEL(guruMultiplier);
    SW_LEVEL(winningHandSize);
    SW_LEVEL(savesCount);
#undef SW_LEVEL
    // The dead universe's notice and frame show the imaginary spacetime it is set to.
    addFlag(t, "imaginarySpacetime", [](Game& g) -> bool& { return g.level.imaginarySpacetime; });
    // The setter that addFlag registered is replaced. Only the texts 0 and 1 are accepted, and the
    // change goes through setImaginarySpacetime rather than writing the flag alone. Any other text
    // returns false.
    t.at("imaginarySpacetime").set = [](Game& g, const std::string& v) {
        if (v != "0" && v != "1") return false;
        setImaginarySpacetime(g, v == "1");
        return true;
    };
    addInt(t, "animationMode", [](Game& g) -> int& { return g.event.animationMode; });
    addText(t, "animationTune", [](Game& g) -> std::string& { return g.event.animationTune; });
    addInt(t, "holdTime", [](Game& g) -> int& { return g.event.holdTime; });
    addInt(t, "animationSteps", [](Game& g) -> int& { return g.event.animationSteps; });
    addInt(t, "billionFlag", [](Game& g) -> int& { return g.event.billionFlag; });
    // There are four entries per array, named omsBank[0] to omsBank[3] and so on. i is captured by
    // value, so each lambda keeps its own index.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string idx = "[" + std::to_string(i) + "]";
        addInt(t, "omsBank" + idx, [i](Game& g) -> int& { return g.level.omsBank[i]; });
        addInt(t, "hyperPassFlag" + idx, [i](Game& g) -> int& { return g.level.hyperPassFlag[i]; });
    }
    // Queries only read. Each call recomputes its value and returns it as text.
    addQuery(t, "levelPoints()", [](const Game& g) { return std::to_string(levelPoints(g)); });
    addQuery(t, "basePoints()", [](const Game& g) { return std::to_string(basePoints(g)); });
    addQuery(t, "averageTurnsUsed()", [](const Game& g) { return std::to_string(averageTurnsUsed(g)); });
    addQuery(t, "realmBalance()", [](const Game& g) { return std::to_string(realmBalance(g)); });
    addQuery(t, "infiniteCosmicDue()",
             [](const Game& g) { return std::string(infiniteCosmicDue(g) ? "1" : "0"); });
    addQuery(t, "faceUpPlayer()", [](const Game& g) { return std::to_string(faceUpPlayer(g)); });
    // Each slot gets one score entry and one name entry, both read through slotText.
    for (std::size_t k = 0; k < highScoreSlots; ++k) {
        const std::string idx = "[" + std::to_string(k) + "]";
        t["scoreSlots" + idx] = StateVar{[k](const Game& g) { return slotText(g.highScores.scoreSlots[k]); },
                                         [k](Game& g, const std::string& v) {
                                             long long n = 0;
                                             // Text that is not a whole number, or that lies
                                             // outside the 32-bit range, is refused and leaves the
                                             // slot as it was. For example, 3000000000 is refused
                                             // and -5 is stored.
                                             if (!parseInt(v, n) || n < INT32_MIN || n > INT32_MAX)
                                                 return false;
                                             g.highScores.scoreSlots[k] =
                                                 TypedValue::int32(static_cast<std::int32_t>(n));
                                             return true;
                                         }};
        t["nameSlots" + idx] = StateVar{[k](const Game& g) { return slotText(g.highScores.nameSlots[k]); },
                                        [k](Game& g, const std::string& v) {
                                            // An empty text clears the name slot to an empty value
                                            // rather than storing empty text.
                                            g.highScores.nameSlots[k] =
                                                v.empty() ? TypedValue{} : TypedValue::text(v);
                                            return true;
                                        }};
    }
}

} // namespace sw
