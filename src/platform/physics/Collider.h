#pragma once
// Base of every 2D collider. A collider belongs to the body on its own object, else to the
// nearest body among its parents, else to a static body of its own object.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class Rigidbody2D;

namespace physics_detail {
struct ColliderSlot;
class World;
struct ShapeSink;
} // namespace physics_detail

class Collider : public Component {
  public:
    ~Collider() override;

    /// Trigger colliders report overlaps (onTrigger*) and push nothing.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    /// Shift of the shape in the object's local frame.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    /// kg per square unit; gives the body's mass while it uses automatic mass.
    float density() const { return density_; }
    void setDensity(float density);
    float friction() const { return friction_; }
    void setFriction(float friction);
    /// Restitution, 0 (no bounce) to 1.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    /// The body this collider moves with, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// True while this collider touches `other` (contact or trigger overlap).
    bool isTouching(const Collider& other) const;

  protected:
    template <class T> static void reflectCommon(TypeBuilder<T>& t) {
        t.field("isTrigger", &Collider::isTrigger_);
        t.field("offset", &Collider::offset_);
        t.field("density", &Collider::density_);
        t.field("friction", &Collider::friction_);
        t.field("bounciness", &Collider::bounciness_);
    }
    /// Rebuilds the physics shapes after a shape field changed.
    void shapeChanged();
    /// Emits the shape in the object's local frame (before scale).
    virtual void buildShape(physics_detail::ShapeSink& sink) const = 0;
    /// The collider's density is multiplied by this for the shapes it builds (a shape that only
    /// approximates its outline keeps the outline's mass).
    virtual float densityScale() const { return 1; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool isTrigger_ = false;
    Vec2 offset_;
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;

  private:
    friend class physics_detail::World;
    friend class Physics2D;
    physics_detail::ColliderSlot* slot_ = nullptr;
};

} // namespace wr
