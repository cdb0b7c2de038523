/*
 * Connects the engine's system hooks to physics_detail::World, which does the simulation and owns
 * the bodies. Constructing a PhysicsWorld makes it the current one in ProcessState, replacing any
 * earlier registration. The debug switch belongs to no instance, so it can be set before or after
 * a world exists.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/detail/DebugOverlay.h"
#include "platform/physics/detail/World.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/ProcessState.h"

#include <cstring>

namespace wr {
namespace {} // namespace

void installPhysics(Engine& e, const LaunchOptions& o) {
    e.addSystem<PhysicsWorld>(e);
    PhysicsWorld::setDebugDraw(o.debugPhysics);
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : impl_(std::make_unique<physics_detail::World>(engine)) {
    ProcessState::current<PhysicsWorld>() = this;
}

PhysicsWorld::~PhysicsWorld() {
    impl_.reset();
    // A later PhysicsWorld may have registered itself meanwhile; its registration must survive
    // this destructor.
    if (ProcessState::current<PhysicsWorld>() == this)
        ProcessState::current<PhysicsWorld>() = nullptr;
}

PhysicsWorld* PhysicsWorld::current() {
    return ProcessState::current<PhysicsWorld>();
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

// Hashes bits rather than values, so 0.0 and -0.0 give different results. Slots without a body add
// nothing.
uint64_t PhysicsWorld::stateHash() const {
    // FNV-1a over the bit patterns of each body's state.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            // Shifting takes the low byte first whatever the machine's byte order: 1.0f is
            // 0x3F800000 and feeds 00, 00, 80, 3F.
            h ^= (bits >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    for (auto& slot : impl_->bodies()) {
        const b2Body* b = slot->body;
        if (!b) continue;
        mix(b->GetPosition().x);
        mix(b->GetPosition().y);
        mix(b->GetAngle());
        mix(b->GetLinearVelocity().x);
        mix(b->GetLinearVelocity().y);
        mix(b->GetAngularVelocity());
    }
    return h;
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
    // Rebuilds instead of emptying, so bodies and colliders still registered carry on in a new
    // Box2D world.
    impl_->freshWorld();
}
void PhysicsWorld::shutdown() {
    impl_->clearAll();
}

} // namespace wr
