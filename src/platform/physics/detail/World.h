#pragma once
// The physics world behind PhysicsWorld: Box2D world, the slots that tie components to Box2D
// bodies, fixtures and joints, the layer matrix and the contact buffer. Engine-layer only.
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/detail/Contacts.h"
#include "platform/physics/detail/Settings.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace wr {
class Engine;
class GameObject;
class Transform;
class Rigidbody2D;
class Collider;
class Joint2D;
} // namespace wr

namespace wr::physics_detail {

struct ColliderSlot;
struct JointSlot;
class DebugOverlay;

struct BodySlot {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    Rigidbody2D* rb = nullptr; // nullptr: the static body of an object's plain colliders
    uint64_t version = 0;      // transform version the body last agreed with
    float z = 0;               // depth kept when the body writes the transform
    std::vector<ColliderSlot*> colliders;
    // A pending move of movePosition / moveRotation.
    bool moveToPosition = false, moveToRotation = false;
    Vec2 moveTarget;
    float moveAngle = 0;
    Vec2 frozenAt; // position kept on frozen axes
};

struct ColliderSlot {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    BodySlot* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    int layer = 0;
    uint32_t serial = 0;                // creation order, for stable query results
    std::vector<ColliderSlot*> ignored; // colliders this one never touches (both ways)
};

struct JointSlot {
    Joint2D* joint = nullptr;
    b2Joint* handle = nullptr;
    bool broken = false;
};

class World : b2ContactFilter, b2DestructionListener {
  public:
    explicit World(Engine& engine);
    ~World() override;
    /// The world of the current engine, or nullptr.
    static World* current();

    // ---- component lifecycle ----
    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    /// Re-derives the body's mass, centre and inertia from its settings and colliders.
    void applyMass(BodySlot& s);
    /// Keeps the list of bodies whose position axes are frozen up to date.
    void updateConstraints(BodySlot& s);
    /// Queues a movePosition / moveRotation for the next step.
    void queueMove(BodySlot& s);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void rebuildCollider(Collider& c);
    void addJoint(Joint2D& j);
    void removeJoint(Joint2D& j);
    void rebuildJoint(Joint2D& j);
    /// Live settings of a joint (motor, limits) without remaking it.
    void applyJointSettings(Joint2D& j);

    // ---- engine hooks ----
    void step(float dt);
    void objectChanged(GameObject& o);
    void objectDestroyed(GameObject& o);
    /// A fresh Box2D world holding only what survives the scene switch.
    void freshWorld();
    void clearAll();

    // ---- settings and queries ----
    b2World& b2() { return *world_; }
    LayerMatrix& matrix() { return settings_.matrix; }
    void refilterLayers(int a, int b);
    /// Re-applies the contact filter to every fixture of the body (its group changed).
    void refilterBody(BodySlot& s);
    /// Makes two colliders ignore (or touch again) each other until either leaves the world.
    void ignorePair(ColliderSlot& a, ColliderSlot& b, bool ignore);
    bool queriesHitTriggers = true;
    ContactBuffer& contacts() { return contacts_; }
    const std::vector<std::unique_ptr<BodySlot>>& bodies() const { return bodies_; }
    const std::vector<std::unique_ptr<JointSlot>>& joints() const { return joints_; }
    long stepCount() const { return stepCount_; }
    float lastInvDt() const { return lastInvDt_; }
    static b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
    static Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
    static ColliderSlot* slotOf(const b2Fixture* f) {
        return reinterpret_cast<ColliderSlot*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    }

  private:
    // b2ContactFilter / b2DestructionListener
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void makeWorld();
    void createBody(BodySlot& s);
    void destroyBody(BodySlot& s);
    void claimColliders(BodySlot& s);
    BodySlot* bodyFor(Collider& c);
    BodySlot& staticBodyFor(GameObject& o);
    void attach(ColliderSlot& cs, BodySlot& bs);
    void detach(ColliderSlot& cs);
    void createFixtures(ColliderSlot& cs);
    void destroyFixtures(ColliderSlot& cs);
    void refreshSprings(BodySlot& s);
    bool createJoint(JointSlot& js);
    void destroyJoint(JointSlot& js);
    void retryPendingJoints();
    Vec2 toBodyLocal(const BodySlot& s, Vec2 world) const;

    b2Body* ground();
    void teleport(BodySlot& s, uint64_t version);
    void beforeStep(float dt);
    void afterStep(float dt);
    void checkBreaks(float invDt);
    void writeTransforms();
    void dispatchBrokenJoints();

    Engine& engine_;
    Settings settings_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr; // anchor of joints without a connected body
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::vector<std::unique_ptr<ColliderSlot>> colliders_;
    std::vector<std::unique_ptr<JointSlot>> joints_;
    std::unordered_map<GameObject*, BodySlot*> staticBodies_;
    std::vector<BodySlot*> constrained_;    // bodies with frozen axes
    std::vector<BodySlot*> moving_;         // bodies with a pending move
    std::vector<BodySlot*> written_;        // scratch: bodies written this step
    std::vector<JointSlot*> pendingJoints_; // wanted joints whose bodies are missing
    std::vector<JointSlot*> retrying_;      // scratch of retryPendingJoints
    struct Broken {
        Ref<Joint2D> joint;
        float force;
    };
    std::vector<Broken> broken_;
    ContactBuffer contacts_;
    std::unique_ptr<DebugOverlay> overlay_;
    uint32_t nextSerial_ = 1;
    long stepCount_ = 0;
    float lastInvDt_ = 50;
};

} // namespace wr::physics_detail
