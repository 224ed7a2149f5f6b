// A notes or strategy file as the text viewer reads it, item by item: every item it gives is read
// back the same when the items are written again each in double quotes, and the viewer shows them
// one after another to the end.
#include "core/notes.h"
#include "core/text_items.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sw;
    using namespace sw::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto items = splitTextItems(text);
    require(items.size() <= size, "more items than bytes");
    std::string written;
    std::vector<std::string> quotable;
    for (const auto& item : items) {
        require(item.find('\r') == std::string::npos, "an item keeps a carriage return");
        // An item with a quote in it was not in quotes: it ends at a comma or a line end.
        if (item.find('"') != std::string::npos)
            require(item.find_first_of(",\n") == std::string::npos,
                    "an item without quotes crosses a separator");
        if (item.find('"') != std::string::npos) continue;
        quotable.push_back(item);
        written += "\"" + item + "\"\n";
    }
    require(splitTextItems(written) == quotable, "items written in quotes read back otherwise");

    // STRATEGY opens the file in the viewer; NEXT goes through it and closes the viewer at its end.
    const auto folder = scratchFolder();
    writeBytes(folder / "cardsoff.txt", std::span(data, size));
    FuzzGame f;
    f.game.helpFolder = folder.string() + "/";
    f.game.cardsOn = 0;
    f.game.jumpOn = 0;
    f.game.hyperOn = 0;
    showStrategy(f.game);
    for (std::size_t k = 0; k <= items.size() && f.game.viewerFile.isOpen(); ++k)
        viewerButton(f.game, ViewerButton::Next);
    require(!f.game.viewerFile.isOpen(), "the viewer is still open after the last item");
    return 0;
}
