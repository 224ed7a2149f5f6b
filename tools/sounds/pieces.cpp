/*
 * Composes every music piece and sound effect the game uses, each as a function that returns
 * 16-bit samples. The music writes its notes as score text and plays each part into one Mix with
 * an instrument and a gain. Some parts are treated on their own in a separate Signal, with echo,
 * filters or swells, before they are added. Reverb and finishMusic then close each piece. The
 * effects instead build signals from sweep pitch curves and filtered noise, shape them sample by
 * sample with envelopes and pass them to finishEffect. pieces() pairs each generator with the name
 * it is written under, which is how the sounds tool finds it.
 */
#include "sounds/pieces.h"

#include "sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace sw::sounds {

namespace {

// Converts beats to seconds at a tempo: 16 beats at 140 bpm give 16 * 60 / 140 ≈ 6.86 s.
double secondsOf(double beats, double bpm) {
    return beats * 60 / bpm;
}

// The same word written n times, for the steady pulses.
std::string times(int n, const std::string& word) {
    // Each word is followed by a space so the results can be joined: times(2, "A2/0.5") + "B2/4"
    // gives "A2/0.5 A2/0.5 B2/4".
    std::string out;
    for (int k = 0; k < n; ++k) out += word + " ";
    return out;
}

// A chord's notes struck one after another from the lowest, `spread` beats apart, as a hand
// strums a guitar.
std::vector<Note> strum(std::vector<Note> chords, double spread) {
    // Only neighbouring notes with the same start form one chord; the same start found further
    // along the list begins a new group.
    for (std::size_t k = 0; k < chords.size();) {
        std::size_t end = k;
        while (end < chords.size() && chords[end].start == chords[k].start) ++end;
        std::sort(chords.begin() + static_cast<std::ptrdiff_t>(k),
                  chords.begin() + static_cast<std::ptrdiff_t>(end),
                  [](const Note& a, const Note& b) { return a.freq < b.freq; });
        // Each note in a group is delayed by its rank times spread and keeps its length. A
        // four-note chord at beat 0 with spread 0.03 starts at 0, 0.03, 0.06 and 0.09, and each
        // note ends that much later.
        for (std::size_t j = k; j < end; ++j) chords[j].start += spread * static_cast<double>(j - k);
        k = end;
    }
    return chords;
}

// A separate strand of the mix, treated on its own before it joins the rest.
Signal strand(double seconds, const std::vector<Note>& notes, double bpm, const Instrument& instrument,
              double gain, double offset = 0) {
    // The strand is a Mix of the full piece length, so it lines up sample for sample with the main
    // mix when added at 0.
    Mix m(seconds);
    m.play(notes, bpm, instrument, gain, offset);
    return m.samples();
}

// The opening music: a swan's theme on the oboe over trembling strings and a harp, in B minor.
std::vector<std::int16_t> tchaikovsky() {
    constexpr double bpm = 96;
    const auto melody = score("F#5/2 B4/0.5 C#5/0.5 D5/0.5 E5/0.5 | F#5/1.5 D5/0.5 F#5/1.5 D5/0.5 |"
                              "F#5/1.5 B4/0.5 D5/0.5 B4/0.5 G4/0.5 D5/0.5 | B4/4 |"
                              "G5/1.5 F#5/0.5 E5/1 C#5/1 | B4/4");
    const auto strings = score("[B3 D4 F#4]/4 [B3 D4 F#4]/4 [B3 D4 G4]/4 [B3 D4 F#4]/4 [G3 B3 E4]/2 "
                               "[A#3 C#4 E4]/2 [B3 D4 F#4]/4");
    const auto low = score("B2/4 B2/4 G2/4 B2/4 E2/2 F#2/2 B1/4");
    const auto harp = arpeggio(score("[B2 F#3 B3 D4]/4 [B2 F#3 B3 D4]/4 [G2 D3 G3 B3]/4 [B2 F#3 B3 D4]/4 "
                                     "[E3 G3 B3 E4]/2 [F#2 C#3 E3 A#3]/2 [B2 F#3 B3 D4]/4"),
                               {0, 1, 2, 3, 4, 3, 2, 1}, 0.5);
    // The mix lasts the melody plus a tail for the reverb to ring out: at 96 bpm a beat is 0.625
    // s, and 2.5 s are added.
    Mix m(secondsOf(beatsOf(melody), bpm) + 2.5);
    // In these pieces play's fifth argument is an offset in beats, while add places a signal in
    // seconds.
    m.play(melody, bpm, oboe, 0.55, 0, 0.97);
    m.play(strings, bpm, tremoloPad, 0.2, 0, 1.0);
    m.play(low, bpm, bass, 0.28);
    m.play(harp, bpm, pluck, 0.4);
    reverb(m.samples(), 1.0, 0.3);
    return finishMusic(m.samples(), 1.5);
}

// The level change: an organ's call in D minor, in octaves, that opens onto a D major chord.
std::vector<std::int16_t> bach() {
    constexpr double bpm = 112;
    const auto call =
        score("A5/0.125 G5/0.125 A5/1.75 R/0.5 G5/0.125 F5/0.125 E5/0.125 D5/0.125 C#5/0.5 D5/1.5 R/1 |"
              "A4/0.125 G4/0.125 A4/1.75 R/0.25 E4/0.25 F4/0.25 C#4/0.5 D4/1.5 R/0.25");
    // The call's length in beats marks where the closing chord begins.
    const double chordAt = beatsOf(call);
    // A chord that climbs note by note over the low D, then settles.
    std::vector<Note> roll;
    const char* climb[] = {"C#3", "E3", "G3", "A#3", "C#4", "E4", "G4"};
    // Note k of the climb starts 0.2k beats late and lasts 2.0 - 0.2k beats, so all seven end
    // together at chordAt + 2. For k = 6 it starts at 1.2 and lasts 0.8, just as the D major chord
    // comes in.
    for (int k = 0; k < 7; ++k) roll.push_back(Note{noteFreq(climb[k]), chordAt + 0.2 * k, 2.0 - 0.2 * k});
    // The D major chord keeps its 3 beats but is moved to start at chordAt + 2, so it ends at
    // chordAt + 5.
    for (const auto& n : score("[D3 F#3 A3 D4 F#4 A4]/3"))
        roll.push_back(Note{n.freq, chordAt + 2.0, n.beats});
    const auto pedal = score("D2/5");
    // chordAt + 5 beats covers both the chord and the five-beat pedal that starts at chordAt.
    Mix m(secondsOf(chordAt + 5, bpm) + 2.2);
    m.play(call, bpm, organ, 0.5, 0, 0.98);
    // The same call twelve semitones lower and played softer gives the octaves.
    m.play(transpose(call, -12), bpm, organ, 0.35, 0, 0.98);
    m.play(roll, bpm, organ, 0.16, 0, 1.0);
    m.play(pedal, bpm, organ, 0.3, chordAt, 1.0);
    reverb(m.samples(), 1.3, 0.45);
    return finishMusic(m.samples(), 1.2);
}

// Landing on the Big Bang: the hymn to joy on the piano, in D major.
std::vector<std::int16_t> beethoven() {
    constexpr double bpm = 132;
    const auto melody = score("F#5 F#5 G5 A5 | A5 G5 F#5 E5 | D5 D5 E5 F#5 | F#5/1.5 E5/0.5 E5/2 |"
                              "F#5 F#5 G5 A5 | A5 G5 F#5 E5 | D5 D5 E5 F#5 | E5/1.5 D5/0.5 D5/2");
    const auto chords = score("[D3 F#3 A3]/4 [C#3 E3 A3]/4 [D3 F#3 A3]/4 [C#3 E3 A3]/4 [D3 F#3 A3]/4 "
                              "[C#3 G3 A3]/4 [D3 F#3 A3]/4 [C#3 E3 A3]/2 [D3 F#3 A3]/2");
    const auto low = score("D2/4 A1/4 D2/4 A1/4 D2/4 A1/4 D2/4 A1/2 D2/2");
    Mix m(secondsOf(beatsOf(melody), bpm) + 2.2);
    m.play(melody, bpm, piano, 0.55, 0, 0.9);
    m.play(arpeggio(chords, {0, 2, 1, 2}, 0.5), bpm, piano, 0.26);
    m.play(low, bpm, piano, 0.34);
    m.play(transpose(chords, 12), bpm, pad, 0.08, 0, 1.0);
    // The closing chord starts two beats before the melody ends, under its last note.
    m.play(score("[D3 A3 D4 F#4]/2"), bpm, piano, 0.3, beatsOf(melody) - 2);
    reverb(m.samples(), 0.9, 0.25);
    return finishMusic(m.samples(), 1.2);
}

// Sparks of light between two poles for the electromagnetic force: buzzing arpeggios and bells in
// A lydian.
std::vector<std::int16_t> fantasy15() {
    constexpr double bpm = 132;
    const auto chords = score("[A3 C#4 E4 G#4]/4 [B3 D#4 F#4 A4]/4 [A3 C#4 E4 G#4]/4 [F#3 A3 C#4 E4]/2 "
                              "[B3 D#4 F#4 A4]/2 [A3 C#4 E4 A4]/4");
    const auto bells =
        score("E5/1 G#5/0.5 A5/0.5 B5/1 A5/1 | D#5/1.5 F#5/0.5 B5/2 | C#6/1 B5/0.5 A5/0.5 G#5/1 E5/1 |"
              "C#5/1 E5/1 F#5/1 D#5/1 | A5/4");
    // The pulse runs 8, 8, 8, 4 and 4 half beats, then a four-beat A: 20 beats, the same as the
    // chords.
    const auto pulse = score(times(8, "A2/0.5") + times(8, "B2/0.5") + times(8, "A2/0.5") +
                             times(4, "F#2/0.5") + times(4, "B2/0.5") + "A2/4");
    const double seconds = secondsOf(beatsOf(bells), bpm) + 2;
    Mix m(seconds);
    m.play(arpeggio(chords, {0, 1, 2, 3, 4, 3, 2, 1}, 0.25), bpm, buzz, 0.2, 0, 0.8);
    m.play(pulse, bpm, bass, 0.25, 0, 0.7);
    Signal ring = strand(seconds, bells, bpm, bell, 0.35);
    echo(ring, 0.34, 0.3, 0.35);
    m.add(ring, 0);
    // Sparks: short cracks of noise scattered over the piece.
    Noise crack(15);
    for (int k = 0; k < 24; ++k) {
        // (v * 0.5 + 0.5) maps a noise value v in -1..1 onto 0..1 of the span seconds - 2.5, so
        // for such values the sparks stay out of the last 2.5 s.
        const double at = (crack.next() * 0.5 + 0.5) * (seconds - 2.5);
        // Each spark lasts 15 ms; its noise dies away as exp(-n / 60), falling to about 37% after
        // 60 samples.
        Signal spark(static_cast<std::size_t>(0.015 * sampleRate));
        for (std::size_t n = 0; n < spark.size(); ++n)
            spark[n] = static_cast<float>(crack.next() * std::exp(-static_cast<double>(n) / 60.0));
        highPass(spark, 3000);
        m.add(spark, at, 0.25);
    }
    reverb(m.samples(), 0.8, 0.2);
    return finishMusic(m.samples(), 1.2);
}

// The weak force: a gentle flute that wavers over a harp, in D dorian.
std::vector<std::int16_t> fantasy11() {
    constexpr double bpm = 84;
    const auto chords = score("[D3 F3 A3 C4]/4 [G3 B3 D4 F4]/4 [A3 C4 E4 G4]/4 [D3 F3 A3 D4]/4");
    const auto melody =
        score("A4/1.5 C5/0.5 D5/1 E5/1 | D5/1.5 B4/0.5 G4/2 | A4/1 C5/1 E5/1.5 D5/0.5 | D5/4");
    const double seconds = secondsOf(beatsOf(melody), bpm) + 2.2;
    Mix m(seconds);
    m.play(arpeggio(chords, {0, 1, 2, 3, 4, 5, 6, 7}, 0.5), bpm, pluck, 0.32);
    m.play(chords, bpm, pad, 0.1, 0, 1.0);
    m.play(score("D2/4 G2/4 A2/4 D2/4"), bpm, bass, 0.22);
    Signal voice = strand(seconds, melody, bpm, flute, 0.45);
    // The wave of the weak force: the voice swells and fades slowly.
    for (std::size_t n = 0; n < voice.size(); ++n)
        voice[n] = static_cast<float>(
            voice[n] * (0.75 + 0.25 * std::sin(2 * pi * 0.6 * static_cast<double>(n) / sampleRate)));
    m.add(voice, 0);
    reverb(m.samples(), 1.0, 0.3);
    return finishMusic(m.samples(), 1.4);
}

// The strong force: brass over a driving bass and drums, in E minor.
std::vector<std::int16_t> fantasy07() {
    constexpr double bpm = 112;
    const auto stabs =
        score("[E3 G3 B3]/1.5 [E3 G3 B3]/0.5 [E3 G3 B3]/2 | [C3 E3 G3]/1.5 [C3 E3 G3]/0.5 [C3 E3 G3]/2 |"
              "[D3 F#3 A3]/1.5 [D3 F#3 A3]/0.5 [D3 F#3 A3]/2 |"
              "[B2 D#3 F#3 A3]/1.5 [B2 D#3 F#3 A3]/0.5 [B2 D#3 F#3 A3]/2 | [E3 G3 B3 E4]/4");
    const auto melody =
        score("B4/1.5 E5/0.5 G5/2 | G5/1 E5/1 C5/2 | D5/1.5 F#5/0.5 A5/2 | F#5/1 D#5/1 B4/2 | E5/4");
    const auto ostinato =
        arpeggio(score("[E2 E3]/4 [C2 C3]/4 [D2 D3]/4 [B1 B2]/4 [E2 E3]/2"), {0, 0, 1, 0}, 0.5);
    const auto drums = score("E2/2 E2/2 | C2/2 C2/2 | D2/2 D2/2 | B1/2 B1/2 | E2/4");
    Mix m(secondsOf(beatsOf(melody), bpm) + 2);
    m.play(stabs, bpm, brass, 0.17, 0, 0.9);
    m.play(melody, bpm, brass, 0.36, 0, 0.95);
    m.play(ostinato, bpm, bass, 0.3, 0, 0.8);
    m.play(drums, bpm, drum, 0.4);
    reverb(m.samples(), 0.9, 0.25);
    return finishMusic(m.samples(), 1.2);
}

// A hidden dimension: bells in whole tones answered by their own echo a third higher.
std::vector<std::int16_t> fantasy18() {
    constexpr double bpm = 76;
    const auto melody =
        score("C5/1 E5/1 F#5/0.5 G#5/0.5 A#5/1 | G#5/1.5 E5/0.5 D5/2 | F#5/1 D5/1 C5/1 A#4/1 | C5/4");
    // Two extra beats leave room for the answer, which enters two beats late.
    const double seconds = secondsOf(beatsOf(melody) + 2, bpm) + 2.5;
    Signal bells = strand(seconds, melody, bpm, bell, 0.4);
    Mix answer(seconds);
    // The answer is the melody four semitones up, entering at beat 2.
    answer.play(transpose(melody, 4), bpm, softBell, 0.28, 2);
    // Both signals come from a Mix of the same seconds, so adding them sample by sample stays
    // within both.
    for (std::size_t n = 0; n < bells.size(); ++n) bells[n] += answer.samples()[n];
    echo(bells, 0.59, 0.45, 0.4);
    Mix m(seconds);
    m.add(bells, 0);
    m.play(score("[C3 E3 A#3]/8 [D3 F#3 C4]/10"), bpm, pad, 0.14, 0, 1.0);
    reverb(m.samples(), 1.2, 0.35);
    return finishMusic(m.samples(), 1.6);
}

// A black hole: a low drone, a heartbeat, and a voice sliding down the chromatic scale into the
// depths.
std::vector<std::int16_t> fantasy06() {
    constexpr double bpm = 60;
    const auto line = score("G4/1 F#4/1 F4/1 E4/1 | Eb4/1 D4/1 Db4/1 C4/1 | C4/2");
    // Twelve beats at 60 bpm are 12 s; 3 s more let the drone and the fall ring out.
    const double seconds = secondsOf(12, bpm) + 3;
    Signal drone =
        strand(seconds, score("[C2 G2 C3 Eb3]/4 [Bb1 F2 Bb2 Db3]/4 [C2 G2 C3 Eb3]/4"), bpm, pad, 0.3);
    lowPass(drone, 900);
    Mix m(seconds);
    m.add(drone, 0);
    m.add(glideLine(line, bpm, 0.35), 0);
    // Pulled in: the last note falls two octaves.
    const double fallAt = secondsOf(10, bpm), fall = 2.5;
    // The pitch falls from 261.63 Hz by a factor 0.25^(t / 2.2). It reaches a quarter of that,
    // 65.4 Hz or two octaves down, at 2.2 s and holds there for the rest of the 2.5 s.
    Signal sink = sweep([](double t) { return 261.63 * std::pow(0.25, std::min(1.0, t / 2.2)); }, fall, 12);
    for (std::size_t n = 0; n < sink.size(); ++n)
        sink[n] = static_cast<float>(
            sink[n] * std::sin(pi * static_cast<double>(n) / static_cast<double>(sink.size())));
    lowPass(sink, 1500);
    // The fall begins at 10 s (beat 10 at 60 bpm), just as the line's last note, C4 over beats 8
    // to 10, ends.
    m.add(sink, fallAt, 0.25);
    // Six heartbeats of two beats each, a short stroke and a long one, fill the 12 beats.
    m.play(score(times(6, "A1/0.3 A1/1.7")), bpm, drum, 0.35);
    reverb(m.samples(), 1.3, 0.4);
    return finishMusic(m.samples(), 2.0);
}

// Curved space: a waltz whose tune bends from note to note, in G major.
std::vector<std::int16_t> fantasy08() {
    constexpr double bpm = 144;
    const auto melody = score("B4/2 D5/1 | G5/2 E5/1 | E5/1.5 D5/0.5 C5/1 | A4/3 | B4/2 D5/1 | G5/2 B5/1 |"
                              "A5/1 G5/1 F#5/1 | G5/3");
    const auto low = score("G2/3 E2/3 C3/3 D2/3 G2/3 E2/3 A2/1.5 D2/1.5 G2/3");
    // R/1 rests on each bar's first beat, so the chords fall on beats two and three of the waltz.
    const auto afterbeats = score("R/1 [B3 D4 G4]/1 [B3 D4 G4]/1 | R/1 [B3 E4 G4]/1 [B3 E4 G4]/1 |"
                                  "R/1 [C4 E4 G4]/1 [C4 E4 G4]/1 | R/1 [C4 D4 F#4]/1 [C4 D4 F#4]/1 |"
                                  "R/1 [B3 D4 G4]/1 [B3 D4 G4]/1 | R/1 [B3 E4 G4]/1 [B3 E4 G4]/1 |"
                                  "R/1 [C4 E4 A4]/1 [C4 D4 F#4]/1 | R/1 [B3 D4 G4]/1 [B3 D4 G4]/1");
    const auto chords =
        score("[G3 B3 D4]/3 [E3 G3 B3]/3 [C3 E3 G3]/3 [D3 F#3 A3]/3 [G3 B3 D4]/3 [E3 G3 B3]/3 "
              "[A3 C4 E4]/1.5 [D3 F#3 A3]/1.5 [G3 B3 D4]/3");
    Mix m(secondsOf(beatsOf(melody), bpm) + 2);
    m.add(glideLine(melody, bpm, 0.4), 0);
    m.play(low, bpm, bass, 0.3, 0, 0.6);
    m.play(afterbeats, bpm, pluck, 0.2);
    m.play(chords, bpm, pad, 0.09, 0, 1.0);
    reverb(m.samples(), 1.0, 0.3);
    return finishMusic(m.samples(), 1.2);
}

// A white hole: everything rises and shines, in E major.
std::vector<std::int16_t> fantasy16() {
    constexpr double bpm = 100;
    const auto chords =
        score("[E3 G#3 B3 E4]/4 [C#3 E3 G#3 C#4]/4 [A2 C#3 E3 A3]/4 [B2 D#3 F#3 B3]/4 [E3 G#3 B3 E4]/4");
    const auto melody =
        score("B4/1 E5/1 G#5/1 B5/1 | G#5/2 E5/1 C#5/1 | C#5/1 E5/1 A5/2 | F#5/2 D#5/2 | E5/4");
    Mix m(secondsOf(beatsOf(melody), bpm) + 2.5);
    m.play(arpeggio(chords, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 10, 9}, 0.25), bpm, pluck, 0.22);
    m.play(arpeggio(transpose(chords, 24), {0, 2, 1, 3}, 0.5), bpm, softBell, 0.1);
    m.play(melody, bpm, flute, 0.42);
    m.play(chords, bpm, pad, 0.14, 0, 1.0);
    reverb(m.samples(), 1.1, 0.35);
    return finishMusic(m.samples(), 1.6);
}

