/*
 * Each frame folds the limbs' contact flags into one grounded flag, then derives air time, best
 * height and distance, score events, the stillness countdown and the release of the grip from it
 * and from the rider's position. Limb contacts arrive separately through OnLimbCollisionDamage,
 * which turns raw damage into a sound strength and compares it with multiples of the limb's own
 * threshold to choose sounds and effects. The grounded flag has to be refreshed before the
 * statistics read it, so UpdateRaceStats does that first. The contact reactions keep their own
 * timestamps and zoom flag and do not touch the statistics.
 */
#include "stickman/StickmanPlayer.h"

#include "core/EventDispatcher.h"
#include "core/PanelLink.h"
#include "core/RunCommands.h"
#include "core/RunState.h"
#include "economy/LogicManager.h"
#include "economy/SettingsKeys.h"
#include "economy/StorageLocal.h"
#include "effects/BloodDecals.h"
#include "effects/BloodParticle.h"
#include "effects/EffectsManager.h"
#include "effects/SimplePool.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Random.h"
#include "progression/AchievementController.h"
#include "race/SlowmotionManager.h"
#include "stickman/PhysicsUtils.h"
#include "stickman/PlayerController.h"
#include "stickman/RiderCamera.h"
#include "stickman/StickmanPhysicsController.h"
#include "stickman/StickmanPhysicsLimb.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {
// The slow motion of a heavy hit: target, in, hold, out (real seconds).
const SlowmotionParams kHeavyHitSlowmotion{0.35f, 0.45f, 0.5f, 1};

// The sound delays and the stillness countdown are measured on this clock, while the hit zoom
// waits in real seconds.
float now() {
    return static_cast<float>(engine().time().time);
}

// Without a LogicManager the answer is false, so the statistics are recorded.
bool freeTrial() {
    auto* logic = LogicManager::instance();
    return logic && logic->isFreeTrial();
}

void checkAchievement() {
    if (auto* a = AchievementController::Instance()) a->CheckAchievement();
}
} // namespace

// The value is stored as given, without clamping, so the health can go below 0.
void StickmanPlayer::setHealth(float value) {
    _health = value;
    if (value <= 0 && playerState == StickmanPlayerState::alive)
        playerState = StickmanPlayerState::dead;
}

// A listener must not call listenToHits while it is being told of a hit: growing the vector would
// invalidate this loop's iterators.
void StickmanPlayer::reportHit(const RiderHit& hit) {
    for (auto& listener : hitListeners_)
        if (listener) listener(hit);
}

void StickmanPlayer::onCreate() {
    PhysicLimbs.clear();
    // The order found here matters, because stillnessRule measures the body of the first limb in
    // the list.
    for (auto* limb : gameObject().getComponentsInChildren<StickmanPhysicsLimb>(true))
        PhysicLimbs.emplace_back(limb);
    RegisterListener(this, EventID::OnOutCar, &StickmanPlayer::OnOutCarEvent);
    RegisterListener(this, EventID::OnCarCollisionWall, &StickmanPlayer::OnCarCollWallEvent);
}

void StickmanPlayer::onDestroy() {
    // Removal rebuilds the same event and method pairs that onCreate registered, so the two lists
    // have to change together.
    if (auto* bus = EventDispatcher::InstanceIfExist()) {
        bus->RemoveListener(EventID::OnOutCar,
                            EventListener::bind(this, &StickmanPlayer::OnOutCarEvent));
        bus->RemoveListener(EventID::OnCarCollisionWall,
                            EventListener::bind(this, &StickmanPlayer::OnCarCollWallEvent));
    }
}

void StickmanPlayer::onUpdate() {
    UpdateRaceStats();
    // The flag is current even during a pause, because UpdateRaceStats refreshes it before its
    // pause check.
    if (isGrounded) PanelLink::hideSpeedLine();
}

int StickmanPlayer::GetGroundedLimbsCount() const {
    int n = 0;
    for (auto& limb : PhysicLimbs)
        if (limb && limb->isGrounded) ++n;
    return n;
}

