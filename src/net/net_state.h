#pragma once

namespace sw {

// The network side of the board window.
struct NetState {};

} // namespace sw