// The anthropic principle: a tune anybody could whistle, with a strummed guitar, in F major.
std::vector<std::int16_t> fantasy10() {
    constexpr double bpm = 112;
    const auto melody = score("C5/1 A4/0.5 C5/0.5 F5/1 E5/1 | D5/1.5 C5/0.5 Bb4/2 | A4/1 D5/1 F5/1.5 E5/0.5 |"
                              "E5/2 C5/2 | D5/1 Bb4/1 E5/1 C5/1 | F5/4");
    // One bar of the strum rhythm, 1.5 + 0.5 + 1 + 1 = 4 beats of the same chord.
    auto bar = [](const std::string& chord) {
        return chord + "/1.5 " + chord + "/0.5 " + chord + "/1 " + chord + "/1 ";
    };
    // The notes are strummed 0.03 beats apart, about 16 ms at 112 bpm.
    const auto strums = strum(score(bar("[F3 A3 C4 F4]") + bar("[F3 Bb3 D4 F4]") + bar("[F3 A3 D4 F4]") +
                                    bar("[E3 G3 C4 E4]") + "[F3 Bb3 D4 F4]/1.5 [F3 Bb3 D4 F4]/0.5 " +
                                    "[E3 G3 C4 E4]/1 [E3 G3 C4 E4]/1 [F3 A3 C4 F4]/4"),
                              0.03);
    const auto low = score("F2/2 C2/2 | Bb1/2 F2/2 | D2/2 A1/2 | C2/2 G1/2 | Bb1/2 C2/2 | F2/4");
    Mix m(secondsOf(beatsOf(melody), bpm) + 2);
    m.play(melody, bpm, flute, 0.45);
    m.play(strums, bpm, pluck, 0.16);
    m.play(low, bpm, bass, 0.28, 0, 0.8);
    reverb(m.samples(), 0.8, 0.25);
    return finishMusic(m.samples(), 1.2);
}

