/*
 * While active and with a valid index, each frame turns and steps towards the current waypoint,
 * then tests for arrival. Arrival advances the index, and running past the end of the list
 * triggers the single explosion and hides the object.
 */
#include "world/enemies/WayPoints.h"

#include "platform/runtime/Engine.h"
#include "world/WorldEffects.h"

#include <cmath>

namespace wr {
namespace {
constexpr float kArrivedSqr = 1e-10f;
} // namespace

bool WayPoints::inList() const {
    // The sign is tested first, since a negative index cast to size_t would become a huge number.
    return currentWayPoint >= 0 && static_cast<size_t>(currentWayPoint) < wayPointList.size();
}

void WayPoints::onStart() {
    if (inList()) targetWayPoint = wayPointList[static_cast<size_t>(currentWayPoint)];
}

void WayPoints::onUpdate() {
    if (!isactive || !inList()) return;
    walk();
    checkpos();
}

void WayPoints::turnTowards(Vec3 point) {
    Vec2 d = (point - transform().position()).xy();
    float target = std::atan2(d.y, d.x) * kRadToDeg;
    float now = transform().angle();
    float t = clamp01(engine().time().deltaTime * speed);
    // The speed doubles as the turning rate: at 4 and a 0.02 s frame, 8% of the remaining angle is
    // covered. The clamp stops a long frame from turning past the target.
    transform().setAngle(now + deltaAngle(now, target) * t);
}

void WayPoints::walk() {
    if (!targetWayPoint) return;
    Vec3 target = targetWayPoint->transform().position();
    turnTowards(target);
    Vec2 p = transform().position().xy(), d = target.xy() - p;
    float step = speed * engine().time().deltaTime;
    // Landing exactly on the waypoint is what lets checkpos meet its tiny tolerance.
    Vec2 next = d.length() <= step ? target.xy() : p + d.normalized() * step;
    transform().setPosition({next.x, next.y, 0});
}

void WayPoints::checkpos() {
    if (!targetWayPoint) return;
    Vec2 d = (transform().position() - targetWayPoint->transform().position()).xy();
    if (d.sqrLength() >= kArrivedSqr) return;
    // After the last waypoint the index equals the list size, so inList() fails here and in later
    // updates.
    ++currentWayPoint;
    if (inList()) {
        targetWayPoint = wayPointList[static_cast<size_t>(currentWayPoint)];
        return;
    }
    if (isnobom) return;
    isnobom = true;
    WorldEffects::Place("Explosion", transform().position());
    gameObject().setActive(false);
}

void WayPoints::onTriggerBegin(Collider& other) {
    if (!other.gameObject().compareTag(kStopTag)) return;
    isactive = false;
    turnTowards(other.gameObject().transform().position());
    gameObject().setActive(false);
}

WR_REGISTER_COMPONENT(WayPoints);

} // namespace wr
