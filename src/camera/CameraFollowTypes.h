#pragma once
// Plain records of the follow camera: temporary follows, camera states (fixed framings), the
// blends into them and the snapshot taken when a state is entered.
#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Reflect.h"

namespace wr {

/// Ease in to another target and zoom, follow it for a while, ease back.
struct TempFollowSettings {
    float delayBeforeFollow = 0; ///< seconds of scaled time before the in phase
    Ref<GameObject> target;      ///< followed during the in and follow phases
    float targetCamSize = 0;     ///< view size at the end of the in phase
    Vec3 offset;                 ///< added to the target's position in the in and follow phases
    float inTransitionTime = 0;
    float followTime = 0;
    float outTransitionTime = 0;
    bool unscaledTime = false;        ///< phases and smoothing in real seconds (slow motion)
    bool untilSlowmotionEnds = false; ///< the follow phase lasts at least as the slow motion
    static void reflect(StructFields<TempFollowSettings>& f) {
        f.field("delayBeforeFollow", &TempFollowSettings::delayBeforeFollow)
            .field("target", &TempFollowSettings::target)
            .field("targetCamSize", &TempFollowSettings::targetCamSize)
            .field("offset", &TempFollowSettings::offset)
            .field("inTransitionTime", &TempFollowSettings::inTransitionTime)
            .field("followTime", &TempFollowSettings::followTime)
            .field("outTransitionTime", &TempFollowSettings::outTransitionTime)
            .field("unscaledTime", &TempFollowSettings::unscaledTime)
            .field("untilSlowmotionEnds", &TempFollowSettings::untilSlowmotionEnds);
    }
};

/// A fixed framing: its centre (depth unused) and view size.
struct CameraState {
    Vec3 center;
    float size = 15;
    Color gizmosColor; ///< only for drawing the framing in an editor
    static void reflect(StructFields<CameraState>& f) {
        f.field("center", &CameraState::center)
            .field("size", &CameraState::size)
            .field("gizmosColor", &CameraState::gizmosColor);
    }
};

/// The curve 0 → 1 eased in and out, used where a scene sets no curve.
inline AnimationCurve easeInOutCurve() {
    return AnimationCurve{{{0, 0}, {1, 1}}, true};
}

struct CameraStateTransition {
    float time = 1; ///< seconds of the blend
    AnimationCurve curve = easeInOutCurve();
    static void reflect(StructFields<CameraStateTransition>& f) {
        f.field("time", &CameraStateTransition::time).field("curve", &CameraStateTransition::curve);
    }
};

/// Target, view size and follow offset at the moment a state was entered.
struct CameraStateInfo {
    Ref<GameObject> target;
    float cameraSize = 0;
    Vec3 offset;
};

} // namespace wr
