/*
 * Turns the physics contacts of one rider limb into game effects and runs the limb's colour fades.
 * A new contact passes the play check and the shared BlockColl flag, then shoves the other body,
 * updates grounding, and goes first to the limb's StickmanPhysicsController and then to the
 * StickmanPlayer. Lasting contacts only repeat the shove, and the end of a contact may clear the
 * grounding. The controller calls back into DamageColorAnimation, which gives way to a destroy
 * fade once one has started.
 */
#include "stickman/StickmanPhysicsLimb.h"

#include "core/EventDispatcher.h"
#include "core/RunState.h"
#include "economy/StorageLocal.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Engine.h"
#include "race/SlowmotionManager.h"
#include "stickman/ColorAnimations.h"
#include "stickman/PhysicsUtils.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanControlRotate.h"
#include "stickman/StickmanPhysicsController.h"
#include "stickman/StickmanPlayer.h"

namespace wr {
namespace {
// The slow motion of a hit on a wall chair: target, in, hold, out (real seconds).
const SlowmotionParams kWallChairSlowmotion{0.4f, 0.25f, 1, 0.4f};

// The flag lives in StorageLocal, so it is shared by whatever uses that storage; without a storage
// nothing is locked.
bool collisionLocked() {
    auto* storage = StorageLocal::instance();
    return storage && storage->BlockColl;
}
} // namespace

void StickmanPhysicsLimb::onStart() {
    _PlayerCtrl.reset(RunLink::playerCtrl());
    _StickmanPlayer.reset(RunLink::stickmanPlayer());
    physicsController.reset(gameObject().getComponent<StickmanPhysicsController>());
    spriteRenderer.reset(gameObject().getComponent<SpriteRenderer>());
    if (!physicsController)
        logError(gameObject().path() + ": StickmanPhysicsLimb: no StickmanPhysicsController on "
                                       "the limb's object");
}

void StickmanPhysicsLimb::GetCollisionDamage(const CollisionDamageArgs& args) {
    if (physicsController) physicsController->GetLimbCollisionDamage(args, *this);
}

bool StickmanPhysicsLimb::ignoresDamageFrom(const GameObject& other) const {
    return other.layer() == kPlayerLayer || other.layer() == kCarLayer;
}

// Clears the flag at once and again at the end of the frame, so a lock set by another handler in
// between does not carry over into the next frame. The storage is fetched anew after the wait
// because it may have gone by then.
Routine StickmanPhysicsLimb::releaseLock() {
    if (auto* s = StorageLocal::instance()) s->BlockColl = false;
    co_await Wait::endOfFrame();
    if (auto* s = StorageLocal::instance()) s->BlockColl = false;
}

void StickmanPhysicsLimb::shove(const Collision& collision) {
    GameObject* other = collision.gameObject;
    auto* body = other ? other->getComponent<Rigidbody2D>() : nullptr;
    if (!body) return;
    // The old motion is wiped first, so the push alone decides where the body goes.
    body->setVelocity({0, 0});
    // The push grows with the distance between the two centres: a body 2 units to the right gets
    // 10 N to the right, and one at the same position gets none.
    Vec2 away = other->transform().position().xy() - transform().position().xy();
    body->addForce(away * kShoveForcePerUnit);
}

void StickmanPhysicsLimb::onCollisionBegin(const Collision& collision) {
    // Only during play, and only while no other handler took this frame's contacts.
    if (!RunLink::isGameplay() || collisionLocked()) return;
    startRoutine(releaseLock());
    // The rider's body controller, player and seated layout.
    if (!_PlayerCtrl) {
        PlayerController* ctrl = RunLink::playerCtrl();
        if (!ctrl) return;
        _PlayerCtrl.reset(ctrl);
        if (!_StickmanPlayer) _StickmanPlayer.reset(RunLink::stickmanPlayer());
        if (GameObject* player = RunLink::playerObject())
            if (auto* pose = player->getComponent<StickmanControlRotate>())
                pose->setTranFormStickman();
    }
    GameObject* other = collision.gameObject;
    if (!other) return;
    // Damage, shove and grounding, except from the rider's own and the vehicle's layers.
    if (!ignoresDamageFrom(*other)) {
        shove(collision);
        // Grounding needs the controller, which holds the layer mask; without one, a contact
        // cannot ground the limb.
        if (physicsController &&
            PhysicsUtils::LayerIsInLayerMask(other->layer(), physicsController->groundedLayerMask))
            isGrounded = true;
        CollisionDamageArgs args{collision, Ref<GameObject>(&gameObject()), Ref<GameObject>(other)};
        // The controller evaluates the contact before the rider reacts to it, so the tint,
        // fracture count and score come first.
        if (physicsController) physicsController->GetLimbCollisionDamage(args, *this);
        CollisionDamageArgs reaction{collision, Ref<GameObject>(&gameObject()),
                                     Ref<GameObject>(other)};
        if (_StickmanPlayer) _StickmanPlayer->OnLimbCollisionDamage(reaction, *this);
    }
    // A wall chair hit, whatever its layer.
    if (other->compareTag("WallChair")) {
        float strength = kWallChairDamagePerSpeed * collision.relativeVelocity.length();
        PostEvent(this, EventID::OnGetDameWhenPlayerCollisionWallChair, EventParam(strength));
        if (_PlayerCtrl) _PlayerCtrl->setConnectHingleJoin2D();
        if (auto* slow = SlowmotionManager::instance())
            slow->CreateSlowmotion(kWallChairSlowmotion);
    }
}

void StickmanPhysicsLimb::onCollisionContinue(const Collision& collision) {
    // The lock is tested before the play state, so an unlocked contact also starts a release
    // outside play.
    if (collisionLocked()) return;
    startRoutine(releaseLock());
    // A body in lasting contact is held still and pushed away every step.
    if (!RunLink::isGameplay() || !collision.gameObject) return;
    if (ignoresDamageFrom(*collision.gameObject)) return;
    shove(collision);
}

void StickmanPhysicsLimb::onCollisionEnd(const Collision& collision) {
    if (!collision.gameObject || !RunLink::isGameplay()) return;
    GameObject& other = *collision.gameObject;
    // Looked up again if it is missing, because the mask below decides whether the grounding
    // survives.
    if (!physicsController)
        physicsController.reset(gameObject().getComponent<StickmanPhysicsController>());
    // Leaving the ground keeps the limb grounded; leaving anything else does not.
    uint32_t ground = physicsController ? physicsController->groundedLayerMask.value : 0;
    // Without a controller the mask is 0 and contains no layer, so the end of any contact clears
    // the grounding.
    if (!PhysicsUtils::LayerIsInLayerMask(other.layer(), ground)) isGrounded = false;
    if (other.compareTag("OUTCAR") && EventDispatcher::InstanceIfExist())
        PostEvent(this, EventID::OnOutCar);
}

bool StickmanPhysicsLimb::isRunning(RoutineHandle h) const {
    // An empty handle is ruled out before the scheduler is asked.
    return h && engine().scheduler().isRunning(h);
}

bool StickmanPhysicsLimb::DamageColorAnimation(Color startColor, Color finalColor,
                                               float transitionIn, float transitionOut,
                                               int blinks) {
    // The two handles are tested differently on purpose: a tint blocks another only while it runs,
    // but a destroy fade blocks for good, since its handle is not cleared when the fade ends.
    if (isRunning(damageColorAnimation) || destroyColorAnimation) return false;
    // The callback holds a Ref and checks it, because the limb may be gone when the fade reports
    // its end.
    Ref<StickmanPhysicsLimb> self(this);
    damageColorAnimation = startRoutine(DamageColorFade(
        spriteRenderer, startColor, finalColor, transitionIn, transitionOut, normalLimbColor,
        [self] {
            if (self) self->damageColorAnimation = {};
        },
        blinks));
    return true;
}

void StickmanPhysicsLimb::DestroyColorAnimation(Color finalColor, float delay, float destroyTime) {
    if (destroyColorAnimation) return;
    // The tint must stop first: both fades write to the same sprite, and a tint left running would
    // fight over its colour.
    if (damageColorAnimation) stopRoutine(damageColorAnimation);
    damageColorAnimation = {};
    destroyColorAnimation =
        startRoutine(DestroyColorFade(spriteRenderer, finalColor, delay, destroyTime));
}

WR_REGISTER_COMPONENT(StickmanPhysicsLimb);

} // namespace wr
