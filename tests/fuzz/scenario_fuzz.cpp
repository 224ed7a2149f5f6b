// A scenario file: parsed whole, and run when it parses. A scenario never writes files here (its
// save dialogs are left out), so a run touches nothing outside the game.
#include "fuzz_support.h"
#include "support/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sw;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto script = scenario::parseScenario(text);
    if (!script.errors.empty() || script.steps.size() > 200) return 0;
    for (const auto& step : script.steps)
        if (step.command && step.command->pattern.rfind("save-file", 0) == 0) return 0;
    scenario::runScenario(script);
    return 0;
}
