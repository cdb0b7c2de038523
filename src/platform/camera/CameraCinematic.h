#pragma once
// A cinematic sequence placed in a scene: the camera moves to each framing in turn, holds it,
// and finally returns to where the rig's follow leads, at the view size it had before.
#include "platform/anim/Easing.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class CameraRig;

struct CinematicFraming {
    Ref<GameObject> target; ///< framed object; none: `position` is the framing's centre
    Vec2 position;          ///< centre, or offset from the target
    float viewSize = 0;     ///< view size of the framing; 0 keeps the previous one
    float moveDuration = 1; ///< seconds to get there
    float holdDuration = 1; ///< seconds to stay
    EaseType ease = EaseType::EaseInOut;
    static void reflect(StructFields<CinematicFraming>& f) {
        f.field("target", &CinematicFraming::target)
            .field("position", &CinematicFraming::position)
            .field("viewSize", &CinematicFraming::viewSize)
            .field("moveDuration", &CinematicFraming::moveDuration)
            .field("holdDuration", &CinematicFraming::holdDuration)
            .field("ease", &CinematicFraming::ease);
    }
};

class CameraCinematic : public Component {
  public:
    std::vector<CinematicFraming> framings;
    float endDuration = 1; ///< seconds of the return to the follow
    EaseType endEase = EaseType::EaseInOut;
    bool playOnStart = false;

    /// Starts (or restarts) the sequence on the camera rig; logs an error when there is none.
    void play();
    /// Ends the sequence at once; the camera stays where it is and the rig takes over.
    void stop();
    bool isPlaying() const { return playing_; }
    /// Index of the framing being moved to or held; framings.size() while returning.
    int currentFraming() const { return phase_ / 2; }

    struct Pose {
        Vec2 position;
        float size = 0;
    };
    /// Advances by `seconds` and gives the camera pose; ends the sequence after the return.
    void advance(float seconds, const CameraRig& rig, Pose& out);

    void onStart() override;
    void onDisable() override { stop(); }

    static void reflect(TypeBuilder<CameraCinematic>& t) {
        t.field("framings", &CameraCinematic::framings)
            .field("endDuration", &CameraCinematic::endDuration)
            .field("endEase", &CameraCinematic::endEase)
            .field("playOnStart", &CameraCinematic::playOnStart);
        t.op("play", &CameraCinematic::play).op("stop", &CameraCinematic::stop);
    }

  private:
    CameraRig* findRig() const;
    float phaseDuration(int phase) const;
    Pose phaseEnd(int phase, const CameraRig& rig) const;
    EaseType phaseEase(int phase) const;

    bool playing_ = false;
    int phase_ = 0; ///< 2i: moving to framing i, 2i+1: holding it, 2n: returning
    float phaseTime_ = 0;
    Pose from_;  ///< pose at the start of the current phase
    Pose start_; ///< pose when the sequence started
    Ref<CameraRig> rig_;
};

} // namespace wr
