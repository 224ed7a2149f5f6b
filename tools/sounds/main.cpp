// starweft-sounds FOLDER [NAME...]: composes the game's music and sounds and writes them into
// FOLDER as NAME.WAV (16-bit mono PCM); every sound when no name is given.
#include "persistence/wav_file.h"
#include "sounds/pieces.h"
#include "sounds/synth.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace sw::sounds;
    if (argc < 2) {
        std::cerr << "usage: starweft-sounds FOLDER [NAME...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<std::string> wanted(argv + 2, argv + argc);
    // Every requested name is checked before anything is written, so one unknown name leaves the
    // folder untouched.
    for (const auto& name : wanted)
        if (std::none_of(pieces().begin(), pieces().end(),
                         [&name](const Piece& p) { return p.name == name; })) {
            std::cerr << "starweft-sounds: no sound is called " << name << "\n";
            return 1;
        }
    std::error_code ec;
    // The error code is not checked; a folder that could not be made shows up when the first sound
    // is written.
    std::filesystem::create_directories(folder, ec);
    try {
        for (const Piece& p : pieces()) {
            // Sounds are made in the order of pieces(), not the order the names were given, and a
            // name given twice is written once.
            if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), p.name) == wanted.end()) continue;
            const auto samples = p.make();
            const auto file = folder / (p.name + ".WAV");
            if (!sw::writeWav(file, samples, sampleRate)) {
                std::cerr << "starweft-sounds: cannot write " << file << "\n";
                return 1;
            }
            // The length shown is the sample count over sampleRate, in seconds.
            std::cout << p.name << ".WAV  " << static_cast<double>(samples.size()) / sampleRate << " s\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "starweft-sounds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
