#pragma once
// The rider's ragdoll as one physical whole: its bodies, joints, sprites and hands; the grip on
// the vehicle and its release; the throw-out on a wall hit; leaving the vehicle; and the
// whole-body operations the vehicle, skills and traps use.
#include "core/EventParam.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Reflect.h"
#include "stickman/StickmanhandControl.h"

#include <string_view>
#include <vector>

namespace wr {

class StickmanPlayer;

class PlayerController : public Component {
  public:
    /// Grip strength (N) on a motorbike-like vehicle and on any other.
    static constexpr float kMotorGripForce = 2000;
    static constexpr float kGripForce = 3000;
    /// Break force and torque of the ragdoll's own joints.
    static constexpr float kRagdollJointBreak = 25000;
    /// The throw-out push grows with the launch angle from this many degrees off vertical...
    static constexpr float kMinJumpAngle = 20;
    /// ...up to full strength at this many.
    static constexpr float kFullJumpAngle = 70;
    static constexpr float kMaxJumpAngle = 90;
    /// Speed (units per second) a limb gains per unit of throw-out force.
    static constexpr float kThrowSpeedPerForce = 3.0f;
    /// Physics layer of the rider once out of the vehicle ("PlayerOutCar").
    static constexpr int kOutOfCarLayer = 23;
    /// Game seconds after leaving the "CheckOutCar" zone before the layer change.
    static constexpr float kOutOfCarLayerDelay = 1;

    std::vector<Ref<Rigidbody2D>> _MylistRigi;
    std::vector<Ref<HingeJoint2D>> _MyHingeJoin2D;
    std::vector<Ref<SpriteRenderer>> _MySprites;
    std::vector<Ref<StickmanhandControl>> Hands;
    float Gravity = 1;
    bool isOutCar = false;
    float rateJump = 7.5f;
    bool isJumped = false;
    bool isPlayerMotor = false;
    std::vector<Vec3> LocalpositionCpn;
    Ref<StickmanPlayer> stickman;
    Vec2 ArrowDirec{2, 2};
    std::vector<Vec2> VeloZero;
    bool isWin = false;

    bool GetPlayerMotor() const { return isPlayerMotor; }
    void setPlayerMotor(bool v) { isPlayerMotor = v; }
    float getRateJump() const { return rateJump; }
    void setRateJump(float val) { rateJump = val; }
    float GetGravity() const { return Gravity; }
    /// Stores the gravity scale; the bodies keep theirs until SetAllRigibody.
    void setGravity(float val) { Gravity = val; }

    /// Every body: automatic mass off, mass 1, gravity scale `gra`.
    void SetAllRigibody(float gra);
    void SetOffVelocity();
    void setvelocity(Vec2 velo);
    /// Every body stops, then gets the force `Force` x `Direc` (N, over the next step).
    void SetVerticalForce(float Force, Vec3 Direc);
    void setIsKillnematicAll(bool istrue);
    /// Every hand grips `rigi` where it is now (`isState` has no effect).
    void SetHandControl(Rigidbody2D& rigi, bool isState);
    /// Every hand lets go.
    void OffGrab();
    /// The throw-out push along ArrowDirec.
    void setJump();
    /// The speed every body of the rider leaves with when thrown along `direction` (the
    /// throw-out push's numbers: the launch angle's strength, rateJump).
    Vec2 ThrowVelocity(Vec2 direction) const;
    /// The gravity every body of the rider falls with (world gravity x Gravity).
    Vec2 FallAcceleration() const;

    /// Every sprite goes to the sorting layer `idex`.
    void SetLayerSprite(std::string_view idex);
    /// Every sprite's object goes to the physics layer "PlayerOutCar".
    void setlayerPhysic();
    void setRotateHand(bool) {}
    void setConnectHingleJoin2D() {}
    void SetContrainsRigi(bool) {}

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onTriggerEnd(Collider& other) override;

    static void reflect(TypeBuilder<PlayerController>& t);

  private:
    /// The throw-out push (force units) along the unit vector `unit`.
    Vec2 throwForce(Vec2 unit) const;
    void OnGetDirecArrowEvent(const EventParam& param);
    void OnCarCollisionWallEvent(const EventParam& param);
    void OnOutCarEvent(const EventParam&) {}
    void gatherHands();
    bool isGripJoint(const HingeJoint2D& joint) const;
};

} // namespace wr
