/*
 * Moves one camera in one of three ways: a smoothed follow of a target, a temporary follow run as
 * a coroutine, or a blend to a fixed framing. The handle of the temporary follow, currentState and
 * isLerpingCameraState together say who drives; updateRigHold turns them into the rig's enabled
 * flag, so it has to run after they change. Wall collisions and rider hits feed the crash
 * close-up, which replaces a running temporary follow and may start over a camera state. While it
 * is up, framingCrash_ keeps a state blend from moving the view.
 */
#include "camera/CameraFollow.h"

#include "camera/RiderFraming.h"
#include "core/EventDispatcher.h"
#include "core/RunState.h"
#include "economy/SettingsKeys.h"
#include "effects/ScreenShake.h"
#include "platform/camera/CameraRig.h"
#include "platform/runtime/Engine.h"
#include "race/SlowmotionManager.h"
#include "stickman/PlayerController.h"
#include "stickman/RiderCamera.h"
#include "stickman/RiderHit.h"
#include "stickman/StickmanPhysicsController.h"
#include "stickman/StickmanPlayer.h"

#include <cfloat>
#include <limits>

namespace wr {
namespace {
// The two ends of the line offsetForSize interpolates along; sizes outside 5 to 10 get the nearer
// end.
constexpr Vec3 kCloseOffset{0.21f, 3.24f, 0};
constexpr Vec3 kWideOffset{5, 5, 0};
constexpr float kCloseSize = 5;
constexpr float kWideSize = 10;

constexpr float kZoneFollowSize = 15;
constexpr Vec3 kZoneFollowOffset{4, 4, 0};
constexpr float kShortIn = 0.2f, kShortOut = 0.5f;
// About 28 hours, so in practice the follow lasts until StopTempFollow.
constexpr float kLimbFollowSeconds = 100000;
constexpr float kDeathSize = 4, kDeathFollowSeconds = 0.2f;
// The crash close-up, in real seconds: a quick push in (a few frames, never a jump), then a
// gentle ease back to the flight framing once the slow motion is over.
constexpr float kCrashIn = 0.1f, kCrashOut = 0.8f;
constexpr float kLandingHoldSeconds = 1.2f; ///< real seconds a landing's close-up holds
constexpr float kRunStartSize = 10;
constexpr Vec3 kRunStartOffset{5.73f, 0, 0};
constexpr float kRunStartIn = 1.5f, kRunStartFollow = 2, kRunStartOut = 1;

// The factor is not clamped: a value above 1 goes past b, so curves and step sizes decide how far
// the result may travel.
Vec3 lerp3(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

/// Phase progress of one frame: `dt` over a phase of `duration` seconds; a phase of no
/// duration is over in its first frame.
float progressOf(float dt, float duration) {
    // Summed over frames, so 0.02 s of a 0.2 s phase adds 0.1. For no duration the infinity pushes
    // the sum past 1 at once, which ends the caller's loop after a single pass without a division
    // by zero.
    return duration > 0 ? dt / duration : std::numeric_limits<float>::infinity();
}
} // namespace

TempFollowSettings CameraFollow::zoneFollowPreset() {
    TempFollowSettings s;
    s.targetCamSize = kZoneFollowSize;
    s.offset = kZoneFollowOffset;
    s.inTransitionTime = kShortIn;
    // Dividing a frame's time by FLT_MAX adds practically nothing to the progress, so the follow
    // phase does not run out by itself.
    s.followTime = FLT_MAX;
    s.outTransitionTime = kShortOut;
    return s;
}

Vec3 CameraFollow::offsetForSize(float size) {
    // Size 7.5 gives a factor of 0.5 and so an offset of (2.605, 4.12).
    return lerp3(kCloseOffset, kWideOffset,
                 clamp01((size - kCloseSize) / (kWideSize - kCloseSize)));
}

void CameraFollow::onCreate() {
    instance.reset(this);
    float size = Keys::camera_size.get();
    if (cam) cam->orthographicSize = size;
    followOffset = offsetForSize(size);
    // The starting size comes from the camera on this very object, which need not be the one in
    // cam; without one the stored size stands in.
    Camera* own = gameObject().getComponent<Camera>();
    startCamSize = own ? own->orthographicSize : size;
    // Kept for the whole life of the component: goalPosition takes the depth from here, and the x
    // or y of a locked axis.
    startCamPosition = position();
    if (startTarget) setTarget(startTarget.get());
    RegisterListener(this, EventID::OnCarCollisionWall, &CameraFollow::OnCarCollisionWallEvent);
}

void CameraFollow::onDestroy() {
    RemoveEvent(this, EventID::OnCarCollisionWall, &CameraFollow::OnCarCollisionWallEvent);
    // Another camera may have put itself in instance since, and its entry must survive this one's
    // end.
    if (instance.get() == this) instance.reset();
}

void CameraFollow::setTarget(GameObject* t) {
    target_.reset(t);
    // The running routine reads its target from currentRunningSettings every frame, so the change
    // shows in the next step without restarting the follow.
    if (temporaryFollowCoroutine) currentRunningSettings.target.reset(t);
}

CameraRig* CameraFollow::rig() const {
    return gameObject().getComponent<CameraRig>();
}

Camera* CameraFollow::camera() const {
    if (cam) return cam.get();
    // May still be null when there is no main camera, which is why viewSize and setViewSize test
    // the result.
    return Camera::main();
}

float CameraFollow::viewSize() const {
    Camera* c = camera();
    return c ? c->orthographicSize : startCamSize;
}

void CameraFollow::setViewSize(float size) {
    // Sizes of zero or less are dropped and the view keeps its last size.
    if (Camera* c = camera(); c && size > 0) c->orthographicSize = size;
}

Vec3 CameraFollow::position() const {
    return transform().position();
}

void CameraFollow::setPosition(Vec3 p) {
    transform().setPosition(p);
}

Vec3 CameraFollow::goalPosition(const GameObject* followed, Vec3 offset) const {
    Vec3 now = position();
    // With nothing to follow the goal is where the camera already is, so smoothing towards it
    // leaves the camera still.
    if (!followed) return now;
    Vec3 p = followed->transform().position();
    Vec3 goal(p.x + offset.x, p.y + offset.y, now.z + offset.z);
    if (lockX) goal.x = startCamPosition.x;
    if (lockY) goal.y = startCamPosition.y;
    // The depth is always the one at creation; an offset's z has no effect on the result.
    goal.z = startCamPosition.z;
    return goal;
}

void CameraFollow::smoothStep(Vec3 goal, float dt) {
    // Covers a fixed share of the remaining gap for each step: at speed 7 and 1/60 s that is about
    // 12 percent, so the camera slows as it closes in.
    setPosition(lerp3(position(), goal, dt * followSpeed));
}

float CameraFollow::restingSize() const {
    // A zoom the rig was making when this camera took over is where it comes back to.
    CameraRig* r = rig();
    return r ? r->viewSizeGoal() : viewSize();
}

float CameraFollow::flightFraming(float size) const {
    PlayerController* ctrl = RunLink::playerCtrl();
    GameObject* rider = RunLink::playerObject();
    if (!ctrl || !rider || !(ctrl->isOutCar || ctrl->isJumped)) return size;
    float h = RiderFraming::bounds(*rider).height();
    // The minimum means the framing can only tighten the view, never widen it beyond the size
    // asked for.
    return std::min(size, RiderFraming::viewSizeFor(h, RiderFraming::kFlightShare, size));
}

void CameraFollow::updateRigHold() {
    // The rig follows whenever this component is not driving the camera itself.
    bool driving = temporaryFollowCoroutine || currentState || isLerpingCameraState;
    // The rig needs a change exactly when its enabled flag equals driving, so repeated calls do
    // not set it again.
    if (CameraRig* r = rig(); r && r->enabled() == driving) r->setEnabled(!driving);
}

void CameraFollow::onUpdate() {
    // Runs before the early returns, so a rider that appears during a temporary follow or a state
    // is still heard.
    listenToRider();
    if (!target_ || temporaryFollowCoroutine || currentState || isLerpingCameraState) return;
    if (rig()) return; // the rig does the normal following of this camera
    targetPosition = goalPosition(target_.get(), followOffset);
    smoothStep(targetPosition, engine().time().deltaTime);
}

// ---------------------------------------------------------------- temporary follows

void CameraFollow::TempFollow(const TempFollowSettings& settings) {
    // A fixed framing refuses ordinary follows; the crash close-up calls startTempFollow directly
    // to get round this test.
    if (currentState) return;
    startTempFollow(settings);
}

void CameraFollow::startTempFollow(const TempFollowSettings& settings) {
    if (temporaryFollowCoroutine) return;
    // The routine clears the handle when it ends; it cannot end before its first wait.
    temporaryFollowCoroutine = startRoutine(temporaryFollow(settings));
    updateRigHold();
}

Routine CameraFollow::temporaryFollow(TempFollowSettings settings) {
    // The shared copy lets setTarget and onRiderHit redirect the follow while it runs; the times
    // and the zoom are read from the routine's own copy and stay as they were at the start.
    currentRunningSettings = settings;
    auto dt = [&settings, this] {
        const Time& t = engine().time();
        return static_cast<float>(settings.unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    };
    // It eases from the size the view has and back to the one it would have had, so the
    // size never jumps, whatever the rig was doing.
    startCamSize = restingSize();
    float fromSize = viewSize();
    float t = 0;
    // Position and size are taken before the delay. The follow already counts as running then, so
    // neither onUpdate nor the rig moves the camera while it waits.
    Vec3 start = position();
    if (settings.unscaledTime)
        co_await Wait::realSeconds(settings.delayBeforeFollow);
    else
        co_await Wait::seconds(settings.delayBeforeFollow);
    // The last pass has t above 1, so the curve is also evaluated past its end. The start is fixed
    // but the goal is recomputed each frame, so a moving target is met when k reaches 1.
    while (t <= 1) {
        t += progressOf(dt(), settings.inTransitionTime);
        float k = tempFollowCurve.evaluate(t);
        Vec3 goal =
            goalPosition(currentRunningSettings.target.get(), currentRunningSettings.offset);
        setPosition(lerp3(start, goal, k));
        setViewSize(lerp(fromSize, settings.targetCamSize, k));
        co_await Wait::frames(1);
    }
    t = 0;
    auto slowmotion = [] {
        auto* s = SlowmotionManager::InstanceIfExist();
        return s && s->isRunning();
    };
    // The time and the slow motion must both be over when untilSlowmotionEnds is set: a close-up
    // of 0.2 s in a slow motion of 1 s holds for about 1 s.
    while (t <= 1 || (settings.untilSlowmotionEnds && slowmotion())) {
        t += progressOf(dt(), settings.followTime);
        smoothStep(goalPosition(currentRunningSettings.target.get(), currentRunningSettings.offset),
                   dt());
        co_await Wait::frames(1);
    }
    t = 0;
    // Back to the follow, or to the framing of a camera state entered meanwhile.
    startCamSize = currentState ? currentState->size : flightFraming(startCamSize);
    while (t <= 1) {
        t += progressOf(dt(), settings.outTransitionTime);
        Vec3 goal = currentState
                        ? Vec3(currentState->center.x, currentState->center.y, position().z)
                        : goalPosition(target_.get(), followOffset);
        // Only the size follows the curve on the way out; the position uses the follow's
        // smoothing. After 0.5 s at speed 7 some 2 to 3 percent of the gap to a still target is
        // left for the normal follow to close.
        smoothStep(goal, dt());
        setViewSize(lerp(settings.targetCamSize, startCamSize, tempFollowCurve.evaluate(t)));
        co_await Wait::frames(1);
    }
    setViewSize(startCamSize);
    // The handle must be empty before updateRigHold reads it, or the rig would stay held after the
    // follow.
    temporaryFollowCoroutine = {};
    framingCrash_ = false;
    updateRigHold();
}

void CameraFollow::StopTempFollow() {
    if (!temporaryFollowCoroutine) return;
    // A stopped routine does not reach its own closing lines, so the handle, the crash flag and
    // the rig are put right here.
    stopRoutine(temporaryFollowCoroutine);
    temporaryFollowCoroutine = {};
    framingCrash_ = false;
    isLerpingCameraState = false;
    updateRigHold();
}

void CameraFollow::AfterEnterZoneFollow(GameObject& t) {
    afterEnterZoneFollowSettings.target.reset(&t);
    // The run scaling is applied to a copy; scaling the stored preset would compound with each
    // zone entered.
    TempFollowSettings s = afterEnterZoneFollowSettings;
    s.targetCamSize = RiderCamera::AtRunSize(s.targetCamSize);
    TempFollow(s);
}

void CameraFollow::TempFollowPlayerOnEnter(GameObject& playerLimb) {
    TempFollowSettings s;
    s.target.reset(&playerLimb);
    // The current size is also the goal, so this follow moves the camera without zooming.
    s.targetCamSize = viewSize();
    s.offset = followOffset;
    s.inTransitionTime = kShortIn;
    s.followTime = kLimbFollowSeconds;
    s.outTransitionTime = kShortOut;
    TempFollow(s);
}

void CameraFollow::TempFollowPlayerDeath(StickmanPhysicsController& player) {
    if (instance) instance->closeUp(player, kDeathFollowSeconds);
}

void CameraFollow::closeUp(StickmanPhysicsController& limb, float followSeconds) {
    TempFollowSettings s;
    s.target.reset(&limb.gameObject());
    s.targetCamSize = RiderCamera::AtRunSize(kDeathSize);
    if (auto* rider = limb.gameObject().getComponentInParent<StickmanPlayer>()) {
        float h = RiderFraming::bounds(rider->gameObject()).height();
        // The smaller of the two sizes wins, so the rider's height can bring the camera nearer but
        // not push it back. The offset stays zero, which centres the limb.
        s.targetCamSize =
            std::min(s.targetCamSize,
                     RiderFraming::viewSizeFor(h, RiderFraming::kCloseUpShare, s.targetCamSize));
    }
    s.inTransitionTime = kCrashIn;
    s.followTime = followSeconds;
    s.outTransitionTime = kCrashOut;
    s.unscaledTime = true;
    s.untilSlowmotionEnds = true;
    // A crash close-up goes over a fixed framing too, and back to it afterwards.
    startTempFollow(s);
}

void CameraFollow::OnCarCollisionWallEvent(const EventParam&) {
    PlayerController* ctrl = RunLink::playerCtrl();
    // Only a crash with the rider aboard, the first one of the run.
    if (!ctrl || ctrl->isOutCar || ctrl->isJumped || framingCrash_) return;
    FrameCrash();
    // FrameCrash does nothing outside play or without a rider body, and the shake is then left out
    // too.
    if (framingCrash_)
        ScreenShake::Shake(ScreenShake::kWallHitAmplitude, ScreenShake::kWallHitSeconds);
}

void CameraFollow::FrameCrash() {
    GameObject* rider = RunLink::playerObject();
    if (!rider || !RunLink::isGameplay()) return;
    auto* body = rider->getComponentInChildren<StickmanPhysicsController>();
    // Starting from damage 0 lets the first hit with any damage take over the close-up.
    if (body) frameHit(*body, 0, kDeathFollowSeconds);
}

void CameraFollow::frameHit(StickmanPhysicsController& limb, float damage, float followSeconds) {
    // Has to come first: closeUp does nothing while a follow runs, and stopping one clears
    // framingCrash_, which is set again at the end.
    StopTempFollow(); // a run-start or zone follow gives way to the crash
    // Without a main target the ease back would have no goal and would leave the camera where the
    // close-up ended.
    if (GameObject* rider = RunLink::playerObject(); rider && !target_) setTarget(rider);
    hardestHit_ = damage;
    closeUp(limb, followSeconds);
    framingCrash_ = !TempCoroutineStoped();
}

void CameraFollow::listenToRider() {
    StickmanPlayer* rider = RunLink::stickmanPlayer();
    // Registers once for each rider; a different rider gets a new listener and may have its
    // landing framed again.
    if (!rider || rider == heardRider_.get()) return;
    heardRider_.reset(rider);
    landingFramed_ = false;
    // The rider keeps the callback and may outlive this camera, so it holds a Ref and tests it
    // before use.
    Ref<CameraFollow> self(this);
    rider->listenToHits([self](const RiderHit& hit) {
        if (self) self->onRiderHit(hit);
    });
}

void CameraFollow::onRiderHit(const RiderHit& hit) {
    auto* limb = hit.limb ? hit.limb->getComponent<StickmanPhysicsController>() : nullptr;
    if (!limb) return;
    // The close-up moves to the part of the rider hit hardest so far.
    if (framingCrash_) {
        // Hits of 10, 5 and 20 move the close-up at 10 and 20 only; an equal hit leaves it in
        // place. Just the target changes, so the zoom and the timing carry on.
        if (hit.damage <= hardestHit_) return;
        hardestHit_ = hit.damage;
        currentRunningSettings.target.reset(hit.limb);
        return;
    }
    // A fracture or a heavy hit out of the vehicle (the landing) is framed the same way, and
    // held a little while the hits come in.
    PlayerController* ctrl = RunLink::playerCtrl();
    bool out = ctrl && (ctrl->isOutCar || ctrl->isJumped);
    bool hard = hit.fracture || hit.damage > StickmanPlayer::kHeavyHitDamage;
    if (out && hard && RunLink::isGameplay() && !landingFramed_) {
        // Set before framing so that later heavy hits of the same rider do not start a second
        // landing close-up.
        landingFramed_ = true;
        frameHit(*limb, hit.damage, kLandingHoldSeconds);
    }
}

void CameraFollow::AddDefaultTempCameraFollow() {
    TempFollowSettings s;
    s.targetCamSize = RiderCamera::AtRunSize(kRunStartSize);
    s.offset = kRunStartOffset;
    s.inTransitionTime = kRunStartIn;
    s.followTime = kRunStartFollow;
    s.outTransitionTime = kRunStartOut;
    // Goes in front of the scene's own entries, and each call adds another copy. The target is
    // left empty until playDefaultTempFollows fills it in.
    defaultTempFollows.insert(defaultTempFollows.begin(), s);
}

void CameraFollow::OnStartRunning() {
    startRoutine(playDefaultTempFollows());
}

Routine CameraFollow::playDefaultTempFollows() {
    // An index and a fresh size() stay valid if the list grows during a wait, where an iterator
    // might not.
    for (size_t i = 0; i < defaultTempFollows.size(); ++i) {
        defaultTempFollows[i].target = target_;
        TempFollow(defaultTempFollows[i]);
        // If a state refused the follow there is nothing to wait for and the loop moves on. If
        // another follow was already running, this entry is skipped and the wait is for that one.
        if (!TempCoroutineStoped()) co_await Wait::until([this] { return TempCoroutineStoped(); });
    }
}

// ---------------------------------------------------------------- camera states

void CameraFollow::SetCameraState(int stateID) {
    SetCameraState(stateID, defaultTransition);
}

void CameraFollow::SetCameraState(int stateID, const CameraStateTransition& transition) {
    if (stateID < 0 || stateID >= static_cast<int>(states.size())) return;
    SetCameraState(states[static_cast<size_t>(stateID)], transition);
}

void CameraFollow::SetCameraState(const CameraState& state,
                                  const CameraStateTransition& transition) {
    // Set before the blend starts, so ordinary follows are refused from now on and one already
    // running eases out to this framing.
    currentState = state;
    // During a temporary follow, the size it comes back to is the follow's.
    lastFollowInfo = {target_, temporaryFollowCoroutine ? startCamSize : viewSize(), followOffset};
    startRoutine(blendIntoState(state, transition));
}

Routine CameraFollow::blendIntoState(CameraState state, CameraStateTransition transition) {
    isLerpingCameraState = true;
    updateRigHold();
    float t = 0;
    Vec3 start = position();
    float startSize = viewSize();
    while (t <= 1) {
        t += progressOf(engine().time().deltaTime, transition.time);
        targetPosition = Vec3(state.center.x, state.center.y, position().z);
        float k = transition.curve.evaluate(t);
        // A crash close-up keeps the camera; it goes to the framing when it is over.
        if (!framingCrash_) {
            setPosition(lerp3(start, targetPosition, k));
            setViewSize(lerp(startSize, state.size, k));
        }
        co_await Wait::frames(1);
    }
    // Lands exactly on the centre, whatever value the curve gave in the last pass.
    if (!framingCrash_) setPosition(targetPosition);
    isLerpingCameraState = false;
    // currentState is normally still set here, so the rig stays held until ReturnFromCameraState
    // has finished its blend.
    updateRigHold();
}

bool CameraFollow::ReturnFromCameraState() {
    return ReturnFromCameraState(defaultTransition);
}

bool CameraFollow::ReturnFromCameraState(const CameraStateTransition& transition) {
    if (isLerpingCameraState) return false;
    startRoutine(blendBack(transition));
    return true;
}

Routine CameraFollow::blendBack(CameraStateTransition transition) {
    isLerpingCameraState = true;
    float t = 0;
    Vec3 start = position();
    float startSize = viewSize();
    currentState.reset();
    // Worked out once, so a target that moves during the blend is caught up with by the normal
    // follow afterwards.
    targetPosition = goalPosition(target_.get(), followOffset);
    while (t <= 1) {
        t += progressOf(engine().time().deltaTime, transition.time);
        float k = transition.curve.evaluate(t);
        setPosition(lerp3(start, targetPosition, k));
        setViewSize(lerp(startSize, lastFollowInfo.cameraSize, k));
        co_await Wait::frames(1);
    }
    isLerpingCameraState = false;
    // With the state cleared and the blend over, the rig is released here unless a temporary
    // follow is running.
    updateRigHold();
}

void CameraFollow::reflect(TypeBuilder<CameraFollow>& t) {
    t.field("startTarget", &CameraFollow::startTarget)
        .field("lockX", &CameraFollow::lockX)
        .field("lockY", &CameraFollow::lockY)
        .field("followSpeed", &CameraFollow::followSpeed)
        .field("cam", &CameraFollow::cam)
        .field("tempFollowCurve", &CameraFollow::tempFollowCurve)
        .field("defaultTempFollows", &CameraFollow::defaultTempFollows)
        .field("states", &CameraFollow::states)
        .field("defaultTransition", &CameraFollow::defaultTransition);
    // The overloaded state methods are registered through op wrappers with a single signature,
    // since the address of an overloaded name would be ambiguous here.
    t.op("SetCameraState", &CameraFollow::opSetCameraState)
        .op("ReturnFromCameraState", &CameraFollow::opReturnFromCameraState)
        .op("OnStartRunning", &CameraFollow::OnStartRunning)
        .op("StopTempFollow", &CameraFollow::StopTempFollow)
        .op("AddDefaultTempCameraFollow", &CameraFollow::AddDefaultTempCameraFollow);
}

WR_REGISTER_COMPONENT(CameraFollow);

} // namespace wr
