#pragma once
// What the special skills did during the session, for the headless report: every tank shot
// (where, which way, whether a fireball flew), what the fireballs struck, and every nitro with
// the vehicle's speed when it fired and at the end of the boost.
#include "platform/runtime/Math.h"

#include <string>

namespace wr {

class GameObject;

namespace SkillReport {

/// A tank shot at game time `time` from `from` along `aim`; `fireball` is none when the pool
/// had no fireball left.
void shot(double time, Vec3 from, Vec2 aim, const GameObject* fireball);
/// A fireball met `other` at `point` with the relative speed `speed`.
void fireballHit(double time, const std::string& other, Vec2 point, float speed);
/// A nitro fired with the vehicle at `speed` (units per second).
void boostStarted(double time, float speed);
/// The boost that fired last ended with the vehicle at `speed`; `peak` is the fastest it went.
void boostEnded(double time, float speed, float peak);

} // namespace SkillReport
} // namespace wr