// Intergalactic space: wide slow chords, far-off bells and the wind between the galaxies.
std::vector<std::int16_t> fantasy12() {
    constexpr double bpm = 60;
    const auto chords =
        score("[A2 E3 B3 C#4 E4]/3 [F#2 C#3 A3 E4]/3 [D2 A2 F#3 C#4 E4]/3 [A2 E3 B3 C#4 E4]/3");
    const auto bells = score("R/1 E5/2 R/1 C#6/1 B5/1 R/1 A5/3 R/1 E5/2");
    const double seconds = secondsOf(beatsOf(bells), bpm) + 3;
    Signal far = strand(seconds, bells, bpm, softBell, 0.25);
    echo(far, 0.5, 0.5, 0.45);
    Mix m(seconds);
    m.play(chords, bpm, pad, 0.2, 0, 1.0);
    m.add(far, 0);
    m.add(wind(seconds, 0.15, 7), 0);
    reverb(m.samples(), 1.4, 0.5);
    return finishMusic(m.samples(), 2.2);
}

// The worm hole: arpeggios whirl through augmented chords round a sliding bass, and come out in
// C major.
std::vector<std::int16_t> fantasy04() {
    constexpr double bpm = 140;
    const auto chords = score("[C4 E4 G#4]/4 [D4 F#4 A#4]/4 [E4 G#4 C5]/4 [F#4 A#4 D5]/4 [C4 E4 G4 C5]/4");
    const auto theme = score("G#5/2 E5/2 | A#5/2 F#5/2 | C6/2 G#5/2 | D6/2 A#5/2 | C6/4");
    // The length follows the 20 beats of the chords, about 8.57 s at 140 bpm, plus 2 s.
    const double seconds = secondsOf(beatsOf(chords), bpm) + 2;
    Signal swirl = strand(seconds, arpeggio(chords, {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5}, 0.25),
                          bpm, buzz, 0.15);
    echo(swirl, 0.32, 0.4, 0.35);
    Mix m(seconds);
    m.add(swirl, 0);
    m.play(arpeggio(chords, {3, 5, 4, 6}, 0.5), bpm, softBell, 0.12);
    m.add(glideLine(theme, bpm, 0.25), 0);
    m.play(score("C2/4 D2/4 E2/4 F#2/4 C2/4"), bpm, bass, 0.25);
    const double whirlFor = secondsOf(16, bpm);
    // The pitch starts at 55 Hz, climbs to 55 * 2^3 = 440 Hz halfway through whirlFor, and comes
    // back to 55 Hz at its end.
    Signal whirl = sweep([whirlFor](double t) { return 55 * std::pow(2.0, 3 * std::sin(pi * t / whirlFor)); },
                         whirlFor, 20);
    lowPass(whirl, 1500);
    m.add(whirl, 0, 0.1);
    reverb(m.samples(), 1.0, 0.3);
    return finishMusic(m.samples(), 1.2);
}