void StickmanPlayer::UpdateGroundedInfo() {
    isGrounded = GetGroundedLimbsCount() > 0;
}

void StickmanPlayer::UpdateRaceStats() {
    // Grounded when any limb is.
    UpdateGroundedInfo();
    if (RunLink::isPaused()) return;
    // Outside gameplay the air time and the best height and distance still advance, but no points
    // are posted and nothing is stored.
    bool gameplay = RunLink::isGameplay();
    // Flight, height and distance (not on a free trial).
    if (!freeTrial()) {
        recordFlight(gameplay);
        recordHeightAndDistance(gameplay);
    }
    // These two run on a free trial as well.
    stillnessRule();
    releaseOnFirstGrounding();
}

// Sends one event per point and no amount with it, so 3 points are 3 events; 0 or less sends none.
void StickmanPlayer::postScore(int points) {
    for (int i = 0; i < points; ++i)
        PostEvent(this, EventID::OnPostScore);
}

// Unscaled time keeps the scoring rate the same in slow motion, whereas airTime grows by the
// scaled frame time.
double StickmanPlayer::frameRealSeconds() const {
    // A stalled frame (a dragged window) scores no more than the longest game frame.
    return std::min(engine().time().unscaledDeltaTime, kMaximumDeltaTime);
}

// Flight counts only while no limb is grounded and the rider is out of the vehicle. Landing stops
// airTime but does not reset it, so it is the sum of all flights.
void StickmanPlayer::recordFlight(bool gameplay) {
    if (isGrounded) {
        if (_PlayerCtrl) _PlayerCtrl->setRotateHand(false);
        return;
    }
    if (!_PlayerCtrl || !_PlayerCtrl->isOutCar) return;
    airTime += engine().time().deltaTime;
    if (!gameplay) return;
    postScore(airPoints_.add(frameRealSeconds()));
    if (auto* storage = StorageLocal::instance()) storage->setAirTimeReach(airTime);
    checkAchievement();
}

void StickmanPlayer::recordHeightAndDistance(bool gameplay) {
    Vec3 p = transform().position();
    if (p.y > maxYPos) {
        maxYPos = p.y;
        if (gameplay) {
            postScore(heightPoints_.add(frameRealSeconds()));
            if (auto* storage = StorageLocal::instance()) storage->setHeightreach(maxYPos);
            checkAchievement();
        }
    }
    if (p.x > maxXPos) {
        maxXPos = p.x;
        if (gameplay) {
            postScore(distancePoints_.add(frameRealSeconds()));
            if (auto* storage = StorageLocal::instance()) storage->setDistanceReach(maxXPos);
            checkAchievement();
        }
    }
}

// The first frame below the limit starts the clock and a faster frame clears it. With a delay of
// 3, a rider still since second 12 sets the end countdown just after second 15. The elapsed time
// is tested before the speed, so from then on the countdown is requested on each gameplay frame,
// even if the rider moves again.
void StickmanPlayer::stillnessRule() {
    if (!RunLink::isGameplay() || !_PlayerCtrl || _PlayerCtrl.get() != RunLink::playerCtrl())
        return;
    if (PhysicLimbs.empty() || !PhysicLimbs.front()) return;
    auto* body = PhysicLimbs.front()->gameObject().getComponent<Rigidbody2D>();
    if (!body) return;
    float speed2 = stillnessSpeed2(*body);
    if (!conditionExists) {
        if (speed2 < kStillSqrSpeed) {
            conditionExists = true;
            lastConditionTime = now();
        }
    } else if (now() > lastConditionTime + conditionsDelay) {
        RunLink::SetCountimeEndGame(true);
    } else if (speed2 > kStillSqrSpeed) {
        conditionExists = false;
        lastConditionTime = std::numeric_limits<float>::max();
    }
}

