#pragma once
#include "core/board_picture.h"

#include <array>
#include <string>
#include <vector>

namespace sw {

// The guru's questions, the companion battle and the interventions.
struct EventState {
    // The show the animation timer runs: 0 the battle introduction, 1 a celebration, 3 the whirl.
    int animationMode = 0;
    std::string animationTune; // the sound file the show plays
    // The opening show's hold and steps until a show sets its own: a battle's introduction zooms
    // with whatever the last show left.
    int holdTime = 10000;     // ms the picture rests at full size
    int animationSteps = 16;  // zoom steps
    int movingPicture = 0;    // the show picture that zooms
    int billionFlag = 0;      // the one-billion show has been shown
    int animationStarted = 0; // 1 while a show or an introduction runs
    int animationSize = 0;    // the picture is the board's size divided by this
    int animationPhase = 0;   // 0 while the picture grows, 1 while it shrinks
    int angelState = 0;       // the fallen angel's die flag; every roll clears it
    int dejaVuFace = 0;       // the deja vu picture: 0 a second chance, 1 one more roll
    int battlePick = 2;       // 2 no beast touched in this battle, 0 the dragon, 1 the tiger
    // While a show or a battle's introduction zooms over the board; the animation timer runs then.
    bool showRuns = false;
    // While the companion's battle is on, its introduction included; the battle timer runs then.
    bool battleRuns = false;
    // The companion battle.
    int battleOn = 1;     // BATTLE ON/OFF of the menu: 0 no battle follows a forward move
    int pickedBeast = -1; // the beast touched; -1 while a touch still counts
    int battleTicks = 0;  // the battle's clock: 1 a tick, 3 a tick once a beast was touched
    int battlePlayer = 0; // whose figure fights
    // Where the beasts stand on the board picture, in its twips.
    int dragonTop = beastSize, dragonLeft = beastSize;
    int tigerTop = 0, tigerLeft = 0;
    int targetTop = 0, targetLeft = 0; // where the mouse leads the figure
    int weaponCursor = 0;              // the weapon frame the mouse pointer takes
    // The guru's questions answered right: per player, and by anybody since the last journey ended.
    std::array<std::vector<int>, 4> correctAnswers{};
    std::vector<int> askedQuestions;
    // The guru's question texts (1..42; 0 unused) and the answer notes, one per space number 0..50.
    // The questions are edited with the guru; the notes are shown when a space is clicked.
    std::array<std::string, 43> guruQuestions{};
    std::array<std::string, 51> guruAnswers{};
    int questionSwitch = 1;    // 0 the guru asks nothing
    int questionNumber = 0;    // the question drawn last, 1..42
    std::string questionText;  // that question as the guru's box asks it, the icon's name before it
    int rollQuestioned = 0;    // over a connection: the guru has asked once for this roll
    bool questionOwed = false; // over a connection: the roll's question waits for the mover's last word
    // The editor panel: 1 a question is being changed, 2 an answer; and which one.
    int editMode = 0;
    int editNumber = 0;
    friend bool operator==(const EventState&, const EventState&) = default;
};

} // namespace sw
