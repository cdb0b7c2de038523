/*
 * Adds up frame time and, on the first frame after the sum passes `timeAddForce`, pushes the body
 * once and starts again.
 */
#include "world/props/AddForceWithDirec.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wr {

void AddForceWithDirec::onStart() {
    if (!rigi) rigi.reset(gameObject().getComponent<Rigidbody2D>());
    if (!rigi) logError(gameObject().path() + ": AddForceWithDirec: no Rigidbody2D on the object");
}

void AddForceWithDirec::onUpdate() {
    if (countime <= timeAddForce) {
        countime += engine().time().deltaTime;
        return;
    }
    // Reset before the body check, so a pusher without a body just keeps cycling; time beyond the
    // interval is dropped, not carried over.
    countime = 0;
    if (!rigi) return;
    // The point's local position is taken as a world point.
    Vec2 at = positionForce ? positionForce->transform().localPosition().xy()
                            : transform().position().xy();
    rigi->addForceAtPosition(Direc * Force, at);
}

WR_REGISTER_COMPONENT(AddForceWithDirec);

} // namespace wr