float StickmanPlayer::stillnessSpeed2(const Rigidbody2D& body) {
    Vec2 p = body.position(), last = lastStillnessPosition_;
    // Stored on each call, whichever speed is returned, so that a body turning kinematic is
    // measured from the previous call and not from an old place.
    lastStillnessPosition_ = p;
    float dt = engine().time().deltaTime;
    // The body's own velocity serves until there is a previous position and a positive frame time
    // to divide by. A carried body that moved 0.1 units in 0.02 s has a speed of 5, so 25 is
    // returned.
    if (!body.isKinematic() || last.x == kNoPosition || dt <= 0) return body.velocity().sqrLength();
    return ((p - last) * (1 / dt)).sqrLength();
}

// The grip is released once, at the first grounding, and the flag is set even when there is no
// controller to tell. The panels are hidden again on each grounded frame.
void StickmanPlayer::releaseOnFirstGrounding() {
    if (!isGrounded) return;
    if (!isoffgrabed) {
        isoffgrabed = true;
        if (_PlayerCtrl) _PlayerCtrl->OffGrab();
    }
    PanelLink::hideDrivingButtons();
    PanelLink::hideSpecialSkillPanel();
}

// Draws a new volume and pitch from the given ranges on each call.
void StickmanPlayer::playCry(std::string_view name, float volumeMin, float volumeMax,
                             float pitchMin, float pitchMax) {
    auto* sounds = EffectsManager::instance();
    if (!sounds) return;
    SoundPlaySettings s{Random::range(volumeMin, volumeMax), Random::range(pitchMin, pitchMax)};
    sounds->PlaySoundOnce(name, s, kSoundTimeDelay);
}

// Sounds and dust go by S against T, slow motion and blood by the raw damage D. With T = 100 and D
// = 40, S is 120: enough for the knock (30), dust (60), impact_1 (90) and a cry (100), but not for
// a bone crack (200), slow motion or blood.
void StickmanPlayer::OnLimbCollisionDamage(const CollisionDamageArgs& args,
                                           StickmanPhysicsLimb& limb) {
    // The reactions run in play and after it, not before.
    if (RunLink::isBeforeGameplay()) return;
    const Collision& c = args.collision;
    float D = PhysicsUtils::GetDamageByCollision(c);
    float S = kSoundPerDamage * D;
    auto* ctrl = limb.gameObject().getComponent<StickmanPhysicsController>();
    // Without a controller the threshold is 0, so any positive damage passes each share of it.
    float T = ctrl ? ctrl->collisionDamageParameters.minCollisionDamageThreshold : 0;
    auto* sounds = EffectsManager::instance();
    // A quiet knock.
    if (S > kQuietImpactShare * T && now() > lastImpactSoundTime + impactSoundDelay && sounds) {
        playCry(sounds->GetPlayerRandomImpactSoundName(), 0.1f, 0.3f, 0.8f, 1);
        lastImpactSoundTime = now();
    }
    // A real hit: a cry, and a loud knock when the quiet one did not play.
    if (S > T && sounds) {
        if (now() > lastScreamTime + screamDelay) {
            playCry(sounds->GetPlayerRandomScreamSoundName(), 0.1f, 1, 0.6f, 1);
            lastScreamTime = now();
        }
        if (now() > lastImpactSoundTime + impactSoundDelay) {
            playCry(sounds->GetPlayerRandomImpactSoundName(), 0.1f, 1, 0.8f, 1);
            lastImpactSoundTime = now();
        }
    }
    if (S > kBoneCrackShare * T && Random::range(0, 10) >= kBoneCrackDrawFrom)
        Audio::playEffect("bone-crack");
    if (S > kImpactOneShare * T) Audio::playEffect("impact_1");
    // A heavy hit slows time and zooms in.
    if (D > kHeavyHitDamage) {
        if (auto* slow = SlowmotionManager::instance()) slow->CreateSlowmotion(kHeavyHitSlowmotion);
        // Can be started on every heavy hit, since hitZoom leaves at once while an earlier zoom is
        // still held.
        startRoutine(hitZoom());
    }
    // A bone-breaking hit bleeds, more the harder it was, and leaves blood on the ground.
    if (D > kBloodDamage && c.contactCount > 0 && Keys::blood_enabled.get() == 1)
        bleed(c, D, ctrl ? ctrl->groundedLayerMask : LayerMask{});
    // placeEffect reads contact 0, so a collision without contacts must not get there.
    if (S > kDustShare * T && c.contactCount > 0) placeEffect("Dust-0", c);
}

