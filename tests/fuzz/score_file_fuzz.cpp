// A player's score file: its listing shows every line under the header, and a score added to it
// keeps every byte that was there before it.
#include "fuzz_support.h"
#include "scoring/score_file.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sw;
    using namespace sw::fuzz;
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string listing = scoreListing(bytes);
    require(listing.rfind("Level * Turns * Icons In * Saves * Points\n", 0) == 0,
            "the listing lost its header");
    const auto lineEnds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    const auto shownLines = static_cast<std::size_t>(std::count(listing.begin(), listing.end(), '\n'));
    require(shownLines >= lineEnds && shownLines <= lineEnds + 1,
            "the listing shows another number of lines");

    // SAVE SCORES on this file: the old bytes stay in front of the new lines.
    const auto path = scratchFolder() / "Fuzz Scores";
    writeBytes(path, bytes);
    FuzzGame f;
    struct Chooser : AnsweringDialogs {
        std::string saveFile(const std::string&, const std::string&, const std::string&) override {
            return std::exchange(offered, {});
        }
    };
    Chooser chooser;
    Game g(f.ports(chooser, f.random));
    chooser.offered = path.string();
    g.level.karmicSynergy = static_cast<std::int32_t>(size);
    saveFinalScore(g); // the first box (FILE ERASE) is answered Yes
    const auto now = test::readAll(path);
    require(now.size() > bytes.size() && std::equal(bytes.begin(), bytes.end(), now.begin()),
            "adding a score did not keep the file's bytes in front");
    return 0;
}
