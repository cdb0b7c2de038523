#pragma once
// Base of the 2D joints. A joint joins the body on its own object to `connectedBody` (or to a
// fixed point of the world when that is empty). A joint whose reaction exceeds its break
// force or torque after a step is removed: its object's components hear onJointBroken and the
// joint component is destroyed.
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"

namespace wr {

namespace physics_detail {
struct JointSlot;
class World;
} // namespace physics_detail

class Joint2D : public Component {
  public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    /// Joins to `body` (nullptr: to the world at `connectedAnchor`).
    void setConnectedBody(Rigidbody2D* body);
    /// Anchor in this object's local frame.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 local);
    /// Anchor in the connected body's local frame (world point without a connected body).
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 p);
    /// When set, the connected anchor is placed where the anchor is when the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool on);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    /// Reaction force (N) / torque (N·m) above which the joint breaks; infinite by default.
    float breakForce() const { return breakForce_; }
    void setBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float torque) { breakTorque_ = torque; }
    /// Reaction of the last step (0 while the joint is not in the world).
    Vec2 reactionForce() const;
    float reactionTorque() const;
    /// True while the joint acts in the world.
    bool isActive() const;

  protected:
    template <class T> static void reflectCommon(TypeBuilder<T>& t) {
        t.field("connectedBody", &Joint2D::connectedBody_);
        t.field("anchor", &Joint2D::anchor_);
        t.field("connectedAnchor", &Joint2D::connectedAnchor_);
        t.field("autoConfigureConnectedAnchor", &Joint2D::autoConfigure_);
        t.field("enableCollision", &Joint2D::enableCollision_);
        t.field("breakForce", &Joint2D::breakForce_);
        t.field("breakTorque", &Joint2D::breakTorque_);
    }
    /// Remakes the joint in the world after a setting changed.
    void rebuild();
    physics_detail::JointSlot* slot() const { return slot_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    float breakForce_ = kInfinity;
    float breakTorque_ = kInfinity;

  private:
    friend class physics_detail::World;
    physics_detail::JointSlot* slot_ = nullptr;
    bool hadConnectedBody_ = false; // a connected body was set: never fall back to the world
};

} // namespace wr
