/*
 * Runs a bomb from detonation to removal, with the state held by the caller. `Burn` is called once
 * per frame and calls `Explode` on the first; that gathers nearby objects into the caller's target
 * list, applies impulses to those with a body, hides the sprite and starts the effects. The bomb
 * object itself stays until its lifetime has passed.
 */
#include "world/traps/BombBlast.h"

#include "effects/ScreenShake.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "world/WorldEffects.h"

#include <algorithm>

namespace wr::BombBlast {
namespace {

void collectHits(GameObject& bomb, std::vector<Ref<GameObject>>& targets, LayerMask layers) {
    Vec2 centre = bomb.transform().position().xy();
    Vec2 right = bomb.transform().right();
    // The bomb's own colliders are skipped, and `AddTarget` keeps an object with several colliders
    // from being pulled more than once.
    for (const RaycastHit2D& hit :
         Physics2D::circleCastAll(centre, kRadius, right, kSweepDistance, layers.value))
        if (hit.collider && &hit.collider->gameObject() != &bomb)
            AddTarget(targets, hit.collider->gameObject());
}

void pullTargets(GameObject& bomb, const std::vector<Ref<GameObject>>& targets) {
    Vec2 centre = bomb.transform().position().xy();
    for (const auto& t : targets) {
        // The list can hold targets added before this blast, so an entry may be empty by now.
        if (!t) continue;
        auto* body = t->getComponent<Rigidbody2D>();
        if (!body) continue;
        float r = Random::range(kImpulseMin, kImpulseMax);
        // The vector points from target to bomb: a target 4 units to the right with r = 0.5 gets
        // an impulse of (-2, 0).
        body->addForce((centre - t->transform().position().xy()) * r, ForceMode2D::Impulse);
    }
}

} // namespace

void AddTarget(std::vector<Ref<GameObject>>& targets, GameObject& object) {
    bool present = std::any_of(targets.begin(), targets.end(),
                               [&](const Ref<GameObject>& t) { return t.get() == &object; });
    if (!present) targets.emplace_back(&object);
}

void Explode(GameObject& bomb, std::vector<Ref<GameObject>>& targets, LayerMask layers) {
    collectHits(bomb, targets, layers);
    pullTargets(bomb, targets);
    if (auto* sprite = bomb.getComponent<SpriteRenderer>()) sprite->setEnabled(false);
    WorldEffects::Place("Explosion", bomb.transform().position());
    Audio::playEffect("explosion");
    ScreenShake::Shake(ScreenShake::kBombAmplitude, ScreenShake::kBombSeconds);
}

void Burn(GameObject& bomb, bool& exploded, float& elapsed, float lifetime,
          std::vector<Ref<GameObject>>& targets, LayerMask layers) {
    // The test is strict and uses the time before this frame: from 0, with lifetime 1 and 0.25 s
    // frames, the bomb explodes on frame 1 and is destroyed on frame 6.
    if (elapsed > lifetime) {
        bomb.engine().destroy(bomb);
        return;
    }
    if (!exploded) {
        exploded = true;
        Explode(bomb, targets, layers);
    }
    elapsed += bomb.engine().time().deltaTime;
}

} // namespace wr::BombBlast
