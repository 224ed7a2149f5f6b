/*
 * Fills the guru's answer table in an EventState with built-in physics notes, keyed by space
 * number. Each note is one constant string shared by every space it is given to.
 * loadDefaultAnswers first empties every entry and then writes each note to its spaces. A space it
 * does not name is left with an empty answer, and any answer written before the call is dropped.
 */
#include "events/answer_notes.h"

#include "core/event_state.h"

#include <initializer_list>

namespace sw {

namespace {

// Each note carries its own line breaks as \n inside the text, and its last line ends without one.
constexpr const char* bigBangNote =
    "Most physicist think the universe began with a tremendous release of energy into a baseball sized\n"
    "region of space about fourteen billion years ago. In the first three minutes that followed, the\n"
    "universe cooled enough for protons and neutrons to join into the nuclei of hydrogen and helium.\n"
    "Stars and galaxies came much later. Most of the matter in the universe still cannot be seen:\n"
    "this dark matter shows itself only by the pull of its gravity on the stars we do see.";

// One note serves both spaces 4 and 42; the space that opens its third line is part of the text.
constexpr const char* emfNote =
    "This force holds molecules together and lights up the universe. All forces are transmitted by\n"
    "particles, and the particle of the electromagnetic force is the photon, the particle of light.\n"
    " The photon is weightless and travels 186,000 miles per second. Nothing in the universe\n"
    "travels faster. Electricity, magnetism, radio waves and the light of the stars are all one force.";

constexpr const char* strongNote =
    "Without this force there would be no atoms. It holds the nucleus of atoms, proton and neutrons\n"
    "together against the push of their electric charges. It is carried by particles called gluons,\n"
    "which glue the quarks inside each proton and neutron. It is the strongest of the four forces,\n"
    "but it reaches no farther than the width of a nucleus.";

constexpr const char* weakNote =
    "You might characterize the weak force as heavy light. It causes the decay of neutrons into\n"
    "protons, electrons and neutrinos, and so lets the sun burn hydrogen into helium. Its particles,\n"
    "the W and Z bosons, are about a hundred times heavier than a proton, which is why the force is\n"
    "so weak and reaches so short a distance.";

constexpr const char* hiddenNote =
    "We may live in a universe with more than three spatial dimensions, maybe as many as ten hidden\n"
    "dimensions curled up smaller than an atom. String theory needs them: the way the extra dimensions\n"
    "are folded would decide the masses of the particles and the strength of the forces we see.\n"
    "No experiment has found them yet.";

constexpr const char* blackHoleNote =
    "Usually formed from a star with its' matter and energy pressed into a dimensionless point from\n"
    "which not even light can escape. The boundary of no return is called the event horizon.\n"
    "Some think a black hole could be joined to a white hole, which would pour out matter and energy\n"
    "instead of swallowing them. No white hole has ever been seen.";

constexpr const char* curvedNote =
    "Einstein's Theory of Relativity asserts that spacetime is distorted or curved by planets and stars\n"
    "the way a ball bends a stretched rubber sheet. What we feel as gravity is the path of things\n"
    "following that curve. Light bends around the sun, and clocks run slower close to a heavy mass.";

constexpr const char* anthropicNote =
    "The principle that the presence and even consciousness of humans in the universe may influence\n"
    "the laws of the universe. Its weaker form says only that we find the universe fit for life\n"
    "because we could not be here to look at it otherwise. Its stronger forms say the universe had\n"
    "to bring forth observers.";

// Unlike the other notes, this one opens with its own heading in capitals.
constexpr const char* wormHoleNote =
    "WORM HOLE: A tunnel connecting regions of curved space in a manner that shortens the distance\n"
    "between them. Relativity allows such tunnels on paper, but holding one open would need matter\n"
    "with negative energy, which nobody has found. Through a worm hole a traveller could reach a far\n"
    "galaxy sooner than light could by the ordinary road.";

} // namespace

void loadDefaultAnswers(EventState& e) {
    // Emptying every entry first keeps answers from an earlier load or edit out of spaces the
    // lists below leave unset, such as 1, 2 and 3.
    for (auto& note : e.guruAnswers) note.clear();
    // Each number in the list is used directly as an index into guruAnswers, and every listed
    // space gets the same note.
    auto put = [&e](std::initializer_list<std::size_t> spaces, const char* note) {
        for (std::size_t s : spaces) e.guruAnswers[s] = note;
    };
    // No space appears in two lists, so the order of these calls does not change the result; a
    // space listed twice would keep the later note.
    put({0}, bigBangNote);
    put({4, 42}, emfNote);
    put({7, 19, 28, 36}, strongNote);
    put({9, 17, 25, 38}, weakNote);
    put({10, 16, 29, 35}, hiddenNote);
    put({11, 34}, blackHoleNote);
    put({12, 14, 31, 33}, curvedNote);
    put({21, 40}, anthropicNote);
    // Space 50 is the only space outside 0..42 that gets a note, so every other space from 43 up
    // stays empty.
    put({50}, wormHoleNote);
}

} // namespace sw