// A smooth random wander around 0, changing course every `every` seconds.
std::function<double(double)> wander(std::uint32_t seed, double every) {
    Noise noise(seed);
    std::vector<double> points(64);
    for (auto& p : points) p = noise.next();
    return [points, every](double t) {
        const double x = t / every;
        // Taking the index modulo 63 keeps i + 1 inside the 64 points, so the wander repeats every
        // 63 * every seconds.
        const auto i = static_cast<std::size_t>(x) % (points.size() - 1);
        const double f = x - std::floor(x);
        // This is a smoothstep between neighbouring points: f * f * (3 - 2f) has zero slope at
        // both ends, so the wander has no corners. f = 0.5 gives the midpoint.
        return points[i] + (points[i + 1] - points[i]) * f * f * (3 - 2 * f);
    };
}

Signal noiseOf(double seconds, std::uint32_t seed) {
    Noise noise(seed);
    Signal s(static_cast<std::size_t>(seconds * sampleRate));
    for (auto& v : s) v = noise.next();
    return s;
}

// A rough low voice with a rattle in it.
std::vector<std::int16_t> growl() {
    constexpr double length = 1.4;
    const auto drift = wander(3, 0.04);
    Signal voice =
        sweep([&drift](double t) { return 78 + 10 * std::sin(2 * pi * 3.1 * t) + 6 * drift(t); }, length, 40);
    const Signal breath = bandPass(noiseOf(length, 5), 350, 1.5);
    for (std::size_t n = 0; n < voice.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // The rattle multiplies the voice by a gain between 0.1 and 1.0, 27 times a second.
        const double rattle = 0.55 + 0.45 * std::sin(2 * pi * 27 * t);
        // Fades in over the first 0.2 s and out over the last 0.45 s; at t = 1.2 the fade-out
        // gives (1.4 - 1.2) / 0.45 ≈ 0.44.
        const double swell = std::min(1.0, t / 0.2) * std::min(1.0, (length - t) / 0.45);
        voice[n] = static_cast<float>((voice[n] + 1.2 * breath[n]) * rattle * swell);
    }
    lowPass(voice, 1200);
    return finishEffect(voice, 0.05);
}

