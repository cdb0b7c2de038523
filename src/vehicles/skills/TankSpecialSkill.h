#pragma once
// The tank's cannon: a fireball from the barrel with recoil, slow motion and a camera that
// follows the shot for a while before it comes back to the rider.
#include "platform/physics/Rigidbody2D.h"
#include "vehicles/AbsSpecialSkill.h"

namespace wr {

class CarsInfoObjectsAble;

class TankSpecialSkill : public AbsSpecialSkill {
  public:
    /// The pooled effect fired from the barrel.
    static constexpr const char* kFireballKey = "fireBallBase";
    /// Slow motion of a shot: target time scale, in, hold, out (real seconds).
    static constexpr float kSlowTarget = 0.25f;
    static constexpr float kSlowIn = 0.5f, kSlowHold = 2, kSlowOut = 2;
    /// The shot camera: how long it follows the fireball (real seconds), its view size, the
    /// zoom time and the time the old targets take to let go.
    static constexpr float kShotCameraSeconds = 5;
    static constexpr float kShotViewSize = 30;
    static constexpr float kZoomSeconds = 0.25f;
    static constexpr float kDropTargetsSeconds = 0.5f;

    Ref<GameObject> PosBullet;    ///< barrel mouth
    Ref<GameObject> TargetBullet; ///< a point ahead of the barrel giving the aim
    Vec2 DirBullet{1, 0};         ///< aim of the last shot
    float Jet = 0;                ///< recoil strength
    float Speed = 0;              ///< shot strength
    Ref<Rigidbody2D> MyRigi;      ///< the tank body
    float TimeShot = 3;           ///< cooldown, seconds
    float CountTimeShot = 0;      ///< seconds since the last shot
    bool CanShot = true;          ///< ready to fire
    const CarsInfoObjectsAble* _tankInfo = nullptr;

    /// Fires when ready: recoil, the pooled fireball, slow motion and the shot camera.
    void SpecialSkill() override;
    /// The fireball of the last shot while the shot camera follows it.
    GameObject* shotCameraTarget() const { return fireball_.get(); }

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<TankSpecialSkill>& t);

  private:
    void refreshRecord();
    GameObject* launchFireball(Vec2 aim);
    Routine shotCamera(float seconds, Ref<GameObject> fireball);
    Ref<GameObject> fireball_;
};

} // namespace wr
