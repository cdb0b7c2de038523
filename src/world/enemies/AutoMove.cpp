/*
 * While ischeckwalk holds, each frame steps towards TargetPos, then tests for arrival, then turns,
 * so a destination reached in a frame is replaced in that same frame. The first trigger contact on
 * a chosen layer clears ischeckwalk, makes the gathered enemies dynamic and places two explosions.
 */
#include "world/enemies/AutoMove.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "world/WorldEffects.h"
#include "world/enemies/EnemyController.h"

namespace wr {
namespace {
/// The engine's tolerance for two positions being equal (squared units).
constexpr float kArrivedSqr = 1e-10f;
} // namespace

void AutoMove::onStart() {
    Enem.clear();
    for (auto* e : gameObject().getComponentsInChildren<EnemyController>(true))
        Enem.emplace_back(e);
}

void AutoMove::onUpdate() {
    if (!ischeckwalk) return;
    walk();
    checkwalk();
    rotate();
}

void AutoMove::walk() {
    Vec2 p = transform().position().xy(), t = TargetPos.xy();
    Vec2 d = t - p;
    float step = speed * engine().time().deltaTime;
    // Taking the target itself once it is within one step prevents overshoot and gives checkwalk
    // an exact arrival. At speed 4 and a 0.02 s frame the step is 0.08 units.
    Vec2 next = d.length() <= step ? t : p + d.normalized() * step;
    transform().setPosition({next.x, next.y, 0});
}

Vec3 AutoMove::randomDestination() const {
    Vec3 a = Min ? Min->transform().position() : Vec3{};
    Vec3 b = Max ? Max->transform().position() : Vec3{};
    return {Random::range(a.x, b.x), Random::range(a.y, b.y), 0};
}

void AutoMove::checkwalk() {
    Vec3 d = transform().position() - TargetPos;
    if (d.x * d.x + d.y * d.y + d.z * d.z < kArrivedSqr) {
        TargetPos = randomDestination();
        zspeed = -zspeed;
    }
    // The zero vector means that no destination has been picked yet; unlike an arrival, this pick
    // leaves the spin direction alone.
    if (TargetPos == Vec3{0, 0, 0}) TargetPos = randomDestination();
}

void AutoMove::rotate() {
    float dt = engine().time().deltaTime;
    transform().setAngle(transform().angle() + zspeed * dt);
}

void AutoMove::onTriggerBegin(Collider& other) {
    // neverCol latches on the first accepted contact, so later ones cause no more explosions.
    if (neverCol || !layersCol.contains(other.gameObject().layer())) return;
    ischeckwalk = false;
    neverCol = true;
    for (auto& e : Enem)
        if (e) e->setIskinematic(false);
    explodeAt(other.gameObject().transform().position());
    explodeAt(transform().position());
}

void AutoMove::explodeAt(Vec3 position) const {
    WorldEffects::Place("Explosion", position);
}

WR_REGISTER_COMPONENT(AutoMove);

} // namespace wr
