/*
 * Judges the contacts that one limb of the rider reports and turns them into feedback and
 * statistics. GetLimbCollisionDamage has EvaluateLimbHit grade the contact, then tints the limb
 * and starts the bones flash for a visible hit on a free skin, counts fractures, and passes
 * notable hits up to the StickmanPlayer through reportHit. Two flags keep the timed effects from
 * piling up: isDisPlaybones spaces out the flashes and iszoomping guards the camera zoom. Both
 * belong to this limb's controller, so other limbs keep their own timing.
 */
#include "stickman/StickmanPhysicsController.h"

#include "core/EventDispatcher.h"
#include "core/RunState.h"
#include "economy/LogicManager.h"
#include "economy/PlayerSkinsObjectsAble.h"
#include "economy/StorageLocal.h"
#include "effects/DamageRamp.h"
#include "race/RaceStatsManager.h"
#include "stickman/ColorAnimations.h"
#include "stickman/LimbHitEvaluation.h"
#include "stickman/PlayerController.h"
#include "stickman/RiderCamera.h"
#include "stickman/StickmanPhysicsLimb.h"
#include "stickman/StickmanPlayer.h"
#include "stickman/StickmanPlayerSkinsController.h"

namespace wr {
namespace {
constexpr Color kBonesInvisible{0, 0, 0, 0};
constexpr Color kBonesShown{1, 1, 1, 1};
} // namespace

void StickmanPhysicsController::onCreate() {
    RegisterListener(this, EventID::OnChangeSkins, &StickmanPhysicsController::OnChangeSkinEvent);
}

void StickmanPhysicsController::onDestroy() {
    if (auto* bus = EventDispatcher::InstanceIfExist())
        bus->RemoveListener(
            EventID::OnChangeSkins,
            EventListener::bind(this, &StickmanPhysicsController::OnChangeSkinEvent));
}

void StickmanPhysicsController::OnChangeSkinEvent(const EventParam& obj) {
    const auto* record = obj.record<PlayerSkinsObjectsAble>();
    // An event without a skin record leaves the free flag as it was.
    if (!record) {
        log("not load skin");
        return;
    }
    isFreeSkin = record->isFree;
}

void StickmanPhysicsController::onStart() {
    const auto& p = collisionDamageParameters;
    // The negated test also catches equal limits and NaN. It only logs; the limb goes on with the
    // values it has.
    if (!(p.maxCollisionDamage > p.minCollisionDamageThreshold))
        logError(gameObject().path() +
                 ": StickmanPhysicsController.collisionDamageParameters: maxCollisionDamage must "
                 "be greater than minCollisionDamageThreshold");
    // The bones start hidden.
    isDisPlaybones = false;
    // The bones object is switched on and hidden by a transparent colour instead, so a flash only
    // has to change the sprite's colour.
    if (bones) {
        bones->setActive(true);
        bonesSprite.reset(bones->getComponent<SpriteRenderer>());
    }
    if (bonesSprite)
        bonesSprite->color = kBonesInvisible;
    else
        logError(gameObject().path() + ": StickmanPhysicsController.bones: no sprite to flash");
    // The rider body controller, and the free flag of the worn skin.
    _Player.reset(RunLink::playerCtrl());
    // The worn skin is read here as well because OnChangeSkins reports only changes; without a
    // skins controller or a skin, isFreeSkin keeps its reflected value.
    if (auto* skins = gameObject().getComponentInParent<StickmanPlayerSkinsController>()) {
        skin = skins->getSkin();
        if (skin) isFreeSkin = skin->isFree;
    }
}

void StickmanPhysicsController::GetLimbCollisionDamage(const CollisionDamageArgs& args,
                                                       StickmanPhysicsLimb& limb) {
    // Only during play.
    if (!RunLink::isGameplay()) return;
    // Raw damage, limb damage and percent.
    const auto& params = collisionDamageParameters;
    LimbHit hit = EvaluateLimbHit(args.collision, params);
    // A visible hit tints a free skin and flashes its bones.
    if (hit.visible) {
        if (isFreeSkin) {
            // The tint starts from the colour the limb shows now, so it does not jump;
            // normalLimbColor stands in when there is no renderer.
            Color current =
                limb.spriteRenderer ? limb.spriteRenderer->color : params.normalLimbColor;
            // The colour-safe ramp, with blinks as the cue that needs no colour.
            bool safe = DamageRamp::colourSafe();
            bool flashes = DamageRamp::flashesAllowed();
            Color target = safe ? DamageRamp::safeColor(hit.blend) : hit.targetColor;
            // More than one blink needs both the colour-safe ramp and permission to flash;
            // otherwise the tint is a single blink.
            int blinks = safe && flashes ? DamageRamp::blinksFor(hit.damagePercent) : 1;
            limb.DamageColorAnimation(current, target, hit.transitionIn, hit.transitionOut, blinks);
            // Tested apart from the tint, which may be refused while an earlier one runs; the
            // bones can flash all the same. The hit's blend serves as the fade time.
            if (!isDisPlaybones) flashBones(hit.blend);
        }
        // Fires for every visible hit, whichever kind of skin is worn.
        if (OnLimbCollision) OnLimbCollision(args.collision, limb, hit.record(params));
    }
    // A hard contact is a fracture and, outside a free trial, a score point.
    RaceStatsManager* stats = RaceStatsManager::Instance();
    // The comparison is strict. With raw damage at 5 x the relative speed, a speed of 30 gives
    // exactly 150 and no fracture, while 31 gives 155 and counts one.
    bool fracture = hit.collisionDamage > kFractureDamage && stats && RunLink::playerObject();
    if (fracture) {
        bool freeTrial = LogicManager::instance() && LogicManager::instance()->isFreeTrial();
        // A free trial loses the score point but still counts the fracture below. The play state
        // is asked again because the listeners called above have run since the first test.
        if (RunLink::isGameplay() && !freeTrial) PostEvent(this, EventID::OnPostScore);
        stats->SetFracturesCount(stats->currentRaceStats.fracturesCount + 1);
    }
    reportHit(args.collision, hit, fracture);
    // Unlike OnLimbCollision, this fires for every contact evaluated during play, visible or not.
    if (OnLimbCollisionDamage) OnLimbCollisionDamage(args, limb);
}

void StickmanPhysicsController::reportHit(const Collision& collision, const LimbHit& hit,
                                          bool fracture) {
    // Hits worth showing: the visible ones and the fractures.
    if (!hit.visible && !fracture) return;
    auto* rider = gameObject().getComponentInParent<StickmanPlayer>();
    if (!rider) return;
    // A collision may carry no contact points, so the count is checked before the first one is
    // read.
    Vec2 at =
        collision.contactCount > 0 ? collision.getContact(0).point : transform().position().xy();
    rider->reportHit({&gameObject(), at, hit.collisionDamage, fracture});
}

void StickmanPhysicsController::flashBones(float fadeTime) {
    // Raised before anything else, so the cooldown and the zoom also apply when the sprite is
    // missing or flashes are turned off.
    isDisPlaybones = true;
    startRoutine(clearBonesFlag());
    startRoutine(cameraZoom());
    if (!bonesSprite || !DamageRamp::flashesAllowed()) return;
    bonesSprite->color = kBonesShown;
    startRoutine(BonesFade(bonesSprite, kBonesHiddenColor, 0, fadeTime));
}

Routine StickmanPhysicsController::clearBonesFlag() {
    co_await Wait::realSeconds(kBonesFlashCooldown);
    isDisPlaybones = false;
}

Routine StickmanPhysicsController::cameraZoom() {
    if (iszoomping) co_return;
    iszoomping = true;
    RiderCamera::EaseViewSize(RiderCamera::AtRunSize(kZoomViewSize), kZoomEaseSeconds,
                              EaseType::Linear);
    // The wait starts together with the ease, not after it: of the 2 seconds, the first 0.5 go on
    // easing in and about 1.5 remain at the zoomed size.
    co_await Wait::realSeconds(kZoomHoldSeconds);
    // Cleared before the ease back, so a flash from here on may start a new zoom. Flashes can come
    // 1 second apart, and those that fall within the hold leave the running zoom alone.
    iszoomping = false;
    float normalSize = StorageLocal::instance() ? StorageLocal::instance()->SizeCamera() : 0;
    RiderCamera::EaseViewSize(normalSize, kZoomEaseSeconds, EaseType::Linear);
}

WR_REGISTER_COMPONENT(StickmanPhysicsController);

} // namespace wr
