#pragma once
#include "core/input_types.h"
#include "core/state_vars.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace sw {

struct Game;
struct GameState;

// A saved game is two files: the game file the user names and the card file beside it, whose name
// is the game file's with "royal" appended (game.dat and game.datroyal).

// SAVE GAME: the game goes to a file chosen in the save dialog.
void saveGame(Game& g);
// The same save before the game is left for another (OPEN GAME, NEW GAME): the answer lists go as
// they were last stored, and this computer's number follows them. Cancelling ends only the save.
void saveBeforeLeaving(Game& g);
// The question before the running game is left, asked while anybody is or was in the game: the
// guru's lists are emptied whatever the answer, and Yes saves the game first.
void offerSaveBeforeLeaving(Game& g);
// NEW GAME keeps the running game in the freezer file of the user's data folder without asking.
void freezeGame(Game& g);
std::filesystem::path freezerPath(const Game& g);
// OPEN GAME: a game file chosen in the open dialog, with its card file, replaces the running game.
// A file that cannot be read, is damaged or holds a game that does not hold together is refused
// with a box, and the running game stays as it was.
void openGame(Game& g);

// The card file of a game file: the name with "royal" appended; it is written together with its
// game file. royalopen reads one into g and then loads the switches from player 1 (false, g partly
// written, when the bytes are not a card file).
std::filesystem::path cardFilePath(const std::filesystem::path& gameFile);
bool royalopen(GameState& g, std::span<const std::uint8_t> cardFile);

// The guru's answer lists into the tables a saved game and a full state keep, and back.
void storeAnswerLists(GameState& g);
void restoreAnswerLists(GameState& g);

// SAVE GAME "mnusave" and OPEN GAME "mnuopen".
void addSavingMenus(MenuTable& t);
// gameFileName, pointsCaption[p], and the stored lists ("storedCorrectAnswers[1]",
// "storedAskedQuestions": the numbers of the table separated by blanks).
void addSavingVars(VarTable& t);

} // namespace sw
