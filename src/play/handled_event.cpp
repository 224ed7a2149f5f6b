/*
 * After every handled event: held network messages, the optional consistency check, then the
 * observer.
 */
#include "core/game.h"
#include "core/invariants.h"
#include "net/receive.h"

namespace sw {

void Game::changed() {
    takeHeldMessages(*this);
#ifdef STARWEFT_CHECK_EVERY_EVENT
    if (stopWhenInconsistent) stopIfInconsistent(*this);
#endif
    if (onChanged) onChanged();
}

} // namespace sw
