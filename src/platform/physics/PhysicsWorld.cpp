#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/detail/DebugOverlay.h"
#include "platform/physics/detail/World.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"

namespace wr {
namespace {

PhysicsWorld* g_world = nullptr;

constexpr int kPhysicsInstallPriority = 10; // before services that make bodies

[[maybe_unused]] const bool kInstalled =
    Installers::add(kPhysicsInstallPriority, "physics", [](Engine& e, const LaunchOptions& o) {
        e.addSystem<PhysicsWorld>(e);
        PhysicsWorld::setDebugDraw(o.debugPhysics);
    });

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : impl_(std::make_unique<physics_detail::World>(engine)) {
    g_world = this;
}

PhysicsWorld::~PhysicsWorld() {
    impl_.reset();
    if (g_world == this) g_world = nullptr;
}

PhysicsWorld* PhysicsWorld::current() {
    return g_world;
}

void PhysicsWorld::setDebugDraw(bool on) {
    physics_detail::debugDrawFlag() = on;
}
bool PhysicsWorld::debugDraw() {
    return physics_detail::debugDrawFlag();
}

long PhysicsWorld::stepCount() const {
    return impl_->stepCount();
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies().size());
}
int PhysicsWorld::jointCount() const {
    return impl_->b2().GetJointCount();
}

void PhysicsWorld::physicsStep(float dt) {
    impl_->step(dt);
}
void PhysicsWorld::objectDestroyed(GameObject& object) {
    impl_->objectDestroyed(object);
}
void PhysicsWorld::objectChanged(GameObject& object) {
    impl_->objectChanged(object);
}
void PhysicsWorld::sceneUnloaded() {
    impl_->freshWorld();
}
void PhysicsWorld::shutdown() {
    impl_->clearAll();
}

} // namespace wr
