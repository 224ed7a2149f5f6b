/*
 * Picks, names and plays the board's WAV files through the one player in the game's I/O. Sound
 * names become paths under the sound folder; the class of the loaded path tells the opening music
 * and the beasts from other sounds, which is what busy checks and hover stops go by. The music
 * switch gates the music calls, the effects ignore it, and the menu and variable tables reach the
 * switch and the queries by name.
 */
#include "core/sound_rules.h"

#include "core/game.h"

#include <algorithm>
#include <array>

namespace sw {

namespace {

// The music of the landing spaces. The card spaces play nothing; any space not listed plays the
// file loaded last again.
struct SpaceMusic {
    // Up to four spaces share a file; unused entries are -1, which never matches a space number.
    std::array<int, 4> spaces;
    const char* file;
};
// The first row whose spaces hold a number wins; every number appears in one row at most.
constexpr std::array<SpaceMusic, 11> spaceMusic{{
    {{0, -1, -1, -1}, "BEETHOVN.WAV"},
    {{4, 42, -1, -1}, "FNTSFF15.WAV"},
    {{9, 17, 25, 38}, "FNTSFF11.WAV"},
    {{7, 19, 28, 36}, "FNTSFF07.WAV"},
    {{10, 16, 29, 35}, "FNTSFF18.WAV"},
    {{11, 34, -1, -1}, "FNTSFF06.WAV"},
    {{12, 14, 31, 33}, "FNTSFF08.WAV"},
    {{15, 30, -1, -1}, "FNTSFF16.WAV"},
    {{21, 40, -1, -1}, "FNTSFF10.WAV"},
    {{22, 43, -1, -1}, "FNTSFF12.WAV"},
    {{45, 50, 52, -1}, "FNTSFF04.WAV"},
}};
// These spaces return before the player is touched, so whatever is playing goes on.
constexpr std::array<int, 14> silentSpaces{5, 6, 8, 13, 18, 20, 23, 24, 26, 27, 32, 37, 39, 41};

// nullptr when the space is in no row; the caller then keeps the player's current file.
const char* musicOfSpace(int s) {
    for (const SpaceMusic& m : spaceMusic)
        if (std::find(m.spaces.begin(), m.spaces.end(), s) != m.spaces.end()) return m.file;
    return nullptr;
}

// A sound's name is a plain file name inside the sound folder, never a way out of it.
bool plainName(std::string_view name) {
    // A refused name plays nothing and reports nothing.
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
           name != "..";
}

// Closes the player, loads the file and plays it.
void play(Game& g, const std::string& path) {
    // Closing first lets the new file replace whatever is loaded or playing.
    SoundPlayer& player = g.io.sound;
    player.command(SoundCommand::Close);
    player.setFileName(path);
    player.command(SoundCommand::Open);
    player.command(SoundCommand::Play);
}

} // namespace

// Example: with the folder "snd/" and the name "roar" the path is "snd/roar.WAV"; the folder is
// taken as it stands, with no separator added.
std::string soundPath(const Game& g, std::string_view name) {
    return g.soundFolder + std::string(name) + ".WAV";
}

// The loaded path is compared exactly, case included, with the paths these names build.
int soundClass(const Game& g) {
    const std::string file = g.io.sound.fileName();
    if (file == soundPath(g, "TCHAIKOV")) return 2;
    if (file == soundPath(g, "roar") || file == soundPath(g, "growl")) return 1;
    return 0;
}

bool isBusy(const Game& g) {
    return g.io.sound.isPlaying() && soundClass(g) != 2;
}

// Spaces outside 0..56 and the silent spaces leave the player alone; an unlisted space replays the
// loaded file.
void playSpaceMusic(Game& g, int space) {
    if (!g.musicOn || space < 0 || space > 56) return;
    if (std::find(silentSpaces.begin(), silentSpaces.end(), space) != silentSpaces.end()) return;
    SoundPlayer& player = g.io.sound;
    // Here the file is set before the close, unlike play, which closes first.
    if (const char* file = musicOfSpace(space)) player.setFileName(g.soundFolder + file);
    player.command(SoundCommand::Close);
    player.command(SoundCommand::Open);
    player.command(SoundCommand::Play);
}

void playMusic(Game& g, std::string_view name) {
    if (!g.musicOn) {
        g.io.sound.command(SoundCommand::Stop);
        return;
    }
    if (plainName(name)) play(g, soundPath(g, name));
}

// A playing sound is never cut off here, whatever its class.
void playMusicIfIdle(Game& g, std::string_view name) {
    if (g.io.sound.isPlaying() || !g.musicOn || !plainName(name)) return;
    play(g, soundPath(g, name));
}

void playEffect(Game& g, std::string_view name) {
    if (plainName(name)) play(g, soundPath(g, name));
}

// Only class 0 is stopped: the beasts and the opening music go on.
void stopMusicOnHover(Game& g) {
    if (soundClass(g) == 0) g.io.sound.command(SoundCommand::Stop);
}

// The caption and hint describe the new state and hint at what the next click does.
void musicButton(Game& g) {
    Control& button = g.display.Command1;
    if (g.musicOn) {
        g.musicOn = false;
        button.text = "MUSIC OFF";
        button.hint = "SPEAKERS MUST BE ON TO HEAR MUSIC. \nTHIS BUTTON TURNS MUSIC ON!";
    } else {
        g.musicOn = true;
        button.text = "MUSIC ON";
        button.hint = "THIS BUTTON TURNS MUSIC OFF! ";
    }
}

void flipMusic(Game& g) {
    g.musicOn = !g.musicOn;
}

void addSoundMenus(MenuTable& t) {
    t["Command1"] = [](Game& g) { musicButton(g); };
    t["mnumusic"] = [](Game& g) { flipMusic(g); };
}

// The two queries give their answers as text: the class digit, and "1" or "0".
void addSoundVars(VarTable& t) {
    addFlag(t, "musicOn", [](Game& g) -> bool& { return g.musicOn; });
    addQuery(t, "soundClass()", [](const Game& g) { return std::to_string(soundClass(g)); });
    addQuery(t, "isBusy()", [](const Game& g) { return std::string(isBusy(g) ? "1" : "0"); });
}

} // namespace sw
