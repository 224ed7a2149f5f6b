// start.dat, the table of the ten best scores: a file that is taken comes back byte for byte when
// written again, and its ordered lists hold only the slots' scores and names.
#include "fuzz_support.h"
#include "scoring/start_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sw;
    using namespace sw::fuzz;
    const std::span<const std::uint8_t> bytes(data, size);
    auto table = decodeStartFile(bytes);
    if (!table) return 0;
    require(encodeStartFile(*table) == std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
            "a taken start.dat is not written back as it was");
    rebuildLists(*table);
    require(table->scrtable.size() == table->namtable.size(), "the two lists differ in length");
    require(table->scrtable.size() <= table->scoreSlots.size(), "more listed than there are slots");
    // Showing the table and adding a score work on any table that was taken.
    FuzzGame f;
    f.game.highScores = *table;
    f.game.level.karmicSynergy = 1234;
    menuCommand(f.game, "mnushohiscore");
    menuCommand(f.game, "mnuadd");
    require(f.game.highScores.scrtable.size() == f.game.highScores.namtable.size(),
            "the two lists differ in length after a score was added");
    return 0;
}
