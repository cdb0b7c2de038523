#pragma once
// A 2D rigid body on its object: the object's transform follows the body after every
// physics step, and a transform moved by code teleports the body before the next one.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

#include <cmath>

namespace wr {

namespace physics_detail {
struct BodySlot;
class World;
} // namespace physics_detail

class Rigidbody2D : public Component {
  public:
    ~Rigidbody2D() override;

    // ---- settings (take effect at once when the body exists) ----
    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    /// False keeps the body and its colliders out of the simulation.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);
    /// Mass in kg: the set value, or the colliders' density x area with automatic mass.
    float mass() const;
    /// Sets the mass (used while automatic mass is off).
    void setMass(float kg);
    bool useAutoMass() const { return useAutoMass_; }
    void setUseAutoMass(bool autoMass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const {
        return hasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
    }
    void setFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D mode);
    /// Bodies sharing a nonzero collision group never touch each other (the pieces of one
    /// wreck while they fly apart); 0, the default, is no group. Existing contacts end.
    uint32_t collisionGroup() const { return collisionGroup_; }
    void setCollisionGroup(uint32_t group);
    /// Centre of mass in the object's local frame (the automatic one until set).
    Vec2 centerOfMass() const;
    void setCenterOfMass(Vec2 local);
    /// Back to the centre of mass the colliders give.
    void resetCenterOfMass();
    Vec2 worldCenterOfMass() const;
    /// Rotational inertia about the centre of mass, kg·m².
    float inertia() const;

    // ---- state ----
    /// Linear velocity, units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Angular velocity, degrees per second (counter-clockwise positive).
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// The body's position and angle (degrees); setting them teleports the body and object.
    Vec2 position() const;
    void setPosition(Vec2 world);
    float rotation() const;
    void setRotation(float degrees);
    /// Moves the body to `world` during the next step (kinematic movers push what they meet).
    void movePosition(Vec2 world);
    /// Turns the body to `degrees` during the next step.
    void moveRotation(float degrees);
    /// Velocity of the body at a world point.
    Vec2 getPointVelocity(Vec2 worldPoint) const;

    // ---- forces (dynamic bodies only; kinematic and static ones ignore them) ----
    /// Force (N, applied over the next step) or impulse (N·s) at the centre of mass.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Force or impulse at a world point (also turns the body).
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    /// Force or impulse given in the body's own axes.
    void addRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
    /// Torque (N·m) or angular impulse, counter-clockwise positive.
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool isSleeping() const;
    bool isAwake() const { return !isSleeping(); }
    void wakeUp();
    void sleep();

    static void reflect(TypeBuilder<Rigidbody2D>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class physics_detail::World;
    bool hasCustomCenter() const { return !std::isnan(centerOfMass_.x); }

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
    Vec2 centerOfMass_{NAN, NAN}; // NaN: automatic
    Vec2 velocity_;               // kept while the body is out of the world
    float angularVelocity_ = 0;   // degrees per second
    uint32_t collisionGroup_ = 0;
    physics_detail::BodySlot* slot_ = nullptr;
};

} // namespace wr
