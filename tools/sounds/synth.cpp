/*
 * Turns note text and instrument models into 16-bit sound for the game. score parses a line of
 * notes into beat-timed Notes, the instrument functions render one note each as a float signal,
 * and Mix lays those signals onto a shared buffer at times converted from beats with 60/bpm.
 * Effects and filters then change a whole signal in place, and finishMusic or finishEffect set its
 * level, add short fades and convert it to PCM. Band-limited wave tables are built once per shape
 * and harmonic count and kept in a static cache that the tone, glide and sweep generators share.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace sw::sounds {

namespace {

constexpr double twoPi = 2 * pi;
constexpr double nyquistShare = 0.45 * sampleRate; // the highest partial a wave may carry

// Negative durations give no samples, and the product is truncated rather than rounded.
std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate);
}

// Attack, decay to a sustain level, and a release that starts when the note is let go.
double envelope(double t, double held, double attack, double decay, double sustain, double release) {
    // Rises linearly from 0 to 1 over attack, falls linearly to sustain over decay, then holds.
    // With attack 0.02, decay 0.05 and sustain 0.9, u = 0.01 gives 0.5 and u = 0.045 gives 0.95.
    auto level = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t <= held) return level(t);
    // The release starts from the level reached at `held`, so a note let go during its attack
    // fades from that partial level instead of jumping to full. It reaches zero `release` seconds
    // later.
    const double fade = 1 - (t - held) / release;
    return fade <= 0 ? 0 : level(held) * fade;
}

// The wave shapes, by the strength of each harmonic.
enum class Shape { Saw, Square, Oboe, Flute, Organ, Dark, Soft };

// Amplitude of harmonic h, counting from 1. Soft falls geometrically up to the fifth harmonic, so
// h = 3 gives 0.2025. Oboe uses its table for the first ten and 0.5/h² after that, and Organ
// sounds only harmonics 1, 2, 3, 4, 6 and 8.
double harmonic(Shape shape, int h) {
    switch (shape) {
    case Shape::Saw: return 1.0 / h;
    case Shape::Square: return h % 2 == 1 ? 1.0 / h : 0.0;
    case Shape::Oboe: {
        static constexpr std::array<double, 10> a{1, .9, .7, .55, .45, .3, .2, .15, .1, .07};
        return h <= 10 ? a[static_cast<std::size_t>(h - 1)] : 0.5 / (h * h);
    }
    case Shape::Flute: {
        static constexpr std::array<double, 4> a{1, .25, .08, .03};
        return h <= 4 ? a[static_cast<std::size_t>(h - 1)] : 0.0;
    }
    case Shape::Organ:
        switch (h) {
        case 1: return 1;
        case 2: return .7;
        case 3: return .45;
        case 4: return .35;
        case 6: return .15;
        case 8: return .12;
        default: return 0;
        }
    case Shape::Dark: return 1.0 / (h * h);
    case Shape::Soft: return h <= 5 ? std::pow(0.45, h - 1) : 0.0;
    }
    return 0;
}

// One cycle of a shape with as many harmonics as `maxFreq` leaves room for.
class Wave {
  public:
    static constexpr std::size_t size = 2048;
    // Sums the harmonics as in-phase sines into one cycle, then divides by the largest absolute
    // sample so that every table peaks at ±1 whatever its harmonic count. The extra entry past
    // `size` repeats the first sample, so interpolation at the last index needs no wrap.
    Wave(Shape shape, int harmonics) : table_(size + 1) {
        double peak = 0;
        for (std::size_t k = 0; k < size; ++k) {
            double v = 0;
            for (int h = 1; h <= harmonics; ++h)
                v += harmonic(shape, h) * std::sin(twoPi * h * static_cast<double>(k) / size);
            table_[k] = static_cast<float>(v);
            peak = std::max(peak, std::abs(v));
        }
        // The peak is zero only when every harmonic is zero; dividing by 1 then leaves the table
        // silent.
        for (auto& v : table_) v = static_cast<float>(v / (peak > 0 ? peak : 1));
        table_[size] = table_[0];
    }
    // phase in cycles, [0, 1)
    float at(double phase) const {
        const double x = phase * size;
        // The clamp keeps a phase that rounds to exactly 1.0 inside the table. Phase 0.5 gives x =
        // 1024, i = 1024 and f = 0.
        const auto i = std::min(static_cast<std::size_t>(x), size - 1);
        const double f = x - static_cast<double>(i);
        return static_cast<float>(table_[i] + (table_[i + 1] - table_[i]) * f);
    }

  private:
    std::vector<float> table_;
};

// The harmonic count is how many multiples of maxFreq fit under nyquistShare, kept between 1 and
// cap. A maxFreq of a quarter of nyquistShare gives 4. std::map keeps element addresses stable
// when later entries are added, so the returned reference stays usable.
const Wave& wave(Shape shape, double maxFreq, int cap) {
    static std::map<std::pair<int, int>, Wave> cache;
    const int harmonics = std::clamp(static_cast<int>(nyquistShare / std::max(maxFreq, 1.0)), 1, cap);
    const auto key = std::make_pair(static_cast<int>(shape), harmonics);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Wave(shape, harmonics)).first;
    return it->second;
}

// A steady tone with a gentle vibrato that sets in after `vibratoDelay` seconds.
Signal tone(Shape shape, double freq, double seconds, int cap, double vibratoHz, double vibratoDepth,
            double vibratoDelay) {
    // The table is chosen for the top of the vibrato swing, so even the sharpest point keeps its
    // partials under the limit.
    const Wave& w = wave(shape, freq * (1 + vibratoDepth), cap);
    Signal out(samplesFor(seconds));
    double phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // Vibrato depth ramps linearly from zero at vibratoDelay to full over 0.3 s. With delay
        // 0.2 and depth 0.006, t = 0.35 gives 0.003.
        const double depth = vibratoDepth * std::min(1.0, std::max(0.0, (t - vibratoDelay) / 0.3));
        const double f = freq * (1 + depth * std::sin(twoPi * vibratoHz * t));
        out[n] = w.at(phase);
        // Phase is accumulated in cycles rather than computed from t, so pitch changes stay
        // continuous. Wrapping it into [0, 1) gives at() its expected range and stops precision
        // from drifting on long notes.
        phase += f / sampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

// `held` is the key-down time. Callers render signals longer than held so that the release has
// samples to fade over.
void shape(Signal& s, double held, double attack, double decay, double sustain, double release) {
    for (std::size_t n = 0; n < s.size(); ++n)
        s[n] = static_cast<float>(
            s[n] * envelope(static_cast<double>(n) / sampleRate, held, attack, decay, sustain, release));
}

void scale(Signal& s, double gain) {
    for (auto& v : s) v = static_cast<float>(v * gain);
}

// Frequency-modulated bell: the modulator's strength fades faster than the tone.
Signal fmBell(double freq, double seconds, double loudness, double ratio, double index, double indexFade,
              double fade) {
    // The bell rings two seconds past the requested duration; ring is the whole rendered length.
    const double ring = seconds + 2.0;
    Signal out(samplesFor(ring));
    // Fewer sidebands for high notes, so that none folds back below the top of the band.
    const double room = std::min(1.0, nyquistShare / (freq * (ratio + 1) * 2));
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // The modulation index decays at indexFade per second. Both callers set it faster than the
        // loudness fade (2.5 against 1.6, 4 against 1.2), so the tone turns purer as it dies.
        const double i = index * room * std::exp(-t * indexFade);
        // A 3 ms linear onset, an exponential decay, and a 50 ms ramp to zero at the end, so the
        // buffer does not stop mid-wave.
        const double a = std::min(1.0, t / 0.003) * std::exp(-t * fade) * std::min(1.0, (ring - t) / 0.05);
        out[n] = static_cast<float>(loudness * a *
                                    std::sin(twoPi * freq * t + i * std::sin(twoPi * freq * ratio * t)));
    }
    return out;
}

} // namespace

// Reads a letter, any run of '#' or 'b', then a decimal octave, and forms a MIDI number as
// 12·(octave+1)+pitch, tuned with A4 = 440. "C#4" gives pitch 1 and midi 61, about 277.18 Hz.
// "Cb4" gives midi 59, the same as B3. A '-' is not a digit, so negative octaves throw.
double noteFreq(std::string_view name) {
    static constexpr std::array<int, 7> semitone{9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::runtime_error("not a note: " + std::string(name));
    int pitch = semitone[static_cast<std::size_t>(name[0] - 'A')];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) pitch += name[i] == '#' ? 1 : -1;
    const std::string octave(name.substr(i));
    if (octave.empty() || octave.find_first_not_of("0123456789") != std::string::npos)
        throw std::runtime_error("a note without its octave: " + std::string(name));
    const int midi = 12 * (std::stoi(octave) + 1) + pitch;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Words are split on spaces, tabs, newlines and '|', so bar lines only separate words. A word is a
// note name or "R" for a rest, with an optional "/beats" (default 1). A bracketed chord shares one
// start and takes the length written after ']'. "C4 [E4 G4]/2 R/0.5 D4" gives C4 at 0, E4 and G4
// at 1 for 2 beats, and D4 at 3.5.
std::vector<Note> score(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '|') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);

    std::vector<Note> notes;
    double at = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::vector<std::string> names;
        std::string length;
        // Strips a "/length" suffix, leaves the text after the first '/' in `length`, and returns
        // the name part.
        auto split = [&length](std::string w) {
            const auto slash = w.find('/');
            if (slash != std::string::npos) {
                length = w.substr(slash + 1);
                w = w.substr(0, slash);
            }
            return w;
        };
        if (words[k].front() == '[') {
            std::string w = words[k].substr(1);
            while (true) {
                const auto close = w.find(']');
                if (close != std::string::npos) {
                    if (close > 0) names.push_back(w.substr(0, close));
                    // In a chord the length follows ']', so only split's side effect on `length`
                    // is used. "[C4 E4]/2" yields names C4 and E4 with length "2".
                    split(w.substr(close + 1));
                    break;
                }
                if (!w.empty()) names.push_back(w);
                // A '[' never closed by the end of the text throws after consuming the remaining
                // words.
                if (++k >= words.size()) throw std::runtime_error("a chord without its end");
                w = words[k];
            }
        } else {
            names.push_back(split(words[k]));
        }
        const double beats = length.empty() ? 1.0 : std::stod(length);
        // The negated test also rejects a NaN length.
        if (!(beats > 0)) throw std::runtime_error("a note of no length: " + words[k]);
        // Rests add no Note but still advance `at`, so later notes start after them.
        for (const auto& n : names)
            if (n != "R") notes.push_back(Note{noteFreq(n), at, beats});
        at += beats;
    }
    // A closing rest still counts for the length of the line.
    if (notes.empty() || notes.back().start + notes.back().beats < at) notes.push_back(Note{0, at, 0});
    return notes;
}

std::vector<Note> transpose(std::vector<Note> notes, int semitones) {
    // Multiplies by the equal-tempered ratio, so ±12 semitones doubles or halves the frequency.
    // Markers stay at 0.
    for (auto& n : notes) n.freq *= std::pow(2.0, semitones / 12.0);
    return notes;
}

// Groups consecutive notes with exactly equal starts, as score gives chords, sorts their pitches
// from low to high, and plays the pattern in notes `step` beats long across the group's longest
// note. Indices wrap over the tones and each wrap rises an octave: with 3 tones, index 4 plays
// tones[1] an octave up. Two beats with step 0.5 gives 4 notes.
std::vector<Note> arpeggio(const std::vector<Note>& chords, const std::vector<int>& pattern, double step) {
    std::vector<Note> out;
    for (std::size_t k = 0; k < chords.size();) {
        std::vector<double> tones;
        const double start = chords[k].start;
        double beats = 0;
        for (; k < chords.size() && chords[k].start == start; ++k) {
            if (chords[k].freq > 0) tones.push_back(chords[k].freq);
            beats = std::max(beats, chords[k].beats);
        }
        // Groups of only rests or markers, and an empty pattern, produce nothing; the latter also
        // avoids a modulo by zero.
        if (tones.empty() || pattern.empty()) continue;
        std::sort(tones.begin(), tones.end());
        const auto steps = static_cast<int>(std::lround(beats / step));
        for (int s = 0; s < steps; ++s) {
            const int idx = pattern[static_cast<std::size_t>(s) % pattern.size()];
            const auto size = static_cast<int>(tones.size());
            const double f = tones[static_cast<std::size_t>(idx % size)] * std::pow(2.0, idx / size);
            out.push_back(Note{f, start + s * step, step});
        }
    }
    return out;
}

// Latest end in beats, 0 for no notes. With score's closing marker this includes trailing rests.
double beatsOf(const std::vector<Note>& notes) {
    double end = 0;
    for (const auto& n : notes) end = std::max(end, n.start + n.beats);
    return end;
}

// Three xorshift steps (13, 17, 5), then division by 2^31 minus 1 to map the state to about -1..1.
// Equal seeds give equal sequences, so renders repeat exactly.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

// Modulator ratio 3.5 puts sidebands off the harmonic series for a metallic ring. softBell uses
// ratio 2, which keeps them harmonic.
Signal bell(double freq, double seconds, double loudness) {
    return fmBell(freq, seconds, loudness, 3.5, 2.2, 2.5, 1.6);
}

Signal softBell(double freq, double seconds, double loudness) {
    return fmBell(freq, seconds, loudness, 2.0, 1.0, 4.0, 1.2);
}

Signal organ(double freq, double seconds, double loudness) {
    // Renders 0.15 s past the held time so the 0.12 s release fits. A cap of 8 matches the highest
    // harmonic Organ uses.
    Signal s = tone(Shape::Organ, freq, seconds + 0.15, 8, 5.5, 0.002, 0);
    shape(s, seconds, 0.02, 0.05, 0.9, 0.12);
    // A 5.5 Hz amplitude tremolo that moves the gain between 1 and 0.92.
    for (std::size_t n = 0; n < s.size(); ++n)
        s[n] = static_cast<float>(
            s[n] * loudness *
            (1 - 0.08 * (0.5 + 0.5 * std::sin(twoPi * 5.5 * static_cast<double>(n) / sampleRate))));
    return s;
}

Signal pad(double freq, double seconds, double loudness) {
    const double length = seconds + 0.8;
    Signal out(samplesFor(length), 0.0f);
    // Three saw voices detuned by ±0.35% are summed at a third each, so they beat slowly against
    // one another. The extra 0.8 s holds the 0.7 s release.
    for (double detune : {-0.0035, 0.0, 0.0035}) {
        const Signal v = tone(Shape::Saw, freq * (1 + detune), length, 16, 4.8, 0.0015, 0.2);
        for (std::size_t n = 0; n < out.size(); ++n) out[n] += v[n] / 3.0f;
    }
    lowPass(out, 2400);
    shape(out, seconds, 0.35, 0.3, 0.8, 0.7);
    scale(out, loudness);
    return out;
}

Signal tremoloPad(double freq, double seconds, double loudness) {
    Signal s = pad(freq, seconds, loudness);
    // |sin(8πt)| repeats every 0.125 s, giving eight pulses a second with gain between 0.55 and 1.
    for (std::size_t n = 0; n < s.size(); ++n)
        s[n] = static_cast<float>(
            s[n] * (0.55 + 0.45 * std::abs(std::sin(pi * 8 * static_cast<double>(n) / sampleRate))));
    return s;
}

Signal pluck(double freq, double seconds, double loudness) {
    // A plucked string: a burst of noise running round a loop one period long, losing a little of
    // its brightness on every turn.
    const double length = seconds + 1.2;
    Signal y(samplesFor(length), 0.0f);
    // Averaging two neighbouring samples in the loop adds half a sample of delay, so half a sample
    // comes off the period to keep the pitch at freq.
    const double period = static_cast<double>(sampleRate) / freq - 0.5;
    // Chosen so that loss^(freq·1.4) = 0.001: after freq·1.4 turns, 1.4 s, the string is down by
    // 60 dB.
    const double loss = std::exp(std::log(0.001) / (freq * 1.4)); // a 1.4 s ring
    // Seeding from the frequency makes the same note sound the same on every render.
    Noise noise(static_cast<std::uint32_t>(freq * 1000));
    const auto burst = static_cast<std::size_t>(std::ceil(period));
    float last = 0;
    // Reads y at a fractional position by linear interpolation. Times before the start read 0, so
    // the loop feeds back only after one period.
    auto past = [&y](double at) -> double {
        if (at < 0) return 0;
        const auto i = static_cast<std::size_t>(at);
        const double f = at - static_cast<double>(i);
        return y[i] + (i + 1 < y.size() ? (y[i + 1] - y[i]) * f : 0);
    };
    for (std::size_t n = 0; n < y.size(); ++n) {
        double v = 0;
        if (n < burst) {
            last = 0.7f * last + 0.3f * noise.next(); // a soft pick, not a click
            v = last;
        }
        const double back = static_cast<double>(n) - period;
        // Averaging two adjacent past samples is the low-pass applied on each turn of the loop.
        v += loss * 0.5 * (past(back) + past(back - 1));
        y[n] = static_cast<float>(v);
    }
    lowPass(y, 5000);
    for (std::size_t n = 0; n < y.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // Doubles the level and ramps the last 50 ms to zero.
        y[n] = static_cast<float>(y[n] * loudness * 2 * std::min(1.0, (length - t) / 0.05));
    }
    return y;
}

Signal oboe(double freq, double seconds, double loudness) {
    // 0.12 s beyond held covers the 0.1 s release.
    Signal s = tone(Shape::Oboe, freq, seconds + 0.12, 14, 5.0, 0.006, 0.25);
    shape(s, seconds, 0.04, 0.1, 0.85, 0.1);
    lowPass(s, 4000);
    scale(s, loudness);
    return s;
}

Signal flute(double freq, double seconds, double loudness) {
    Signal s = tone(Shape::Flute, freq, seconds + 0.14, 4, 4.5, 0.004, 0.2);
    Noise breath(static_cast<std::uint32_t>(freq * 7));
    Signal air(s.size());
    for (auto& a : air) a = breath.next();
    // Breath noise is narrowed around the second harmonic with Q 2 and mixed in before the
    // envelope, so it follows the note's shape.
    air = bandPass(air, freq * 2, 2.0);
    for (std::size_t n = 0; n < s.size(); ++n) s[n] += 0.08f * air[n];
    shape(s, seconds, 0.06, 0.1, 0.9, 0.12);
    scale(s, loudness);
    return s;
}

Signal brass(double freq, double seconds, double loudness) {
    const double length = seconds + 0.16;
    const Signal dark = tone(Shape::Dark, freq, length, 6, 5, 0.003, 0.3);
    const Signal bright = tone(Shape::Saw, freq, length, 12, 5, 0.003, 0.3);
    Signal s(dark.size());
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // Crossfade weight from the dark to the bright tone. It reaches about 0.89 at 60 ms and
        // then settles toward 0.35, giving a bright attack that mellows.
        const double w = std::min(1.0, t / 0.06) * (0.35 + 0.65 * std::exp(-t * 3));
        s[n] = static_cast<float>((1 - w) * dark[n] + w * bright[n]);
    }
    shape(s, seconds, 0.05, 0.2, 0.8, 0.15);
    scale(s, loudness);
    return s;
}

Signal buzz(double freq, double seconds, double loudness) {
    // No vibrato. A cap of 9 keeps the odd harmonics 1, 3, 5, 7 and 9.
    Signal s = tone(Shape::Square, freq, seconds + 0.06, 9, 0, 0, 0);
    lowPass(s, 3000);
    shape(s, seconds, 0.005, 0.08, 0.5, 0.05);
    scale(s, loudness);
    return s;
}

Signal bass(double freq, double seconds, double loudness) {
    const double length = seconds + 0.16;
    Signal s(samplesFor(length));
    // The coefficients sum to 1.4, so |v|/1.4 ≤ 1 and the tanh input is at most 1.5. Dividing by
    // tanh(1.5) keeps the output within ±1.
    const double drive = std::tanh(1.5);
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const double x = twoPi * freq * t;
        const double v = std::sin(x) + 0.3 * std::sin(2 * x) + 0.1 * std::sin(3 * x);
        s[n] = static_cast<float>(std::tanh(1.5 * v / 1.4) / drive);
    }
    shape(s, seconds, 0.01, 0.3, 0.6, 0.15);
    scale(s, loudness);
    return s;
}

Signal piano(double freq, double seconds, double loudness) {
    // Partials slightly sharp of the harmonics, as a stiff string has them, the high ones dying
    // first; letting the key go damps them all.
    const double length = seconds + 0.4;
    Signal out(samplesFor(length), 0.0f);
    for (int h = 1; h <= 8; ++h) {
        // Stiffness sharpens partial h by sqrt(1+0.0003h²); h = 8 is about 0.95% sharp. Partials
        // only rise with h, so the first one over nyquistShare ends the loop.
        const double f = h * freq * std::sqrt(1 + 0.0003 * h * h);
        if (f > nyquistShare) break;
        const double amp = std::pow(h, -1.1);
        const double step = twoPi * f / sampleRate;
        // Rotating (re, im) from (1, 0) by `step` each sample makes im equal sin(n·step) without a
        // sin call per sample.
        const double c = std::cos(step), sn = std::sin(step);
        double re = 1, im = 0;
        // Decay rate 1+0.5h per second: 1.5 for the fundamental, 5 for the eighth partial.
        const double fade = 1.0 + 0.5 * h;
        for (std::size_t n = 0; n < out.size(); ++n) {
            const double t = static_cast<double>(n) / sampleRate;
            // After the key is let go, every partial is also damped at 14 per second.
            const double damp = t > seconds ? std::exp(-(t - seconds) * 14) : 1.0;
            out[n] += static_cast<float>(amp * im * std::exp(-t * fade) * damp);
            const double r = re * c - im * sn;
            im = re * sn + im * c;
            re = r;
        }
    }
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // A 3 ms onset avoids a click, since the decaying partials start at full strength.
        out[n] = static_cast<float>(out[n] * loudness * 0.6 * std::min(1.0, t / 0.003));
    }
    return out;
}

Signal drum(double freq, double seconds, double loudness) {
    // The drum rings at least 1.2 s whatever `seconds` is.
    const double length = std::max(seconds, 1.2);
    Signal s(samplesFor(length));
    Noise noise(99);
    double phase = 0;
    float hit = 0;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // Pitch starts at 2.5·freq and drops to freq at rate 30/s; the body decays at 5/s and the
        // noise click at 60/s. Seed 99 gives every hit the same noise.
        const double f = freq * (1 + 1.5 * std::exp(-t * 30));
        phase += twoPi * f / sampleRate;
        hit = 0.6f * hit + 0.4f * noise.next();
        s[n] = static_cast<float>(loudness *
                                  (std::sin(phase) * std::exp(-t * 5) + 0.3 * hit * std::exp(-t * 60)));
    }
    return s;
}

// Plays one note at a time with glides, ignoring rests and markers. Notes must be in start order.
// One table serves the whole line, chosen for the highest pitch plus 1% to allow for the 0.4%
// vibrato.
Signal glideLine(const std::vector<Note>& notes, double bpm, double loudness) {
    const double spb = 60.0 / bpm;
    std::vector<Note> line;
    for (const auto& n : notes)
        if (n.freq > 0) line.push_back(n);
    if (line.empty()) return {};
    double top = 0;
    for (const auto& n : line) top = std::max(top, n.freq);
    const Wave& w = wave(Shape::Soft, top * 1.01, 5);
    const double end = (line.back().start + line.back().beats) * spb;
    Signal out(samplesFor(end + 0.2));
    double phase = 0;
    std::size_t k = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const double b = t / spb;
        while (k + 1 < line.size() && line[k + 1].start <= b) ++k;
        const Note& cur = line[k];
        const double into = b - cur.start;
        double f = cur.freq;
        // A next note starting no later than this one ends, within 1e-9 for rounding in beat sums,
        // counts as joined and is glided into. For a 1-beat note the glide covers beats 0.75 to 1;
        // at 0.875, u is 0.5 and the smoothstep gives 0.5, the geometric mean of the two pitches.
        const bool joined = k + 1 < line.size() && line[k + 1].start <= cur.start + cur.beats + 1e-9;
        const double glideFrom = cur.beats * 0.75;
        if (joined && into > glideFrom) {
            const double u = std::min(1.0, (into - glideFrom) / (cur.beats - glideFrom));
            const double smooth = u * u * (3 - 2 * u);
            f = cur.freq * std::pow(line[k + 1].freq / cur.freq, smooth);
        }
        // Silent between notes that do not touch; a soft start and end to each sounding stretch.
        double a = 1;
        // With no joined note, the last pitch keeps playing but fades to silence 80 ms after the
        // note ends.
        if (into > cur.beats && !joined) a = std::max(0.0, 1 - (into - cur.beats) * spb / 0.08);
        const bool startsFresh = k == 0 || line[k - 1].start + line[k - 1].beats < cur.start - 1e-9;
        // A note not touching the one before it fades in over 60 ms.
        if (startsFresh) a *= std::min(1.0, into * spb / 0.06);
        f *= 1 + 0.004 * std::sin(twoPi * 5 * t);
        out[n] = static_cast<float>(loudness * a * w.at(phase));
        phase += f / sampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

// White noise runs through two one-pole low-passes whose cutoff moves between 300 and 1200 Hz with
// a period of 0.7·seconds. A half-sine swell is zero at both ends, and the factor 3 makes up for
// the filtering. The seed selects the gust.
Signal wind(double seconds, double loudness, std::uint32_t seed) {
    Signal s(samplesFor(seconds));
    Noise noise(seed);
    double low1 = 0, low2 = 0;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const double cutoff = 300 + 900 * (0.5 + 0.5 * std::sin(twoPi * t / (seconds * 0.7)));
        const double a = 1 - std::exp(-twoPi * cutoff / sampleRate);
        low1 += a * (noise.next() - low1);
        low2 += a * (low1 - low2);
        const double swell = std::sin(pi * t / seconds);
        s[n] = static_cast<float>(loudness * 3 * low2 * swell);
    }
    return s;
}

Signal sweep(const std::function<double(double)>& freqAt, double seconds, int brightness) {
    double top = 1;
    // Samples freqAt at 201 points (at least 1 Hz) to pick a table for the highest pitch;
    // brightness caps the harmonic count.
    for (int k = 0; k <= 200; ++k) top = std::max(top, freqAt(seconds * k / 200));
    const Wave& w = wave(Shape::Saw, top, brightness);
    Signal out(samplesFor(seconds));
    double phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        out[n] = w.at(phase);
        phase += freqAt(static_cast<double>(n) / sampleRate) / sampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

// Adds s into the mix from the given time, scaled by gain. Samples past the buffer's end are
// dropped; the mix is never grown here.
void Mix::add(const Signal& s, double atSeconds, double gain) {
    const std::size_t from = samplesFor(atSeconds);
    for (std::size_t n = 0; n < s.size() && from + n < samples_.size(); ++n)
        samples_[from + n] += static_cast<float>(s[n] * gain);
}

// Renders each sounding note at loudness 1, held for beats·spb·legato seconds, and places it at
// (offset+start)·spb seconds; offset is in beats. At 120 bpm, a 1-beat note at beat 4 with legato
// 0.9 is held 0.45 s starting at 2 s.
void Mix::play(const std::vector<Note>& notes, double bpm, const Instrument& instrument, double gain,
               double offset, double legato) {
    const double spb = 60.0 / bpm;
    for (const auto& n : notes)
        if (n.freq > 0) add(instrument(n.freq, n.beats * spb * legato, 1.0), (offset + n.start) * spb, gain);
}

void echo(Signal& s, double delaySeconds, double feedback, double wet) {
    // The delay is at least one sample. Each repeat is feedback times the one before, so with
    // feedback 0.4 the echoes come at d, 2d, 3d with gains 1, 0.4, 0.16 times wet. The signal is
    // not lengthened, so echoes past its end are lost.
    const std::size_t d = std::max<std::size_t>(1, samplesFor(delaySeconds));
    Signal line(s.size(), 0.0f);
    for (std::size_t n = d; n < s.size(); ++n)
        line[n] = static_cast<float>(s[n - d] + feedback * line[n - d]);
    for (std::size_t n = 0; n < s.size(); ++n) s[n] = static_cast<float>(s[n] + wet * line[n]);
}

void reverb(Signal& s, double size, double wet) {
    // Parallel damped feedback loops smear the sound into a hall; two all-pass stages thicken it.
    static constexpr std::array<int, 6> combs{558, 594, 638, 678, 711, 745};
    static constexpr std::array<int, 2> allpasses{278, 220};
    Signal hall(s.size(), 0.0f);
    for (int length : combs) {
        // Loop lengths scale with size. size must keep each length at least one sample, since
        // positions are taken modulo d.
        const auto d = static_cast<std::size_t>(length * size);
        Signal buf(d, 0.0f);
        std::size_t at = 0;
        float damped = 0;
        for (std::size_t n = 0; n < s.size(); ++n) {
            const float out = buf[at];
            // A one-pole filter in each feedback path makes high frequencies die faster than low
            // ones; 0.84 sets how long the hall rings.
            damped = 0.75f * out + 0.25f * damped;
            buf[at] = static_cast<float>(s[n] * 0.15 + damped * 0.84);
            at = (at + 1) % d;
            hall[n] += out;
        }
    }
    for (int length : allpasses) {
        const auto d = static_cast<std::size_t>(length * size);
        Signal buf(d, 0.0f);
        std::size_t at = 0;
        for (std::size_t n = 0; n < hall.size(); ++n) {
            const float delayed = buf[at];
            const float in = hall[n];
            // All-pass stage with gain 0.5: it spreads echoes in time without changing the overall
            // frequency balance.
            buf[at] = in + 0.5f * delayed;
            hall[n] = delayed - 0.5f * in;
            at = (at + 1) % d;
        }
    }
    for (std::size_t n = 0; n < s.size(); ++n)
        s[n] = static_cast<float>(s[n] * (1 - 0.3 * wet) + wet * hall[n]);
}

void lowPass(Signal& s, double cutoffHz) {
    // One-pole coefficient for the cutoff. The filter starts from 0, so a signal that starts large
    // rises in over the first samples.
    const double a = 1 - std::exp(-twoPi * cutoffHz / sampleRate);
    double y = 0;
    for (auto& v : s) {
        y += a * (v - y);
        v = static_cast<float>(y);
    }
}

void highPass(Signal& s, double cutoffHz) {
    // High-pass is the signal minus its own low-passed copy.
    Signal low = s;
    lowPass(low, cutoffHz);
    for (std::size_t n = 0; n < s.size(); ++n) s[n] -= low[n];
}

Signal bandPass(const Signal& s, double centreHz, double q) {
    // Two-pole band-pass with gain 1 at the centre, which is capped at nyquistShare. The x1
    // coefficient is zero, so x1 only feeds x2.
    const double w0 = twoPi * std::min(centreHz, nyquistShare) / sampleRate;
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha, a1 = -2 * std::cos(w0), a2 = 1 - alpha;
    const double b0 = alpha, b2 = -alpha;
    Signal out(s.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double x = s[n];
        const double y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[n] = static_cast<float>(y);
    }
    return out;
}

namespace {

// Changes s in place: a 10 ms linear fade-in, a linear fade-out over the last fadeOut seconds,
// then clamping to ±1 and rounding to ±32767.
std::vector<std::int16_t> toSamples(Signal& s, double fadeOut) {
    const std::size_t in = std::min(s.size(), samplesFor(0.01));
    for (std::size_t n = 0; n < in; ++n) s[n] = static_cast<float>(s[n] * static_cast<double>(n) / in);
    const std::size_t out = std::min(s.size(), samplesFor(fadeOut));
    for (std::size_t n = 0; n < out; ++n)
        s[s.size() - 1 - n] = static_cast<float>(s[s.size() - 1 - n] * static_cast<double>(n) / out);
    std::vector<std::int16_t> pcm(s.size());
    for (std::size_t n = 0; n < s.size(); ++n)
        pcm[n] =
            static_cast<std::int16_t>(std::lround(std::clamp(static_cast<double>(s[n]), -1.0, 1.0) * 32767));
    return pcm;
}

} // namespace

std::vector<std::int16_t> finishMusic(Signal s, double fadeOut) {
    // Removes offset and rumble below about 25 Hz, then scales the RMS to 0.17; a silent signal
    // keeps gain 1.
    highPass(s, 25);
    double energy = 0;
    for (float v : s) energy += static_cast<double>(v) * v;
    const double rms = std::sqrt(energy / static_cast<double>(std::max<std::size_t>(1, s.size())));
    const double gain = rms > 0 ? 0.17 / rms : 1;
    // Peaks above the knee are rounded off instead of clipped.
    constexpr double knee = 0.7, room = 0.29;
    for (auto& v : s) {
        const double x = v * gain;
        const double m = std::abs(x);
        // Below 0.7 samples pass unchanged; above it they bend toward 0.99. An input of 1.0 comes
        // out at about 0.925.
        v = static_cast<float>(m <= knee ? x : std::copysign(knee + room * std::tanh((m - knee) / room), x));
    }
    return toSamples(s, fadeOut);
}

std::vector<std::int16_t> finishEffect(Signal s, double fadeOut) {
    // Effects are normalised by peak rather than loudness, so the loudest sample lands at 0.9.
    highPass(s, 25);
    double peak = 0;
    for (float v : s) peak = std::max(peak, static_cast<double>(std::abs(v)));
    if (peak > 0) scale(s, 0.9 / peak);
    return toSamples(s, fadeOut);
}

} // namespace sw::sounds
