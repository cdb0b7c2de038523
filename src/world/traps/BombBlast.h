#pragma once
// The blast both bombs make: every body within reach joins the bomb's targets, each target is
// pulled by an impulse that grows with its distance, the bomb's sprite hides, and the
// "Explosion" effect and sound play.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/GameObject.h"

#include <vector>

namespace wr::BombBlast {

/// Radius of the circle swept from the bomb's centre.
constexpr float kRadius = 5;
/// How far the circle is swept along the bomb's right axis (0: the circle where it stands).
constexpr float kSweepDistance = 0;
/// Range of the random factor of each target's impulse.
constexpr float kImpulseMin = 0.25f, kImpulseMax = 1;

/// Adds `object` to `targets` unless it is there.
void AddTarget(std::vector<Ref<GameObject>>& targets, GameObject& object);
/// Explodes `bomb`, seeing colliders on `layers`, pushing everything in `targets`.
void Explode(GameObject& bomb, std::vector<Ref<GameObject>>& targets, LayerMask layers);
/// One frame of an armed bomb: it explodes the first time (`exploded` is set), then is
/// destroyed once `elapsed` game seconds pass `lifetime`.
void Burn(GameObject& bomb, bool& exploded, float& elapsed, float lifetime,
          std::vector<Ref<GameObject>>& targets, LayerMask layers);

} // namespace wr::BombBlast
