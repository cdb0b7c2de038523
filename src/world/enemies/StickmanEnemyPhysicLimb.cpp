/*
 * Links one limb's physics contacts to its colour flash. A contact that passes the gate updates
 * the grounded flag and goes to the controller on the same object, which evaluates it and calls
 * back into DamageColorAnimation. The routine handles kept here allow one colour fade at a time.
 */
#include "world/enemies/StickmanEnemyPhysicLimb.h"

#include "core/RunState.h"
#include "economy/StorageLocal.h"
#include "platform/runtime/Engine.h"
#include "stickman/ColorAnimations.h"
#include "world/enemies/StickmanEnemyPhysicController.h"

namespace wr {

void StickmanEnemyPhysicLimb::onStart() {
    physicController.reset(gameObject().getComponent<StickmanEnemyPhysicController>());
    spriterender.reset(gameObject().getComponent<SpriteRenderer>());
}

// Without a controller the mask is empty, so no layer counts as ground.
uint32_t StickmanEnemyPhysicLimb::groundMask() const {
    return physicController ? physicController->groundedLayerMask.value : 0;
}

void StickmanEnemyPhysicLimb::onCollisionBegin(const Collision& collision) {
    // A refused contact is dropped whole: neither the grounded flag nor the damage colours see it.
    if (!StorageLocal::instance()->TryBeginBlockColl()) return;
    if (!collision.gameObject) return;
    if (LayerMask(groundMask()).contains(collision.gameObject->layer())) isGrounded = true;
    CollisionDamageArgs args{collision, Ref<GameObject>(&gameObject()),
                             Ref<GameObject>(collision.gameObject)};
    if (physicController) physicController->GetLimbCollisionDamage(args, *this);
}

void StickmanEnemyPhysicLimb::onCollisionEnd(const Collision& collision) {
    if (!RunLink::isGameplay() || !collision.gameObject) return;
    // The ground mask comes from the controller, so a missing one is looked up again first.
    if (!physicController)
        physicController.reset(gameObject().getComponent<StickmanEnemyPhysicController>());
    if (!LayerMask(groundMask()).contains(collision.gameObject->layer())) isGrounded = false;
}

bool StickmanEnemyPhysicLimb::isRunning(RoutineHandle h) const {
    return h && engine().scheduler().isRunning(h);
}

bool StickmanEnemyPhysicLimb::DamageColorAnimation(Color startColor, Color finalColor,
                                                   float transitionIn, float transitionOut) {
    // Two fades would both write the same sprite's colour, so a new flash is dropped, not queued,
    // while one runs.
    if (isRunning(damageColorAnimation) || isRunning(destroyColorAnimation)) return false;
    // The callback holds a Ref and tests it because the limb may be gone when the fade ends.
    Ref<StickmanEnemyPhysicLimb> self(this);
    damageColorAnimation = startRoutine(DamageColorFade(
        spriterender, startColor, finalColor, transitionIn, transitionOut, normalLimbColor, [self] {
            if (self) self->damageColorAnimation = {};
        }));
    return true;
}

WR_REGISTER_COMPONENT(StickmanEnemyPhysicLimb);

} // namespace wr
