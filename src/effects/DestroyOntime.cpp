/*
 * Asks the engine in onStart to destroy the component's object after timeDestroy.
 */
#include "effects/DestroyOntime.h"

#include "platform/runtime/Engine.h"

namespace wr {

void DestroyOntime::onStart() {
    engine().destroy(gameObject(), timeDestroy);
}

WR_REGISTER_COMPONENT(DestroyOntime);

} // namespace wr
