// The guru's questions and answers files, opened with OPEN Q's AND A's: a refused file leaves the
// tables as they were, and a taken one is written back byte for byte.
#include "core/event_state.h"
#include "events/answer_notes.h"
#include "events/guru.h"
#include "events/guru_files.h"
#include "fuzz_support.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sw;
    using namespace sw::fuzz;
    if (size == 0) return 0;
    const bool questions = (data[0] & 1) != 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::size_t count = questions ? 42 : 51;
    if (const auto texts = decodeGuruTexts(bytes, count)) {
        require(texts->size() == count, "a file gave another number of texts");
        const auto back = encodeGuruTexts(*texts);
        require(back && *back == std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                "a taken file is not written back as it was");
    }
    const auto path = scratchFolder() / (questions ? "fuzzques" : "fuzzans");
    writeBytes(path, bytes);
    FuzzGame f;
    loadDefaultQuestions(f.game.event);
    loadDefaultAnswers(f.game.event);
    const EventState before = f.game.event;
    f.dialogs.offered = path.string();
    menuCommand(f.game, "mnuopnques");
    if (!decodeGuruTexts(bytes, count))
        require(f.game.event == before, "a refused file changed the questions or the answers");
    return 0;
}
