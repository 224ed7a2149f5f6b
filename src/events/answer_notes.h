#pragma once

namespace sw {

struct EventState;

// The built-in physics notes, one per space number, into the guru's answer table.
void loadDefaultAnswers(EventState& e);

} // namespace sw
