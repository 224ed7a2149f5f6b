/*
 * Tests the sound rules against a fake sound platform that records every command in a log and
 * every started file in a played list. The cases cover music chosen by the landing space and the
 * music switch, the music button and menu entry, music versus effects by name, how a playing sound
 * holds back moves, and which sounds a hover over a hand stops. The fixture points the game's
 * sound folder at a fixed folder, so file() builds the same full paths the rules use. WavFileTest
 * then writes and reads WAV files in a temporary file of its own.
 */
#include "core/sound_rules.h"
#include "persistence/wav_file.h"
#include "play/input.h"
#include "support/fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sw {
namespace {

class SoundTest : public test::GameTest {
  protected:
    // Every name the rules play resolves under folder, so an expected path is file(name).
    SoundTest() { game.soundFolder = folder; }
    std::string file(const std::string& name) const { return folder + name; }
    // Tests compare this log entry for entry, so the order of commands matters as well as their
    // number.
    const std::vector<std::string>& log() const { return platform.sound.log; }
    static constexpr const char* folder = "/usr/share/starweft/sounds/";
};

using Log = std::vector<std::string>;

TEST_F(SoundTest, LandingMusicFollowsTheSpaceAndTheSwitch) {
    // One landing: the music switch, the space landed on, the file expected to be loaded, and
    // whether anything is played.
    struct Case {
        int musicOn;
        int space;
        const char* newFile; // nullptr: the file loaded last plays again
        bool plays;
    };
    const Case cases[] = {
        {0, 0, nullptr, false},        {1, 0, "BEETHOVN.WAV", true},  {1, 4, "FNTSFF15.WAV", true},
        {1, 34, "FNTSFF06.WAV", true}, {1, 52, "FNTSFF04.WAV", true}, {1, 43, "FNTSFF12.WAV", true},
        {1, 44, nullptr, true},        {1, 2, nullptr, true},         {1, 5, nullptr, false},
        {1, 41, nullptr, false},
    };
    // Each case starts from a fresh fake that is already playing FNTSFF07.WAV, so a case with no
    // new file can be checked against the file loaded last; for {1, 44, nullptr, true} the log is
    // close, OPEN, play, and played holds FNTSFF07.WAV.
    for (const Case& c : cases) {
        SCOPED_TRACE("space " + std::to_string(c.space) + ", music " + std::to_string(c.musicOn));
        platform.sound = test::FakeSound{};
        platform.sound.startPlaying(file("FNTSFF07.WAV"));
        game.musicOn = c.musicOn;
        playSpaceMusic(game, c.space);
        Log expected;
        if (c.newFile) expected.push_back("file " + file(c.newFile));
        // A played piece always logs close, OPEN and play, after the file entry when a new file is
        // loaded.
        if (c.plays) expected.insert(expected.end(), {"close", "OPEN", "play"});
        EXPECT_EQ(log(), expected);
        // A case that plays nothing must leave the sound started before the call still playing.
        if (c.plays)
            EXPECT_EQ(platform.sound.played, Log{file(c.newFile ? c.newFile : "FNTSFF07.WAV")});
        else
            EXPECT_TRUE(platform.sound.playing) << "what plays goes on";
    }
}

// The button says what the switch is; the menu entry flips the switch behind the button's back.
// Neither starts or stops a sound.
TEST_F(SoundTest, ButtonAndMenuEntryFlipTheSwitch) {
    // A reference, so each check reads the button's text and hint as they stand after the last
    // toggle.
    const Control& button = game.display.Command1;
    EXPECT_FALSE(game.musicOn);
    EXPECT_EQ(button.text, "MUSIC OFF");
    EXPECT_EQ(button.hint, "TURNS ON MUSIC ");
    ASSERT_TRUE(menuCommand(game, "Command1"));
    EXPECT_TRUE(game.musicOn);
    EXPECT_EQ(button.text, "MUSIC ON");
    EXPECT_EQ(button.hint, "THIS BUTTON TURNS MUSIC OFF! ");
    ASSERT_TRUE(menuCommand(game, "Command1"));
    EXPECT_FALSE(game.musicOn);
    EXPECT_EQ(button.text, "MUSIC OFF");
    EXPECT_EQ(button.hint, "SPEAKERS MUST BE ON TO HEAR MUSIC. \nTHIS BUTTON TURNS MUSIC ON!");
    // The menu entry flips musicOn but leaves the button reading "MUSIC OFF", so the two can
    // disagree; the empty log at the end shows that no toggle touched the sound.
    ASSERT_TRUE(menuCommand(game, "mnumusic"));
    EXPECT_TRUE(game.musicOn);
    EXPECT_EQ(button.text, "MUSIC OFF");
    ASSERT_TRUE(menuCommand(game, "mnumusic"));
    EXPECT_FALSE(game.musicOn);
    EXPECT_TRUE(log().empty());
}

TEST_F(SoundTest, MusicByNameAsksTheSwitchAndTheEffectsDoNot) {
    // With soundsLast set, a started sound goes on playing; the "BACH still plays" check below
    // relies on this.
    platform.sound.soundsLast = true;
    // The switch is off by default, so playMusic only logs Stop and playMusicIfIdle logs nothing,
    // while playEffect plays BACH regardless of the switch.
    playMusic(game, "TCHAIKOV");
    EXPECT_EQ(log(), (Log{"Stop"}));
    playMusicIfIdle(game, "growl");
    playEffect(game, "BACH");
    EXPECT_EQ(log(), (Log{"Stop", "close", "file " + file("BACH.WAV"), "OPEN", "play"}));

    game.musicOn = true;
    playMusicIfIdle(game, "roar"); // BACH still plays
    EXPECT_EQ(platform.sound.played, Log{file("BACH.WAV")});
    // Clearing playing makes the fake idle, so the next playMusicIfIdle starts roar.
    platform.sound.playing = false;
    playMusicIfIdle(game, "roar");
    EXPECT_EQ(platform.sound.file, file("roar.WAV"));
    playMusic(game, "TCHAIKOV");
    EXPECT_EQ(platform.sound.played, (Log{file("BACH.WAV"), file("roar.WAV"), file("TCHAIKOV.WAV")}));
    // A name is a file of the sound folder and nothing else.
    playMusic(game, "../../secret");
    playEffect(game, "sub/BACH");
    EXPECT_EQ(platform.sound.played.size(), 3u);
}

// The opening music may play on while the game goes on; any other sound holds the pieces back.
TEST_F(SoundTest, MovesWaitForEverySoundButTheOpeningMusic) {
    platform.sound.soundsLast = true;
    playEffect(game, "BACH");
    // An effect makes the game busy: pressing an icon is refused and label 4 asks for patience.
    EXPECT_TRUE(isBusy(game));
    EXPECT_FALSE(pressIcon(game, 0));
    EXPECT_EQ(game.display.Label[4].text, "FOR HEAVEN'S SAKE, WAIT!");
    // The order-of-play picture keeps asking for patience until the sound is over.
    mouseOverOrderImage(game);
    EXPECT_EQ(game.display.Label[4].text, "FOR HEAVEN'S SAKE, WAIT!");

    game.musicOn = true;
    playMusic(game, "TCHAIKOV");
    EXPECT_TRUE(platform.sound.playing);
    // TCHAIKOV is sound class 2, the one class that isBusy lets the game go on under.
    EXPECT_EQ(soundClass(game), 2);
    EXPECT_FALSE(isBusy(game));
    mouseOverOrderImage(game);
    EXPECT_EQ(game.display.Label[4].text, "TRY AGAIN!");
    EXPECT_TRUE(pressIcon(game, 0));
}

TEST_F(SoundTest, HoveringOverAHandStopsTheMusicButNotTheBeastsNorTheOpeningMusic) {
    struct Case {
        const char* file;
        int soundClass;
    };
    // Class 0 files are stopped with one Stop, while class 1 (growl, roar) and class 2 keep
    // playing and log nothing.
    for (const Case c : {Case{"FNTSFF11.WAV", 0}, Case{"BACH.WAV", 0}, Case{"growl.WAV", 1},
                         Case{"roar.WAV", 1}, Case{"TCHAIKOV.WAV", 2}}) {
        SCOPED_TRACE(c.file);
        platform.sound = test::FakeSound{};
        platform.sound.startPlaying(file(c.file));
        // Label 29 is cleared first, so the check shows that hoverHand writes it in every case.
        game.display.Label[29].text.clear();
        hoverHand(game, 2);
        EXPECT_EQ(soundClass(game), c.soundClass);
        EXPECT_EQ(platform.sound.playing, c.soundClass != 0);
        EXPECT_EQ(log(), c.soundClass == 0 ? Log{"Stop"} : Log{});
        EXPECT_EQ(game.display.Label[29].text, "SLAY YOUR ENEMY OR IT WILL TWIST AND DISTORT THE STARWEFT!");
    }
}

// The file name carries the process id, so test processes running at the same time use separate
// files.
class WavFileTest : public ::testing::Test {
  protected:
    // Runs after each test, including a failed one, so no file is left for the next test.
    void TearDown() override { std::filesystem::remove(path); }
    void writeBytes(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("starweft-wav-" + std::to_string(::getpid()) + ".WAV");
};

TEST_F(WavFileTest, WrittenFileReadsBackWithItsFormatAndLength) {
    // 2205 samples of 16 bits at 22050 Hz make 4410 data bytes after the 44-byte header, and 0.1
    // seconds.
    const std::vector<std::int16_t> samples(2205, -1234);
    ASSERT_TRUE(writeWav(path, samples, 22050));
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 44u + 4410u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
    // The first sample is little-endian: low byte | high byte << 8 gives 0x10000 - 1234 = 64302,
    // the 16-bit two's complement of -1234.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[44]) | static_cast<std::uint8_t>(bytes[45]) << 8,
              0x10000 - 1234);

