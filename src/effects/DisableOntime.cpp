/*
 * Starts a routine on the first frame that waits kDelay and then deactivates its own object.
 */
#include "effects/DisableOntime.h"

#include "platform/runtime/GameObject.h"

namespace wr {

void DisableOntime::onStart() {
    startRoutine(DisableLater());
}

Routine DisableOntime::DisableLater() {
    co_await Wait::seconds(kDelay);
    gameObject().setActive(false);
}

WR_REGISTER_COMPONENT(DisableOntime);

} // namespace wr
