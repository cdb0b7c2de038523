#include "camera/CameraFollowTarget.h"

#include "camera/CameraFollow.h"
#include "core/RunState.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {
constexpr float kJumpStepSeconds = 0.25f;
constexpr float kZoneViewSize = 30;
constexpr float kZoomSeconds = 2;
constexpr float kLetGoBlendSeconds = 2.5f;
constexpr float kRiderKeepShare = 0.5f;               ///< of the view's half-height
constexpr float kScreenHeightPerWidth = 9.0f / 16.0f; ///< the game's reference screen
} // namespace

void CameraFollowTarget::onDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void CameraFollowTarget::onTriggerBegin(Collider& other) {
    if (!Lays.contains(other.gameObject().layer()) || isFollowed) return;
    isFollowed = true;
    if (!Target) return;
    CameraRig* rig = engine().findObjectOfType<CameraRig>();
    if (!rig) {
        logError("CameraFollowTarget " + gameObject().path() + ": no camera rig in the scene");
        return;
    }
    // The target joins the rig's follow targets, so the rig frames it beside the rider until it
    // is let go (the let-go below would otherwise have nothing to remove).
    float size = kZoneViewSize;
    float influence = 1;
    if (CameraFollow* follow = CameraFollow::instance.get()) {
        // A rider in flight stays large enough to watch: the zoom stops at his flight framing,
        // and the target pulls the view only as far as keeps him well inside it.
        size = follow->flightFraming(size);
        if (GameObject* rider = RunLink::playerObject(); rider && size < kZoneViewSize)
            influence = pullWithin(*rider, *Target, size);
    }
    rig->addCameraTarget(*Target, influence, influence, 0);
    Vec2 jump = Target->transform().position().xy();
    rig->moveInstantly(influence < 1 ? rig->followGoal(jump) : jump);
    rig->move(kJumpStepSeconds);
    rig->setViewSize(size, kZoomSeconds, EaseType::EaseOut);
    startRoutine(letGoLater(*rig));
}

float CameraFollowTarget::pullWithin(const GameObject& rider, const GameObject& target,
                                     float viewSize) {
    // With weights 1 (rider) and w (target) the view's middle lies w / (1 + w) of the way to
    // the target; keep the rider within half the view's half-height of it.
    Vec2 gap = target.transform().position().xy() - rider.transform().position().xy();
    float reach = kRiderKeepShare * viewSize;
    float d = std::max(std::fabs(gap.y), std::fabs(gap.x) * kScreenHeightPerWidth);
    if (d <= reach) return 1;
    float share = reach / d;
    return share / (1 - share);
}

Routine CameraFollowTarget::letGoLater(CameraRig& rig) {
    Ref<CameraRig> keep(&rig);
    co_await Wait::seconds(timeFollow);
    if (keep && Target && RunLink::playerObject())
        keep->removeCameraTarget(*Target, kLetGoBlendSeconds);
}

WR_REGISTER_COMPONENT(CameraFollowTarget);

} // namespace wr