    const auto info = readWavInfo(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, 1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050u);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->dataBytes, 4410u);
    // seconds is 4410 bytes / (22050 Hz × 1 channel × 2 bytes) = 0.1.
    EXPECT_DOUBLE_EQ(info->seconds(), 0.1);
}

TEST_F(WavFileTest, BrokenFilesAreRefusedAndAShortDataChunkCountsWhatIsThere) {
    const auto good = wavBytes(std::vector<std::int16_t>(100, 0), 8000);
    // Keeps the first n bytes of the good file.
    auto cut = [&good](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + n); };
    auto dataFirst = good; // the format chunk renamed: data comes before any format
    // Bytes 12 to 15 hold the id of the first chunk after "RIFF", the size and "WAVE".
    for (std::size_t k = 0; k < 4; ++k) dataFirst[12 + k] = static_cast<std::uint8_t>("data"[k]);
    auto noRate = good;
    // Bytes 24 to 31 of the fmt chunk hold the sample rate and the byte rate; with both zero the
    // file is refused.
    std::fill(noRate.begin() + 24, noRate.begin() + 32, 0);
    // Refused are an empty file, 11 bytes (shorter than the 12-byte RIFF header), 30 bytes (cut
    // inside the fmt chunk), junk, data before fmt, and a zero rate.
    for (const auto& bytes : {std::vector<std::uint8_t>{}, cut(11), cut(30),
                              std::vector<std::uint8_t>(200, 'x'), dataFirst, noRate}) {
        writeBytes(bytes);
        EXPECT_FALSE(readWavInfo(path)) << bytes.size() << " bytes";
    }
    // The header declares 200 data bytes (100 samples), but only 50 are there, and dataBytes
    // counts those 50.
    writeBytes(cut(44 + 50));
    const auto info = readWavInfo(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->dataBytes, 50u);
    // A file that does not exist is refused as well.
    EXPECT_FALSE(readWavInfo(path.string() + ".none"));
}

} // namespace
} // namespace sw
