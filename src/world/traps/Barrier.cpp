/*
 * Adds a body at start or on request; an object that already has one keeps it with its own
 * settings.
 */
#include "world/traps/Barrier.h"

#include "platform/physics/Rigidbody2D.h"

namespace wr {

void Barrier::SetPhysic(bool physic) {
    if (!physic || gameObject().getComponent<Rigidbody2D>()) return;
    auto& body = gameObject().addComponent<Rigidbody2D>();
    // Automatic mass is switched off so that the explicit mass holds.
    body.setUseAutoMass(false);
    body.setMass(kMass);
    body.setGravityScale(kGravityScale);
}

WR_REGISTER_COMPONENT(Barrier);

} // namespace wr