// A big beast's roar: a wide throat that opens and falls, with a rumble of breath under it.
std::vector<std::int16_t> roar() {
    constexpr double length = 1.9;
    auto pitch = [](double t) {
        // The pitch rises from 95 to 150 Hz over 0.45 s, then falls by 70 Hz over the remaining
        // 1.45 s to 80 Hz at the end.
        const double contour = t < 0.45 ? 95 + 55 * t / 0.45 : 150 - 70 * (t - 0.45) / 1.45;
        return contour * (1 + 0.04 * std::sin(2 * pi * 6 * t));
    };
    Signal throat = sweep(pitch, length, 60);
    // A second voice 1.3% sharper beats against the first and roughens the tone.
    const Signal second = sweep([&pitch](double t) { return pitch(t) * 1.013; }, length, 60);
    for (std::size_t n = 0; n < throat.size(); ++n) throat[n] += second[n];
    // Filtering twice gives a steeper cut above 2500 Hz than one pass.
    lowPass(throat, 2500);
    lowPass(throat, 2500);
    const Signal open = bandPass(throat, 650, 2), nasal = bandPass(throat, 1100, 3);
    Signal rumble = noiseOf(length, 9);
    lowPass(rumble, 700);
    lowPass(rumble, 700);
    const Signal rasp = bandPass(noiseOf(length, 10), 1200, 2);
    Signal out(throat.size());
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const double rough = 0.7 + 0.3 * std::sin(2 * pi * 31 * t);
        const double swell =
            std::pow(std::min(1.0, t / 0.25), 1.5) * (t > 0.6 ? std::exp(-(t - 0.6) * 1.8) : 1.0);
        out[n] = static_cast<float>(
            (0.5 * throat[n] + 1.5 * open[n] + 0.8 * nasal[n] + 2.0 * rumble[n] + 0.15 * rasp[n]) * rough *
            swell);
    }
    return finishEffect(out, 0.15);
}

