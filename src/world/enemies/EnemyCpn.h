#pragma once
// A body of an enemy that decides its fate: the first contact knocks the enemy loose, and kills
// it (a cry, score for the level goal, gravity) when it is hard enough.
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class EnemyController;

class EnemyCpn : public Component {
  public:
    /// The kill threshold is compared with this many times the contact's damage value.
    static constexpr float kKillDamageFactor = 2.5f;
    /// Push of a body hit by the rider or the vehicle, newtons.
    static constexpr float kPlayerHitForce = 50;
    /// Volume, pitch and repeat delay of the cry of a kill.
    static constexpr float kCryVolumeMin = 0.1f, kCryVolumeMax = 1;
    static constexpr float kCryPitchMin = 0.6f, kCryPitchMax = 1;
    static constexpr float kCryTimeDelay = 0.5f;
    /// Loose limbs of a broken enemy move here ("EnemyBroken").
    static constexpr int kBrokenLayer = 15;

    Ref<EnemyController> Enem;
    LayerMask layerPlayer;
    Ref<Rigidbody2D> rigi;

    void onStart() override;
    void onCollisionBegin(const Collision& collision) override;
    void onJointBroken(float breakForce) override;

    static void reflect(TypeBuilder<EnemyCpn>& t) {
        t.field("layerPlayer", &EnemyCpn::layerPlayer);
    }

  private:
    void kill(const Collision& collision);
};

} // namespace wr
