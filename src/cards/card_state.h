#pragma once

namespace sw {

// The card table and the card-step values of the board window.
struct CardState {};

} // namespace sw
