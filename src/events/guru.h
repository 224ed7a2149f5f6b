#pragma once
#include <string>
#include <vector>

namespace sw {

struct Game;
struct GameState;
struct EventState;

constexpr int guruQuestionCount = 42; // numbered 1..42
constexpr int guruAnswerCount = 51;   // numbered 0..50, one per space number

// The built-in questions, 1..42, into the guru's table.
void loadDefaultQuestions(EventState& e);
// Questions 1..22 are true statements, 23..42 false ones.
bool isRightAnswer(int question, bool answeredYes);
// Whether the guru asks on space s now: some spaces only while the deck card is away, others only
// while the discard stack is.
bool isQuestionSpace(const GameState& g, int s);
// "PRINCE HAS 3 CORRECT ANSWERS"
std::string correctAnswersText(const GameState& g, int p);

// After a turn: the guru may quiz the marked player standing on a question space.
void askGuruQuestion(Game& g);
// The current player answered right: its count, the multiplier of the next points and, at the
// tenth right answer, the celebration.
void rewardCorrectAnswer(Game& g);
// The guru has no question this time.
void showGuruExcuse(Game& g);
// The guru's rhyme for the marked player's space, once per space and game.
void showGuruRhyme(Game& g);
// Values of the guru that no rule could have left: a question or an edited text outside its table.
void guruInconsistencies(const GameState& g, std::vector<std::string>& faults);

} // namespace sw
