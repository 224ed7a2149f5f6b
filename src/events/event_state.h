#pragma once

namespace sw {

// The guru's questions, the companion battle and the interventions.
struct EventState {};

} // namespace sw
