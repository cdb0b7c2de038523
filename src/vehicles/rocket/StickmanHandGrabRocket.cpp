/*
 * Hinges the hand to the first body it touches on an accepted layer, then updates or removes that
 * hinge each physics step. Nothing here clears grabed, so a hand whose hinge is gone does not grab
 * again.
 */
#include "vehicles/rocket/StickmanHandGrabRocket.h"

#include "platform/runtime/Engine.h"

namespace wr {

void StickmanHandGrabRocket::onTriggerBegin(Collider& other) {
    if (!layers.contains(other.gameObject().layer()) || grabed) return;
    if (Rigidbody2D* body = other.gameObject().getComponent<Rigidbody2D>()) SetIsGrabMobile(*body);
}

void StickmanHandGrabRocket::SetIsGrabMobile(Rigidbody2D& RigiGrab) {
    if (grabed) return;
    grabed = true;
    auto& hinge = gameObject().addComponent<HingeJoint2D>();
    // Automatic configuration would replace the connected anchor set below, which is the hand's
    // anchor point expressed in the held body's space.
    hinge.setAutoConfigureConnectedAnchor(false);
    Vec3 handPoint = transform().transformPoint(hinge.anchor());
    hinge.setConnectedAnchor(RigiGrab.transform().inverseTransformPoint(handPoint).xy());
    hinge.setBreakForce(kGripBreak);
    hinge.setBreakTorque(kGripBreak);
    hinge.setConnectedBody(&RigiGrab);
    // Must precede restWhileCarried, which uses grip_ without checking it.
    grip_.reset(&hinge);
    restWhileCarried();
}

void StickmanHandGrabRocket::onFixedUpdate() {
    if (!grip_) return;
    Rigidbody2D* held = grip_->connectedBody();
    if (!held || !held->gameObject().activeInHierarchy()) {
        engine().destroy(*grip_);
        grip_.reset();
        return;
    }
    restWhileCarried();
}

void StickmanHandGrabRocket::restWhileCarried() {
    auto* own = gameObject().getComponent<Rigidbody2D>();
    bool carried = own && own->isKinematic();
    if (grip_->enabled() == carried) grip_->setEnabled(!carried);
}

WR_REGISTER_COMPONENT(StickmanHandGrabRocket);

} // namespace wr
