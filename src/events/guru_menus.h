#pragma once
#include "core/input_types.h"
#include "core/state_vars.h"

#include <string>

namespace sw {

struct Game;

// The user writes in the guru's editor box; the box holds `text` now.
void changeText1(Game& g, const std::string& text);
// QUESTION ON/OFF and the CHANGE Q's AND A's menu with the editor panel's buttons (CHANGE
// "Command2", CANCEL "Command3").
void addGuruMenus(MenuTable& t);
// The guru's values by name: the switch, the last question, the editor, the answer lists
// ("correctAnswers[2]", "askedQuestions": numbers separated by blanks) and the texts
// ("guruQuestions[7]", "guruAnswers[0]").
void addGuruVars(VarTable& t);

// The menu commands and buttons, one by one.
void toggleQuestions(Game& g);     // QUESTION ON/OFF
void changeCurrentText(Game& g);   // CHANGE CURRENT Q OR A
void reviewTexts(Game& g);         // REVIEW AND CHANGE Q's AND A's
void applyEdit(Game& g);           // CHANGE
void cancelEdit(Game& g);          // CANCEL
void saveGuruTexts(Game& g);       // SAVE Q's AND A's
void openGuruTexts(Game& g);       // OPEN Q's AND A's
void restoreDefaultTexts(Game& g); // REGULAR Q's AND A's
// The questions or answers (by editMode) shown one by one, with the offer to change one.
void previewTexts(Game& g);

} // namespace sw
