/*
 * Launches whatever touches the pad along a direction fixed at the start. The layer mask filters
 * first; the rider is then launched through its controller, other objects through their own body.
 */
#include "vehicles/Jumper.h"

#include "core/RunState.h"
#include "platform/physics/Rigidbody2D.h"
#include "stickman/PlayerController.h"

#include <cmath>

namespace wr {

WR_REGISTER_COMPONENT(Jumper);

void Jumper::reflect(TypeBuilder<Jumper>& t) {
    t.field("Target", &Jumper::Target)
        .field("JumpPlatformBoots", &Jumper::JumpPlatformBoots)
        .field("LayerCollison", &Jumper::LayerCollison);
}

void Jumper::onStart() {
    // Taken once, so moving the pad or the target later does not turn the launch.
    if (Target) Direc = Target->transform().position() - transform().position();
}

void Jumper::onCollisionContinue(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other || !LayerCollison.contains(other->layer())) return;
    const Vec2 along = Direc.xy().normalized();
    // The rider: every body stopped, then pushed.
    if (other->compareTag("Player")) {
        if (PlayerController* rider = RunLink::playerCtrl()) {
            // Stopping first keeps pushes from earlier contact steps from adding up. With boots 40
            // the rider gets √400 = 20, another body √80, about 8.9.
            rider->SetOffVelocity();
            rider->SetVerticalForce(std::sqrt(kRiderBootsFactor * JumpPlatformBoots), along);
        }
        return;
    }
    // Anything else with a body of its own.
    if (auto* body = other->getComponent<Rigidbody2D>())
        body->addForce(along * std::sqrt(kBodyBootsFactor * JumpPlatformBoots));
}

} // namespace wr