// A shrill cry that leaps up, shakes, and falls away.
std::vector<std::int16_t> scream() {
    constexpr double length = 1.1;
    auto pitch = [](double t) {
        // The cry leaps exponentially from 650 to 1250 Hz in the first 0.12 s and holds there;
        // after 0.75 s it falls so that it reaches 700 Hz at the end, 1.1 s.
        double f = t < 0.12 ? 650 * std::pow(1250.0 / 650, t / 0.12) : 1250;
        if (t > 0.75) f *= std::pow(700.0 / 1250, (t - 0.75) / (length - 0.75));
        return f * (1 + 0.05 * std::sin(2 * pi * 7.5 * t));
    };
    const Signal cry = sweep(pitch, length, 30);
    const Signal high = bandPass(cry, 2600, 3), mid = bandPass(cry, 1300, 3);
    const Signal breath = bandPass(noiseOf(length, 21), 3200, 1.5);
    Signal out(cry.size());
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // The envelope has a 40 ms attack and a 0.3 s release.
        const double swell = std::min(1.0, t / 0.04) * std::min(1.0, (length - t) / 0.3);
        out[n] = static_cast<float>((high[n] + 0.6 * mid[n] + 0.3 * cry[n] + 0.35 * breath[n]) * swell);
    }
    return finishEffect(out, 0.05);
}

