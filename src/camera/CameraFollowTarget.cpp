#include "camera/CameraFollowTarget.h"

#include "core/RunLink.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wr {
namespace {
constexpr float kJumpStepSeconds = 0.25f;
constexpr float kZoneViewSize = 30;
constexpr float kZoomSeconds = 2;
constexpr float kLetGoBlendSeconds = 2.5f;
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
    rig->addCameraTarget(*Target, 1, 1, 0);
    rig->moveInstantly(Target->transform().position().xy());
    rig->move(kJumpStepSeconds);
    rig->setViewSize(kZoneViewSize, kZoomSeconds, EaseType::EaseOut);
    startRoutine(letGoLater(*rig));
}

Routine CameraFollowTarget::letGoLater(CameraRig& rig) {
    Ref<CameraRig> keep(&rig);
    co_await Wait::seconds(timeFollow);
    if (keep && Target && RunLink::playerObject())
        keep->removeCameraTarget(*Target, kLetGoBlendSeconds);
}

WR_REGISTER_COMPONENT(CameraFollowTarget);

} // namespace wr
