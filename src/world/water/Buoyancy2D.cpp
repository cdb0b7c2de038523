/*
 * Shifts the body's centre of mass once at start; without a Rigidbody2D it logs an error and sets
 * only center.
 */
#include "world/water/Buoyancy2D.h"

#include "platform/runtime/Log.h"

namespace wr {

void Buoyancy2D::onStart() {
    rigidbody2d.reset(gameObject().getComponent<Rigidbody2D>());
    center = -centerOfMass;
    if (!rigidbody2d) {
        logError(gameObject().path() + ": Buoyancy2D: no Rigidbody2D on the object");
        return;
    }
    rigidbody2d->setCenterOfMass(centerOfMass.xy());
}

WR_REGISTER_COMPONENT(Buoyancy2D);

} // namespace wr
