#pragma once
// Drives the camera: follows the weighted middle of its targets (each with its own horizontal
// and vertical influence and offset, blended in and out), plus an overall offset; eases the
// view size (orthographic half-height); plays cinematic sequences. Runs on real time unless
// told otherwise, so zooms and follows keep their pace in slow motion and pauses.
#include "platform/anim/Easing.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class Camera;
class CameraCinematic;

/// A follow target as set in a scene file.
struct CameraTargetSettings {
    Ref<GameObject> target;
    float influenceH = 1;
    float influenceV = 1;
    Vec2 offset;
    static void reflect(StructFields<CameraTargetSettings>& f) {
        f.field("target", &CameraTargetSettings::target)
            .field("influenceH", &CameraTargetSettings::influenceH)
            .field("influenceV", &CameraTargetSettings::influenceV)
            .field("offset", &CameraTargetSettings::offset);
    }
};

class CameraRig : public Component {
  public:
    std::vector<CameraTargetSettings> startTargets; ///< added without blend before the first frame
    Vec2 overallOffset;                             ///< world units added to the followed point
    bool followHorizontal = true;
    bool followVertical = true;
    float horizontalFollowSmoothness = 0.15f; ///< seconds to close most of the gap; 0 snaps
    float verticalFollowSmoothness = 0.15f;
    bool ignoreTimeScale = true; ///< run on real time

    /// A live follow target with its blend weight.
    struct Target {
        Ref<GameObject> object;
        float influenceH = 1, influenceV = 1;
        Vec2 offset;
        float weight = 1; ///< 0..1, ramps over the blend time
        float blendFrom = 1, blendTo = 1, blendElapsed = 0, blendDuration = 0;
    };

    /// Adds (or updates) a target; its weight ramps from 0 to 1 over `blendSeconds`.
    void addCameraTarget(GameObject& target, float influenceH = 1, float influenceV = 1,
                         float blendSeconds = 0, Vec2 offset = {});
    /// Ramps a target's weight to 0 over `blendSeconds`, then drops it (at once for 0).
    void removeCameraTarget(const GameObject& target, float blendSeconds = 0);
    void removeAllCameraTargets(float blendSeconds = 0);
    bool hasCameraTarget(const GameObject& target) const;
    const std::vector<Target>& cameraTargets() const { return targets_; }

    /// Eases the view size to `size` over `seconds` (0: at once, during this call).
    void setViewSize(float size, float seconds = 0, EaseType ease = EaseType::EaseInOut);
    /// The camera's view size now.
    float viewSize() const;
    bool isChangingViewSize() const { return sizeEase_.active; }
    /// The size the view is easing to, or the size now when no ease runs.
    float viewSizeGoal() const { return sizeEase_.active ? sizeEase_.to : viewSize(); }

    /// Puts the camera at `position` (x, y) at once.
    void moveInstantly(Vec2 position);
    /// One movement step of `seconds` towards the followed point.
    void move(float seconds);
    /// Where the follow leads: the targets' weighted middle plus the overall offset, per axis;
    /// `fallback` on an axis no target influences.
    Vec2 followGoal(Vec2 fallback) const;

    /// One frame: blends, view-size ease, then the cinematic or the follow.
    void step(float seconds);
    /// The camera it drives: the one on its object, else the main camera.
    Camera* camera() const;

    /// Called by CameraCinematic.
    void startCinematic(CameraCinematic& c);
    void cinematicStopped(CameraCinematic& c);

    void onCreate() override;
    void onStart() override;
    /// An ease asked for while the rig was off starts from the size the camera has now, so
    /// taking the camera back never jumps its size.
    void onEnable() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<CameraRig>& t) {
        t.field("targets", &CameraRig::startTargets)
            .field("overallOffset", &CameraRig::overallOffset)
            .field("followHorizontal", &CameraRig::followHorizontal)
            .field("followVertical", &CameraRig::followVertical)
            .field("horizontalFollowSmoothness", &CameraRig::horizontalFollowSmoothness)
            .field("verticalFollowSmoothness", &CameraRig::verticalFollowSmoothness)
            .field("ignoreTimeScale", &CameraRig::ignoreTimeScale);
    }

  private:
    struct SizeEase {
        bool active = false;
        float from = 0, to = 0, elapsed = 0, duration = 0;
        EaseType ease = EaseType::Linear;
    };
    void updateBlends(float seconds);
    void updateSize(float seconds);
    void writeSize(float size);
    Vec2 cameraPosition() const;
    void writePosition(Vec2 p);

    std::vector<Target> targets_;
    SizeEase sizeEase_;
    Ref<CameraCinematic> cinematic_;
};

} // namespace wr
