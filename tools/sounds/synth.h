#pragma once
// A small synthesizer for the game's music and sounds: notes written as text, a handful of
// instruments, and the room they are played in.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace sw::sounds {

constexpr int sampleRate = 22050;
constexpr double pi = 3.14159265358979323846;

// Samples in about [-1, 1] at sampleRate.
using Signal = std::vector<float>;

// One note of a score: a frequency (0 for a rest), its start and its length, both in beats.
struct Note {
    double freq = 0;
    double start = 0;
    double beats = 0;
};

// The frequency of a note name: "A4" is 440 Hz, "C#5", "Bb3".
double noteFreq(std::string_view name);

// A line of music: "F#5/2 B4/0.5 R/1 [D3 F#3 A3]/4 |". A name with its octave, "/" and its length
// in beats (1 when left out); "R" a rest; names in brackets sound together; "|" marks a bar and
// parts words like a blank. An unreadable word stops the tool: the scores are ours and must be right.
std::vector<Note> score(std::string_view text);
// The same notes moved by a number of semitones.
std::vector<Note> transpose(std::vector<Note> notes, int semitones);
// The notes of each chord (the notes that start together) played one after another in the order
// of `pattern` (indices into the chord from the lowest up; an index past the top wraps an octave
// higher), each `step` beats long.
std::vector<Note> arpeggio(const std::vector<Note>& chords, const std::vector<int>& pattern, double step);
// The total length of a line in beats.
double beatsOf(const std::vector<Note>& notes);

// Deterministic noise.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next(); // in [-1, 1)

  private:
    std::uint32_t state_;
};

// An instrument plays one note: frequency in Hz, held for `seconds`, loudness 0..1. What it
// returns may ring on past the held time.
using Instrument = std::function<Signal(double freq, double seconds, double loudness)>;

Signal bell(double freq, double seconds, double loudness);     // struck metal, bright and long
Signal softBell(double freq, double seconds, double loudness); // glass, gentler
Signal organ(double freq, double seconds, double loudness);    // pipes in octaves
Signal pad(double freq, double seconds, double loudness);      // a string section, slow to swell
Signal tremoloPad(double freq, double seconds, double loudness);
Signal pluck(double freq, double seconds, double loudness); // a plucked string
Signal oboe(double freq, double seconds, double loudness);
Signal flute(double freq, double seconds, double loudness);
Signal brass(double freq, double seconds, double loudness);
Signal buzz(double freq, double seconds, double loudness); // a square wave with a soft edge
Signal bass(double freq, double seconds, double loudness);
Signal piano(double freq, double seconds, double loudness);
Signal drum(double freq, double seconds, double loudness); // a timpani-like thump

// A voice that glides from note to note without a break, like a slide on one string.
Signal glideLine(const std::vector<Note>& notes, double bpm, double loudness);
// Wind between the stars: filtered noise whose colour drifts.
Signal wind(double seconds, double loudness, std::uint32_t seed);
// One tone whose frequency follows `freqAt` (seconds -> Hz), a saw-like wave with `brightness`
// harmonics at most.
Signal sweep(const std::function<double(double)>& freqAt, double seconds, int brightness);

// A piece being put together.
class Mix {
  public:
    explicit Mix(double seconds) : samples_(static_cast<std::size_t>(seconds * sampleRate), 0.0f) {}
    void add(const Signal& s, double atSeconds, double gain = 1.0);
    // A line of notes on an instrument at `bpm`, starting `offset` beats in; `legato` shortens
    // (below 1) the held part of every note.
    void play(const std::vector<Note>& notes, double bpm, const Instrument& instrument, double gain,
              double offset = 0, double legato = 0.95);
    Signal& samples() { return samples_; }

  private:
    Signal samples_;
};

// The room: an echo, a reverberant hall, and tone controls.
void echo(Signal& s, double delaySeconds, double feedback, double wet);
void reverb(Signal& s, double size, double wet);
void lowPass(Signal& s, double cutoffHz);
void highPass(Signal& s, double cutoffHz);
// A resonant band around `centreHz`.
Signal bandPass(const Signal& s, double centreHz, double q);

// The finished sound as 16-bit samples: music is brought to one loudness with its peaks rounded
// off, an effect to a fixed peak; both fade in briefly and out over `fadeOut` seconds.
std::vector<std::int16_t> finishMusic(Signal s, double fadeOut);
std::vector<std::int16_t> finishEffect(Signal s, double fadeOut);

} // namespace sw::sounds
