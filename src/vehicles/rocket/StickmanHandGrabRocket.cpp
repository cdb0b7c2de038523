/*
 * Joins the hand to the first touched body in the layer mask that has a Rigidbody2D, by adding a
 * hinge at run time.
 */
#include "vehicles/rocket/StickmanHandGrabRocket.h"

#include "platform/physics/HingeJoint2D.h"

namespace wr {

void StickmanHandGrabRocket::onTriggerBegin(Collider& other) {
    if (!layers.contains(other.gameObject().layer()) || grabed) return;
    if (Rigidbody2D* body = other.gameObject().getComponent<Rigidbody2D>()) SetIsGrabMobile(*body);
}

void StickmanHandGrabRocket::SetIsGrabMobile(Rigidbody2D& RigiGrab) {
    if (grabed) return;
    grabed = true;
    auto& hinge = gameObject().addComponent<HingeJoint2D>();
    // The connected anchor is worked out by hand: the hand's anchor point, expressed in the
    // grabbed body's space, so the two anchors coincide when the hinge forms.
    hinge.setAutoConfigureConnectedAnchor(false);
    Vec3 handPoint = transform().transformPoint(hinge.anchor());
    hinge.setConnectedAnchor(RigiGrab.transform().inverseTransformPoint(handPoint).xy());
    hinge.setBreakForce(kGripBreak);
    hinge.setBreakTorque(kGripBreak);
    hinge.setConnectedBody(&RigiGrab);
}

WR_REGISTER_COMPONENT(StickmanHandGrabRocket);

} // namespace wr
