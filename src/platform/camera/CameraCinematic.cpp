/*
 * Plays framings as a run of timed phases on one counter: even phases move, odd ones hold, and the
 * one after the last hold returns to the follow. play() records the camera's pose and registers
 * with a rig; the rig's step() then calls advance() once a frame and writes the resulting pose to
 * the camera. stop() clears the playing flag first and then tells the rig to let go.
 */
#include "platform/camera/CameraCinematic.h"

#include "platform/camera/CameraRig.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wr {

CameraRig* CameraCinematic::findRig() const {
    if (auto* r = gameObject().getComponent<CameraRig>()) return r;
    if (Camera* c = Camera::main())
        if (auto* r = c->gameObject().getComponent<CameraRig>()) return r;
    return engine().findObjectOfType<CameraRig>();
}

void CameraCinematic::onStart() {
    if (playOnStart) play();
}

void CameraCinematic::play() {
    CameraRig* rig = findRig();
    if (!rig || !rig->camera()) {
        logError("CameraCinematic " + gameObject().path() +
                 ": no camera rig with a camera to play on");
        return;
    }
    rig_.reset(rig);
    start_ = {rig->camera()->gameObject().transform().position().xy(), rig->viewSize()};
    from_ = start_;
    phase_ = 0;
    phaseTime_ = 0;
    playing_ = true;
    // The rig stops a different sequence that it still holds, so two sequences do not drive one
    // camera.
    rig->startCinematic(*this);
}

void CameraCinematic::stop() {
    if (!playing_) return;
    playing_ = false;
    if (rig_) rig_->cinematicStopped(*this);
}

float CameraCinematic::phaseDuration(int phase) const {
    int n = static_cast<int>(framings.size());
    if (phase >= 2 * n) return endDuration;
    const CinematicFraming& f = framings[phase / 2];
    return phase % 2 == 0 ? f.moveDuration : f.holdDuration;
}

EaseType CameraCinematic::phaseEase(int phase) const {
    int n = static_cast<int>(framings.size());
    return phase >= 2 * n ? endEase : framings[phase / 2].ease;
}

CameraCinematic::Pose CameraCinematic::phaseEnd(int phase, const CameraRig& rig) const {
    int n = static_cast<int>(framings.size());
    // Worked out anew on each call, so the return heads for where the targets are now; the
    // starting position stands in on an axis without influence.
    if (phase >= 2 * n) return {rig.followGoal(start_.position), start_.size};
    const CinematicFraming& f = framings[phase / 2];
    Vec2 centre = f.target ? f.target->transform().position().xy() + f.position : f.position;
    // A framing without its own size keeps the size the camera has when the phase begins.
    return {centre, f.viewSize > 0 ? f.viewSize : from_.size};
}

void CameraCinematic::advance(float seconds, const CameraRig& rig, Pose& out) {
    int last = 2 * static_cast<int>(framings.size());
    phaseTime_ += seconds;
    // Left-over time carries into the next phase: with a move and a hold of 1 second each, a
    // single step of 2.5 seconds ends 0.5 seconds into the phase after them. Phases of zero length
    // are passed within the same call.
    while (phase_ <= last && phaseTime_ >= phaseDuration(phase_)) {
        phaseTime_ -= phaseDuration(phase_);
        // Must come before the phase number changes, as phaseEnd() reads the old from_ for a
        // framing without its own size.
        from_ = phaseEnd(phase_, rig);
        ++phase_;
    }
    if (phase_ > last) {
        out = from_;
        stop();
        return;
    }
    Pose to = phaseEnd(phase_, rig);
    float d = phaseDuration(phase_);
    float u = ease(phaseEase(phase_), d > 0 ? phaseTime_ / d : 1);
    out = {lerp(from_.position, to.position, u), lerp(from_.size, to.size, u)};
}

WR_REGISTER_COMPONENT(CameraCinematic);

} // namespace wr
