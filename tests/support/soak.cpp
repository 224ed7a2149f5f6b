/*
 * Names the soak modes for a scenario's header line, and plays one seeded game by handing it to a
 * fresh bot.
 */
#include "support/soak.h"

#include "support/soak_bot.h"

namespace sw::soak {

const char* modeName(Mode m) {
    switch (m) {
    case Mode::Standard: return "standard";
    case Mode::EntropyOff: return "entropy-off";
    case Mode::Cards: return "cards";
    case Mode::JumpOff: return "jump-off";
    case Mode::Hyper: return "hypercosmic";
    }
    // Reached only by a value outside the five enumerators.
    return "?";
}

// The seed feeds both the game's random numbers and the bot's choices.
GameResult playGame(std::uint64_t seed, const Options& options, const GameHost& host) {
    Bot bot(seed, options, host);
    return bot.play();
}

} // namespace sw::soak
