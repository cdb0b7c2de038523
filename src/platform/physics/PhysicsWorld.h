#pragma once
// The physics world of an engine: one Box2D world per scene, stepped in the engine's fixed
// step, with contact, trigger and joint-break reports dispatched after each step.
#include "platform/runtime/EngineSystem.h"

#include <cstdint>
#include <memory>

namespace wr {

class Engine;
struct LaunchOptions;

namespace physics_detail {
class World;
}

class PhysicsWorld : public EngineSystem {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    /// The physics world of the current engine, or nullptr.
    static PhysicsWorld* current();

    /// Draws colliders, joints and contact points over the game when on.
    static void setDebugDraw(bool on);
    static bool debugDraw();
    static void toggleDebugDraw() { setDebugDraw(!debugDraw()); }

    /// Physics steps taken since the engine started.
    long stepCount() const;
    /// Bodies and joints in the world (statics of plain colliders included).
    int bodyCount() const;
    int jointCount() const;
    /// A hash of every body's position, angle and velocities, in creation order: two runs
    /// that simulated the same thing give the same value.
    uint64_t stateHash() const;

    void physicsStep(float dt) override;
    void objectDestroyed(GameObject& object) override;
    void objectChanged(GameObject& object) override;
    void sceneUnloaded() override;
    void shutdown() override;

    physics_detail::World& impl() { return *impl_; }

  private:
    std::unique_ptr<physics_detail::World> impl_;
};

/// Adds the physics world (and its debug drawing when asked) to `engine`.
void installPhysics(Engine& engine, const LaunchOptions& options);

} // namespace wr
