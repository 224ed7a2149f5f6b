#pragma once

namespace sw {

// The guru's questions, the companion battle and the interventions.
struct EventState {
    int angelState = 0; // the fallen angel's die flag; every roll clears it
};

} // namespace sw
