#pragma once
// The follow camera: keeps the camera on a target with an offset and exponential smoothing,
// plays temporary follows (ease to another target and zoom, follow it, ease back) and blends
// to and from fixed framings (camera states). On a camera driven by a camera rig the rig does
// the normal following; while a temporary follow or a state is under way this component
// drives the camera and holds the rig, which takes over again afterwards.
#include "camera/CameraFollowTypes.h"
#include "core/EventParam.h"
#include "platform/render/Camera.h"

#include <optional>
#include <vector>

namespace wr {

class CameraRig;
class StickmanPhysicsController;
class StickmanPlayer;
struct RiderHit;

class CameraFollow : public Component {
  public:
    /// The follow camera of the scene, set at creation.
    static inline Ref<CameraFollow> instance;

    Ref<GameObject> startTarget;
    Vec3 followOffset;
    bool lockX = false, lockY = false;
    float followSpeed = 7;
    float startCamSize = 0;
    TempFollowSettings currentRunningSettings;
    Vec3 targetPosition;
    RoutineHandle temporaryFollowCoroutine;
    Ref<Camera> cam;
    AnimationCurve tempFollowCurve = easeInOutCurve();
    Vec3 startCamPosition;
    std::vector<TempFollowSettings> defaultTempFollows;
    std::optional<CameraState> currentState;
    std::vector<CameraState> states;
    CameraStateTransition defaultTransition;
    CameraStateInfo lastFollowInfo;
    bool isLerpingCameraState = false;
    TempFollowSettings afterEnterZoneFollowSettings = zoneFollowPreset();

    /// The object followed in normal operation.
    GameObject* target() const { return target_.get(); }
    /// Sets the followed object; during a temporary follow also that follow's target.
    void setTarget(GameObject* t);
    void SetCameraTarget(GameObject* t) { setTarget(t); }

    /// Starts a temporary follow; does nothing while one runs or a camera state is set.
    void TempFollow(const TempFollowSettings& settings);
    /// A temporary follow of `t` with the zone preset (size 15, offset (4, 4), held until
    /// stopped).
    void AfterEnterZoneFollow(GameObject& t);
    /// Follows a limb of the rider at the current size until stopped.
    void TempFollowPlayerOnEnter(GameObject& playerLimb);
    /// A close-up of the rider around the given limb's object, in real time so it keeps its
    /// pace in slow motion: size 4 against "camera-size" 10 (6 at the run's 15), closer when the
    /// rider would take less than a fifth of the screen's height; held while the slow motion runs,
    /// then eased back to the flight framing.
    void TempFollowPlayerDeath(StickmanPhysicsController& player);
    /// The crash of a run: the run-start follow gives way to a close-up of the rider that
    /// moves to the hardest-hit part of the rider as the hits come in; a heavy hit out of the
    /// vehicle (the landing) is framed the same way. Nothing outside play.
    void FrameCrash();
    /// The largest view size that keeps the run's rider, out of the vehicle, at least its
    /// flight share of the screen's height; `size` itself otherwise.
    float flightFraming(float size) const;
    /// Puts the run-start preset (size 10, 5.73 ahead, 1.5 + 2 + 1 s) first in
    /// defaultTempFollows.
    void AddDefaultTempCameraFollow();
    /// Plays defaultTempFollows in order, each on the main target.
    void OnStartRunning();
    /// Ends a temporary follow under way; the view size stays where it is.
    void StopTempFollow();
    /// True when no temporary follow is under way.
    bool TempCoroutineStoped() const { return !temporaryFollowCoroutine; }
    /// Blends into entry `stateID` of states (ignored when out of range).
    void SetCameraState(int stateID);
    void SetCameraState(int stateID, const CameraStateTransition& transition);
    void SetCameraState(const CameraState& state, const CameraStateTransition& transition);
    /// Blends back to the follow; false, doing nothing, while a state blend is under way.
    bool ReturnFromCameraState();
    bool ReturnFromCameraState(const CameraStateTransition& transition);

    /// The goal of the follow rule for `followed` plus `offset`, with locked axes applied.
    Vec3 goalPosition(const GameObject* followed, Vec3 offset) const;
    /// The offset that suits view size `size`: (0.21, 3.24) at 5 or less, (5, 5) at 10 or more.
    static Vec3 offsetForSize(float size);

    /// Applies the stored camera size and its offset, and takes the start pose and target.
    void onCreate() override;
    void onDestroy() override;
    /// The vehicle hit a wall: a crash with the rider aboard is framed (FrameCrash).
    void OnCarCollisionWallEvent(const EventParam& param);
    /// Listens to the run's rider's hits; the follow rule, on a camera no rig drives.
    void onUpdate() override;

    static void reflect(TypeBuilder<CameraFollow>& t);

  private:
    static TempFollowSettings zoneFollowPreset();
    Routine temporaryFollow(TempFollowSettings settings);
    Routine playDefaultTempFollows();
    Routine blendIntoState(CameraState state, CameraStateTransition transition);
    Routine blendBack(CameraStateTransition transition);
    void opSetCameraState(int stateID) { SetCameraState(stateID); }
    void opReturnFromCameraState() { ReturnFromCameraState(); }
    CameraRig* rig() const;
    Camera* camera() const;
    float viewSize() const;
    void setViewSize(float size);
    Vec3 position() const;
    void setPosition(Vec3 p);
    void smoothStep(Vec3 goal, float dt);
    void updateRigHold();
    float restingSize() const;
    void startTempFollow(const TempFollowSettings& settings);
    void frameHit(StickmanPhysicsController& limb, float damage, float followSeconds);
    void closeUp(StickmanPhysicsController& limb, float followSeconds);
    void listenToRider();
    void onRiderHit(const RiderHit& hit);

    Ref<GameObject> target_;
    Ref<StickmanPlayer> heardRider_;
    float hardestHit_ = 0;       ///< limb damage of the hardest hit of the crash being framed
    bool framingCrash_ = false;  ///< the temporary follow under way is a crash close-up
    bool landingFramed_ = false; ///< the rider's landing had its close-up (once a run)
};

} // namespace wr
