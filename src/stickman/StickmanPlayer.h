#pragma once
// The player's stickman: turns the ragdoll's limbs into the run's statistics (grounding, air
// time, height, distance, records, the stillness that ends the run) and gives every limb
// contact its cries, impacts, slow motion, zoom, blood and dust.
#include "core/EventParam.h"
#include "platform/runtime/Reflect.h"
#include "stickman/DamageRecords.h"
#include "stickman/RiderHit.h"
#include "stickman/ScoreTicks.h"
#include "stickman/StickmanEnums.h"

#include <limits>
#include <string_view>
#include <vector>

namespace wr {

class PlayerController;
class StickmanPhysicsLimb;

class StickmanPlayer : public Component {
  public:
    /// Squared speed (units²/s²) of the first limb below which the rider counts as still.
    static constexpr float kStillSqrSpeed = 0.55f;
    /// No position measured yet (the stillness rule of a carried rider).
    static constexpr float kNoPosition = std::numeric_limits<float>::max();
    /// Sound strength S = this x the contact's raw damage.
    static constexpr float kSoundPerDamage = 3;
    /// Parts of the limb's threshold T at which each reaction starts.
    static constexpr float kQuietImpactShare = 0.3f;
    static constexpr float kDustShare = 0.6f;
    static constexpr float kImpactOneShare = 0.9f;
    static constexpr float kBoneCrackShare = 2;
    /// A bone cracks on a draw of 0..9 at or above this (one chance in five).
    static constexpr int kBoneCrackDrawFrom = 8;
    /// Raw damage above which a hit slows time, zooms in and bleeds.
    static constexpr float kHeavyHitDamage = 250;
    /// Raw damage above which a hit bleeds: a fracture's.
    static constexpr float kBloodDamage = 150;
    /// The blood of a hit, against a heavy hit's, at the least and the most.
    static constexpr float kLeastBlood = 0.6f, kMostBlood = 2;
    /// Rate limit (game seconds) handed to the sound player with every cry and impact.
    static constexpr float kSoundTimeDelay = 0.5f;
    static constexpr float kHitZoomViewSize = 10;
    static constexpr float kHitZoomInSeconds = 0.5f;
    static constexpr float kHitZoomHoldSeconds = 2;
    static constexpr float kHitZoomOutSeconds = 2;
    static constexpr float kHitOffsetDelay = 0.25f;
    static constexpr float kHitOffsetSeconds = 0.5f;

    std::vector<Ref<StickmanPhysicsLimb>> PhysicLimbs;
    float _health = 0;
    StickmanPlayerState playerState = StickmanPlayerState::alive;
    Ref<PlayerController> _PlayerCtrl;
    bool isGrounded = false;
    float airTime = 0;
    float maxYPos = 0;
    float maxXPos = 0;
    int fracturesCount = 0;
    bool conditionExists = false;
    float lastConditionTime = std::numeric_limits<float>::max();
    Vec2 lastStillnessPosition_{kNoPosition, kNoPosition};
    float conditionsDelay = 3;
    bool OnOutCar = false;
    float lastImpactSoundTime = 0;
    float impactSoundDelay = 0.15f;
    float lastScreamTime = 0;
    float screamDelay = 0.6f;
    bool iszoomping = false;
    bool Collwall = false;
    bool isoffgrabed = false;

    float health() const { return _health; }
    /// Stores the value; at 0 or less a living stickman dies (for good).
    void setHealth(float value);
    /// The reactions to one limb contact.
    void OnLimbCollisionDamage(const CollisionDamageArgs& args, StickmanPhysicsLimb& limb);
    void UpdateRaceStats();
    void UpdateGroundedInfo();
    int GetGroundedLimbsCount() const;

    /// How much blood a hit of raw damage `damage` sheds, against a heavy hit's (1).
    static float BloodScale(float damage);
    /// Adds a listener told of every hit a limb of this rider reports.
    void listenToHits(RiderHitListener listener) { hitListeners_.push_back(std::move(listener)); }
    /// Tells the listeners of a hit (called by the limbs' damage controllers).
    void reportHit(const RiderHit& hit);

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<StickmanPlayer>& t) {
        t.field("_PlayerCtrl", &StickmanPlayer::_PlayerCtrl)
            .field("conditionsDelay", &StickmanPlayer::conditionsDelay)
            .field("impactSoundDelay", &StickmanPlayer::impactSoundDelay)
            .field("screamDelay", &StickmanPlayer::screamDelay);
    }

  private:
    std::vector<RiderHitListener> hitListeners_;
    void OnOutCarEvent(const EventParam&) { OnOutCar = true; }
    void OnCarCollWallEvent(const EventParam&) {
        Collwall = true;
        OnOutCar = true;
    }
    void recordFlight(bool gameplay);
    void recordHeightAndDistance(bool gameplay);
    /// Posts `points` score points.
    void postScore(int points);
    /// Real seconds of this frame, the measure of the flight and record points.
    double frameRealSeconds() const;
    ScoreTicks airPoints_, heightPoints_, distancePoints_;
    void stillnessRule();
    /// The squared speed of `body`; a kinematic one (carried by a rocket) by how far it moved.
    float stillnessSpeed2(const Rigidbody2D& body);
    void releaseOnFirstGrounding();
    void playCry(std::string_view name, float volumeMin, float volumeMax, float pitchMin,
                 float pitchMax);
    GameObject* placeEffect(const char* effect, const Collision& collision);
    /// Blood at the hit, sized by its damage, and a splat on the ground under it.
    void bleed(const Collision& collision, float damage, LayerMask ground);
    Routine hitZoom();
    Routine offsetRoutine(Vec2 endOffset, float delay, float duration);
};

} // namespace wr
