#pragma once
// The vehicle the rider drives: ramps the throttle for the wheel drive, and handles the
// vehicle's own contacts: the wall crash (sound, rider let go, walls and seats dropped, the
// wall-hit post, the break-apart), slow motion on enemies, and the pre-crash zone that arms a
// full-force crash.
#include "core/EventParam.h"
#include "economy/CarsInfoObjectsAble.h"
#include "platform/audio/SoundHandle.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/runtime/Reflect.h"
#include "vehicles/CarbrokenController.h"
#include "vehicles/WheelJointCarMovement.h"

#include <limits>
#include <vector>

namespace wr {

class SimpleCarController : public Component {
  public:
    /// Throttle from which entering the pre-crash zone arms the vehicle (strictly above).
    static constexpr float kArmingThrottle = 0.75f;
    /// Impact of any wall contact in the menu, and the strength of a full break.
    static constexpr float kLargest = std::numeric_limits<float>::max();
    /// Push directions of the break-apart: full-force crash, and every other crash.
    static constexpr Vec2 kFullForceDirection{1, 5};
    static constexpr Vec2 kCrashDirection{1, 1};
    /// The crash sound.
    static constexpr const char* kCrashSounds[2] = {"crash", "crash-1"};
    static constexpr float kCrashVolume = 1; ///< the loudest sound of a run, over the engine
    static constexpr float kCrashMinPitch = 0.5f;
    static constexpr float kCrashMaxPitch = 1.5f;
    /// The engine loop: name, start delay after the start sound, volume.
    static constexpr const char* kEngineLoop = "jeep";
    static constexpr float kEngineLoopDelay = 0.25f;
    static constexpr float kEngineLoopVolume = 0.05f;
    /// Slow motion on running into an enemy: target, in, hold, out.
    static constexpr float kEnemySlowTarget = 0.02f;
    static constexpr float kEnemySlowIn = 0.5f;
    static constexpr float kEnemySlowHold = 1.0f;
    static constexpr float kEnemySlowOut = 0.4f;

    float ForceBroken = 1;                ///< multiplier of the break-apart push
    Ref<GameObject> postionInstantPlayer; ///< where the rider is placed at run set-up
    Ref<CarbrokenController> _Carbroken;  ///< the break-apart controller
    std::vector<Ref<GameObject>> Chair;   ///< seat parts that hold the rider
    std::vector<Ref<GameObject>> wall;    ///< wall parts that keep the rider in
    Ref<GameObject> PositionArrow;        ///< where the aiming arrow is placed
    Ref<WheelJointCarMovement> WheelsControl;
    JointMotor2D _JoinMortor;                       ///< zeroed at start
    const CarsInfoObjectsAble* MyCarInfo = nullptr; ///< the vehicle's record
    bool isBroken = false;                          ///< broke apart in a full-force crash
    Ref<PolygonCollider2D> Mypolygon;               ///< the body's collider
    bool isDeath = false;                           ///< no more driving
    int num = 0;
    bool isGasing = false; ///< the throttle is held
    float MinGas = 0;
    float MaxGas = 1;
    float countGas = 0;           ///< the smoothed throttle
    float DamePlayerWhenColl = 0; ///< last wall-chair hit reported by a limb
    bool isOpenWallColl = false;  ///< entered the pre-crash zone fast enough
    bool isOpenWallcoll2 = false; ///< the pre-crash zone was handled
    float MaxDameCollision = 0;   ///< impact above which an armed vehicle breaks fully
    float MinDameCollision = 0;
    float Dameoffwall = 0;       ///< below it the walls drop once more
    bool isCollision = false;    ///< a wall contact was handled this frame
    bool PlayerOutcar = false;   ///< the rider has left the vehicle
    bool isMaxForce = false;     ///< armed for a full-force crash
    float tempcol = 0;           ///< impact of the last wall contact
    bool isJumpedOnWall = false; ///< the wall-hit event was posted

    static void reflect(TypeBuilder<SimpleCarController>& t);

    bool GetGasing() const { return isGasing; }
    void setGasing(bool v) { isGasing = v; }
    bool GetIsDeath() const { return isDeath; }
    void setIsDeath(bool v) { isDeath = v; }
    /// Turns every wheel motor off (tanks keep theirs).
    void setOff();
    /// Activates (`unlock`) or deactivates every wall and seat part.
    void setWallCar(bool unlock);
    /// World position of the arrow point (the vehicle's position without one).
    Vec3 GetPositionArrow() const;
    /// Prepares the special parts for the break-apart (start of a run).
    void SetLayerBrokenSpecialCar();

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;
    void onFixedUpdate() override;
    void onTriggerBegin(Collider& other) override;
    void onCollisionBegin(const Collision& collision) override;

  private:
    void OnOutCarEvent();
    void GetDameCollisionEvent(const EventParam& obj);
    void resetDriveState();
    void findPartners();
    void applyCrashThresholds();
    void startEngineSounds();
    void rampThrottle();
    void driveWhileAlive();
    void stepThrottle();
    void idleWhileDead();
    void enterPreCrashZone();
    void armOnWalledBridge();
    void wallCrash(const Collision& collision);
    void measureImpact(const Collision& collision);
    void playCrashSound();
    void fullForceCrash();
    void letGoOfBrokenVehicle();
    void tearApart();
    void softCrash();
    void breakThroughPreCrashZone();
    void wallHitPost();
    void releaseRiderHands();
    void stopBody();
    Routine markCollisionForFrame();

    SoundHandle engineLoop_; // stopped with the vehicle, so swapped vehicles leave no loop
};

} // namespace wr