// Damage of 150 gives 0.6, 500 gives 2, and 1000 still gives 2.
float StickmanPlayer::BloodScale(float damage) {
    return std::clamp(damage / kHeavyHitDamage, kLeastBlood, kMostBlood);
}

// Needs at least one contact. The particles and the ground splat do not depend on each other: when
// the pool gives no object, the splat is still placed.
void StickmanPlayer::bleed(const Collision& collision, float damage, LayerMask ground) {
    float scale = BloodScale(damage);
    if (GameObject* fx = placeEffect("Blood", collision))
        if (auto* blood = fx->getComponent<BloodParticle>()) {
            // The template's look at a heavy hit's strength, bigger and more above it.
            blood->SetupParticle(fx->transform().position(), fx->transform().rotation(),
                                 scale / HitParticle::kSetupScale);
            blood->ScaleBursts(scale);
        }
    if (auto* decals = BloodDecals::instance())
        decals->Place(collision.getContact(0).point, scale, ground);
}

// Puts a pooled effect one unit out from the contact along its normal and turns its x axis that
// way: a normal of (0, 1) gives 90 degrees. Returns nullptr when there is no pool or it has no
// object to give.
GameObject* StickmanPlayer::placeEffect(const char* effect, const Collision& collision) {
    auto* pool = SimplePool::Instance();
    GameObject* fx = pool ? pool->GetObjectForType(effect, true) : nullptr;
    if (!fx) return nullptr;
    const ContactPoint2D& contact = collision.getContact(0);
    Vec2 n = contact.normal.normalized();
    fx->transform().setPosition(Vec3(contact.point + n));
    fx->transform().setRotation(Quat::fromZ(std::atan2(n.y, n.x) * kRadToDeg));
    return fx;
}

// The flag is held through the zoom in and the hold, then cleared before the zoom out, so a new
// heavy hit can zoom in again while the view is still widening.
Routine StickmanPlayer::hitZoom() {
    if (iszoomping) co_return;
    iszoomping = true;
    RiderCamera::EaseViewSize(RiderCamera::AtRunSize(kHitZoomViewSize), kHitZoomInSeconds,
                              EaseType::EaseIn);
    startRoutine(offsetRoutine({0, 0}, kHitOffsetDelay, kHitOffsetSeconds));
    co_await Wait::realSeconds(kHitZoomHoldSeconds);
    iszoomping = false;
    // Read after the hold, so the view returns to the size stored at that moment.
    float normalSize = StorageLocal::instance() ? StorageLocal::instance()->SizeCamera() : 0;
    RiderCamera::EaseViewSize(normalSize, kHitZoomOutSeconds, EaseType::EaseInOut);
}

Routine StickmanPlayer::offsetRoutine(Vec2 endOffset, float delay, float duration) {
    co_await Wait::realSeconds(delay);
    // Keeps the division below from a zero duration; the negated test turns away NaN too.
    if (!(duration > 0)) co_return;
    // Each step starts from the offset as it is now, so it closes in on the end offset.
    for (float x = 0; x < 1;) {
        // The fraction is applied to what is left, not to the starting distance. With steps of 0.2
        // the parts left are 1, 0.8, 0.48, 0.19 and 0.04, so the offset ends close to the target
        // rather than exactly on it.
        RiderCamera::SetOverallOffset(lerp(RiderCamera::OverallOffset(), endOffset, x));
        // This is game time, unlike the delay above, so slow motion stretches the move.
        x += engine().time().deltaTime / duration;
        co_await Wait::frames(1);
    }
}

WR_REGISTER_COMPONENT(StickmanPlayer);

} // namespace wr