// The whirl of the realm of chance: a wind circling faster and faster round a drone, and gone.
std::vector<std::int16_t> whirl() {
    constexpr double length = 2.0;
    const Signal drone = sweep([](double t) { return 55 + 18 * std::sin(2 * pi * 0.25 * t); }, length, 30);
    const Signal wind = noiseOf(length, 33);
    const Signal low = bandPass(wind, 450, 2.5), high = bandPass(wind, 1400, 2.5);
    Signal out(drone.size());
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        // The wind goes round: its low and its high voice take turns.
        const double turn = 2 * pi * (1.2 + 1.5 * t) * t;
        const double swell = std::min(1.0, t / 0.4) * std::min(1.0, (length - t) / 0.8);
        // The sine and cosine weights peak a quarter turn apart, so the low and the high band of
        // the wind take turns.
        out[n] = static_cast<float>((0.5 * drone[n] + 1.6 * (0.5 + 0.5 * std::sin(turn)) * low[n] +
                                     1.2 * (0.5 + 0.5 * std::cos(turn)) * high[n]) *
                                    swell);
    }
    return finishEffect(out, 0.3);
}

} // namespace

const std::vector<Piece>& pieces() {
    // Built once, on the first call. This order is the order the sounds tool writes in, and that
    // tool turns each name into a file name by appending .WAV.
    static const std::vector<Piece> all{
        {"TCHAIKOV", tchaikovsky}, {"BACH", bach},          {"BEETHOVN", beethoven}, {"FNTSFF04", fantasy04},
        {"FNTSFF06", fantasy06},   {"FNTSFF07", fantasy07}, {"FNTSFF08", fantasy08}, {"FNTSFF10", fantasy10},
        {"FNTSFF11", fantasy11},   {"FNTSFF12", fantasy12}, {"FNTSFF15", fantasy15}, {"FNTSFF16", fantasy16},
        {"FNTSFF18", fantasy18},   {"growl", growl},        {"scream", scream},      {"roar", roar},
        {"whirl", whirl},
    };
    return all;
}

} // namespace sw::sounds
