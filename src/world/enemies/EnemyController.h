#pragma once
// The root of an enemy stickman (tagged "Enemy"): a ragdoll of light bodies that floats in place
// until a hit knocks it; once it moves fast enough it falls under gravity and is switched off
// a while later.
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <vector>

namespace wr {

class EnemyController : public Component {
  public:
    /// Squared speed of the first body above which the enemy starts falling.
    static constexpr float kFallSpeedSqr = 5;
    /// Mass of every body of the ragdoll, kg.
    static constexpr float kBodyMass = 0.01f;
    /// The fourth joint is the weak one.
    static constexpr size_t kWeakJointIndex = 3;
    static constexpr float kWeakJointBreakForce = 1000;
    /// Real seconds from the start of the fall to the enemy being switched off.
    static constexpr float kRemoveAfterRealSeconds = 10;

    std::vector<Ref<Rigidbody2D>> ListRigi;
    std::vector<Ref<HingeJoint2D>> _HingleJoin;
    bool isColled = false;
    bool isdeath = false;
    float DameCpn = 100; ///< kill threshold against 2.5 x the contact's damage value
    float Gravity = 2.5f;
    int32_t Score = 30;
    float BreakForce = 10000;
    Color MaxDamageColor{1, 0, 0, 1};
    bool isHaveGravity = false;
    bool isCheckMission = false;
    bool isaddgravity = false;

    /// Every body kinematic when true, dynamic when false.
    void setIskinematic(bool iskilnematic);
    /// Recollects the joints; every body gets the light mass and gravity scale `Gra`.
    void setRigiBody(float Gra);
    /// Every joint breaks at `BreakForce`, the fourth (when there are more than 3) at 1000.
    void SetBreakForce();
    /// True when any body moves.
    bool checkRigi() const;

    /// Picks this enemy's own flash colour.
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<EnemyController>& t) {
        using C = EnemyController;
        t.field("DameCpn", &C::DameCpn)
            .field("Gravity", &C::Gravity)
            .field("Score", &C::Score)
            .field("BreakForce", &C::BreakForce)
            .field("isHaveGravity", &C::isHaveGravity)
            .field("isCheckMission", &C::isCheckMission);
    }

  private:
    void collect();
    void startFalling();
    Routine removeLater();
};

} // namespace wr
