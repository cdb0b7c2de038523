/*
 * Gathers the bodies and joints below this object at start, gives them their break forces, mass
 * and gravity scale, and then watches the first body's speed. Once that exceeds the threshold,
 * gravity is applied to every body and a timed routine switches the whole object off. The setters
 * are also called from outside, by the components that knock or kill the enemy, and work on the
 * same lists.
 */
#include "world/enemies/EnemyController.h"

#include "platform/runtime/Random.h"

#include <cmath>

namespace wr {
namespace {

constexpr float kMinColourValue = 0.5f;

} // namespace

void EnemyController::onCreate() {
    // Full saturation and a brightness of at least half keep the random hue from coming out grey
    // or near black.
    MaxDamageColor =
        Color::fromHsv(Random::range(0.0f, 1.0f), 1, Random::range(kMinColourValue, 1.0f));
}

void EnemyController::collect() {
    ListRigi.clear();
    for (auto* b : gameObject().getComponentsInChildren<Rigidbody2D>(true))
        ListRigi.emplace_back(b);
    _HingleJoin.clear();
    for (auto* j : gameObject().getComponentsInChildren<HingeJoint2D>(true))
        _HingleJoin.emplace_back(j);
}

void EnemyController::onStart() {
    collect();
    for (auto& j : _HingleJoin)
        if (j) j->setAutoConfigureConnectedAnchor(false);
    // Needs the joints that collect() has just gathered; with an empty list no break force would
    // be set.
    SetBreakForce();
    setIskinematic(false);
    setRigiBody(isHaveGravity ? Gravity : 0);
    for (auto& b : ListRigi)
        if (b) b->setCollisionDetectionMode(CollisionDetectionMode2D::Discrete);
}

void EnemyController::onUpdate() {
    if (isaddgravity || ListRigi.empty() || !ListRigi.front()) return;
    // Both sides are squared, so the limit of 5 is a speed of about 2.24 units per second.
    if (ListRigi.front()->velocity().sqrLength() <= kFallSpeedSqr) return;
    startFalling();
}

void EnemyController::startFalling() {
    // Set first as the latch that onUpdate tests, so the fall and its removal routine start once.
    isaddgravity = true;
    setIskinematic(false);
    setRigiBody(Gravity);
    startRoutine(removeLater());
}

Routine EnemyController::removeLater() {
    co_await Wait::realSeconds(kRemoveAfterRealSeconds);
    gameObject().setActive(false);
}

void EnemyController::setIskinematic(bool iskilnematic) {
    for (auto& b : ListRigi)
        if (b) b->setBodyType(iskilnematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void EnemyController::setRigiBody(float Gra) {
    _HingleJoin.clear();
    for (auto* j : gameObject().getComponentsInChildren<HingeJoint2D>(true))
        _HingleJoin.emplace_back(j);
    for (auto& b : ListRigi) {
        if (!b) continue;
        b->setUseAutoMass(false);
        b->setMass(kBodyMass);
        b->setGravityScale(Gra);
    }
}

void EnemyController::SetBreakForce() {
    for (size_t i = 0; i < _HingleJoin.size(); ++i) {
        if (!_HingleJoin[i]) continue;
        // With three joints none is weak; with four or more, the one at index 3 gets 1000 and the
        // others BreakForce.
        bool weak = _HingleJoin.size() > kWeakJointIndex && i == kWeakJointIndex;
        _HingleJoin[i]->setBreakForce(weak ? kWeakJointBreakForce : BreakForce);
    }
}

bool EnemyController::checkRigi() const {
    for (auto& b : ListRigi)
        if (b && b->velocity() != Vec2{}) return true;
    return false;
}

WR_REGISTER_COMPONENT(EnemyController);

} // namespace wr
