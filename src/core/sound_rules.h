#pragma once
#include "core/input_types.h"
#include "core/state_vars.h"

#include <string>
#include <string_view>

namespace sw {

struct Game;

// The board's one WAV player. Music plays only while the music switch (musicOn) is on; the effect
// sounds play regardless. Every file lies in the game's sound folder (Game::soundFolder).

// The player's file for a sound name: the sound folder + name + ".WAV".
std::string soundPath(const Game& g, std::string_view name);
// 2 while the opening music is loaded, 1 for the companion battle's beasts (roar, growl), 0 for
// anything else.
int soundClass(const Game& g);
// A sound other than the opening music is playing: moves wait for it.
bool isBusy(const Game& g);

// The music for the space an icon has landed on.
void playSpaceMusic(Game& g, int space);
// Music by name: with the switch off it only stops the player.
void playMusic(Game& g, std::string_view name);
// Music by name, unless something is playing or the switch is off.
void playMusicIfIdle(Game& g, std::string_view name);
// An effect sound by name, whatever the switch says.
void playEffect(Game& g, std::string_view name);

// The pointer over a face-up card or a number-side stack stops the music, not the beasts nor the
// opening music.
void stopMusicOnHover(Game& g);

// The MUSIC button (Command1): flips the switch and says so on its caption and hint.
void musicButton(Game& g);
// MUSIC ON/OFF: flips the switch only; the button keeps its caption.
void flipMusic(Game& g);

// "Command1" and "mnumusic".
void addSoundMenus(MenuTable& t);
// musicOn, and the queries soundClass() and isBusy().
void addSoundVars(VarTable& t);

} // namespace sw
