// A saved game and its card file, opened together with OPEN GAME. The input is the game file's
// length (two bytes), the game file, then the card file. A refused pair leaves the running game as
// it was; an opened one holds together.
#include "fuzz_support.h"
#include "persistence/saved_game.h"

namespace {

const std::string notOpened = "THE GAME WAS NOT OPENED";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sw;
    using namespace sw::fuzz;
    static const GameState fresh = [] {
        FuzzGame f;
        initialiseGame(f.game);
        return static_cast<GameState>(f.game);
    }();
    Bytes in(std::span(data, size));
    const std::size_t gameLength = std::min<std::size_t>(in.next16(), in.rest().size());
    const auto rest = in.rest();
    const auto path = scratchFolder() / "game.dat";
    writeBytes(path, rest.first(gameLength));
    writeBytes(cardFilePath(path), rest.subspan(gameLength));

    FuzzGame f;
    static_cast<GameState&>(f.game) = fresh;
    const GameState before = f.game;
    f.dialogs.offered = path.string();
    openGame(f.game);
    bool refused = false;
    for (const auto& box : f.dialogs.shown) refused = refused || box.find(notOpened) != std::string::npos;
    if (refused)
        require(static_cast<const GameState&>(f.game) == before, "a refused saved game changed the game");
    else
        requireConsistent(f.game, "after opening a saved game");
    return 0;
}
