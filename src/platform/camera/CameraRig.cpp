/*
 * Moves and sizes a camera, step by step. Each step first advances the targets' blend weights and
 * the view-size ease, then either takes position and size from a playing cinematic or closes part
 * of the gap to the targets' weighted mean. The camera is looked up again for each read and write
 * rather than cached; while there is none, its position and size read as zero and writes change
 * nothing.
 */
#include "platform/camera/CameraRig.h"

#include "platform/camera/CameraCinematic.h"
#include "platform/camera/CameraRigSystem.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

/// Share of the remaining gap closed in `dt` with a smoothing time of `smoothness`.
float closeFactor(float dt, float smoothness) {
    // Zero would divide by zero below; here it means a full snap to the goal.
    if (smoothness <= 0) return 1;
    // Exponential decay keeps the pace independent of the frame rate: the gaps left multiply, so
    // two steps of dt/2 leave as much as one of dt. With dt equal to smoothness, about 63% is
    // closed.
    return 1 - std::exp(-dt / smoothness);
}

} // namespace

void CameraRig::onCreate() {
    if (auto* s = CameraRigSystem::current()) s->rigs().add(*this);
}

void CameraRig::onDestroy() {
    if (auto* s = CameraRigSystem::current()) s->rigs().remove(*this);
}

void CameraRig::onStart() {
    for (auto& s : startTargets)
        if (s.target) addCameraTarget(*s.target, s.influenceH, s.influenceV, 0, s.offset);
}

void CameraRig::onEnable() {
    if (!sizeEase_.active) return;
    // The rest of the ease, from where the camera is now.
    sizeEase_.from = viewSize();
    // Time already spent comes off the duration and the curve starts anew: a 2 s ease halted after
    // 0.5 s runs another 1.5 s.
    sizeEase_.duration = std::max(0.0f, sizeEase_.duration - sizeEase_.elapsed);
    sizeEase_.elapsed = 0;
    if (sizeEase_.duration <= 0) {
        sizeEase_.active = false;
        writeSize(sizeEase_.to);
    }
}

Camera* CameraRig::camera() const {
    if (auto* c = gameObject().getComponent<Camera>()) return c;
    return Camera::main();
}

void CameraRig::addCameraTarget(GameObject& target, float influenceH, float influenceV,
                                float blendSeconds, Vec2 offset) {
    auto it = std::find_if(targets_.begin(), targets_.end(),
                           [&](const Target& t) { return t.object.get() == &target; });
    if (it == targets_.end()) {
        targets_.push_back({});
        it = targets_.end() - 1;
        it->object.reset(&target);
        // Only a new target starts at 0; one already listed, even while fading out, blends on from
        // its present weight.
        it->weight = 0;
    }
    it->influenceH = influenceH;
    it->influenceV = influenceV;
    it->offset = offset;
    it->blendFrom = it->weight;
    it->blendTo = 1;
    it->blendElapsed = 0;
    it->blendDuration = std::max(0.0f, blendSeconds);
    if (blendSeconds <= 0) it->weight = 1;
}

void CameraRig::removeCameraTarget(const GameObject& target, float blendSeconds) {
    for (auto it = targets_.begin(); it != targets_.end(); ++it) {
        if (it->object.get() != &target) continue;
        if (blendSeconds <= 0) {
            // erase() invalidates the iterator, so the loop has to end here.
            targets_.erase(it);
            return;
        }
        it->blendFrom = it->weight;
        it->blendTo = 0;
        it->blendElapsed = 0;
        it->blendDuration = blendSeconds;
        return;
    }
}

void CameraRig::removeAllCameraTargets(float blendSeconds) {
    if (blendSeconds <= 0) {
        targets_.clear();
        return;
    }
    std::vector<GameObject*> objs;
    for (auto& t : targets_)
        if (t.object) objs.push_back(t.object.get());
    for (auto* o : objs)
        removeCameraTarget(*o, blendSeconds);
}

bool CameraRig::hasCameraTarget(const GameObject& target) const {
    return std::any_of(targets_.begin(), targets_.end(),
                       [&](const Target& t) { return t.object.get() == &target; });
}

void CameraRig::updateBlends(float dt) {
    for (auto& t : targets_) {
        if (t.weight == t.blendTo) continue;
        t.blendElapsed += dt;
        float u = t.blendDuration > 0 ? clamp01(t.blendElapsed / t.blendDuration) : 1;
        t.weight = lerp(t.blendFrom, t.blendTo, u);
    }
    // A target just added with a blend also has weight 0, but its blendTo of 1 keeps it in the
    // list.
    std::erase_if(targets_,
                  [](const Target& t) { return !t.object || (t.blendTo == 0 && t.weight <= 0); });
}

Vec2 CameraRig::followGoal(Vec2 fallback) const {
    float sumH = 0, sumV = 0;
    Vec2 acc;
    for (auto& t : targets_) {
        if (!t.object) continue;
        Vec2 p = t.object->transform().position().xy() + t.offset;
        float wh = t.weight * t.influenceH, wv = t.weight * t.influenceV;
        acc.x += p.x * wh;
        acc.y += p.y * wv;
        sumH += wh;
        sumV += wv;
    }
    Vec2 goal = fallback;
    // Dividing by the summed weights gives a mean: x 0 at weight 1 and x 10 at weight 0.5 give 5 /
    // 1.5 = 3.33. The offset is left out on an axis without influence: move() passes the current
    // position as fallback, so adding it would push the camera further every step.
    if (sumH > 0) goal.x = acc.x / sumH + overallOffset.x;
    if (sumV > 0) goal.y = acc.y / sumV + overallOffset.y;
    return goal;
}

Vec2 CameraRig::cameraPosition() const {
    Camera* c = camera();
    return c ? c->gameObject().transform().position().xy() : Vec2{};
}

void CameraRig::writePosition(Vec2 p) {
    Camera* c = camera();
    if (!c) return;
    Transform& tr = c->gameObject().transform();
    Vec3 cur = tr.position();
    // Depth stays as it was, and an unchanged point is not written to the transform.
    if (cur.x != p.x || cur.y != p.y) tr.setPosition({p.x, p.y, cur.z});
}

void CameraRig::moveInstantly(Vec2 position) {
    writePosition(position);
}

void CameraRig::move(float dt) {
    Vec2 cur = cameraPosition();
    Vec2 goal = followGoal(cur);
    Vec2 next = cur;
    if (followHorizontal) next.x += (goal.x - cur.x) * closeFactor(dt, horizontalFollowSmoothness);
    if (followVertical) next.y += (goal.y - cur.y) * closeFactor(dt, verticalFollowSmoothness);
    writePosition(next);
}

float CameraRig::viewSize() const {
    Camera* c = camera();
    return c ? c->orthographicSize : 0;
}

void CameraRig::writeSize(float size) {
    if (Camera* c = camera())
        c->orthographicSize = size;
    else
        logWarning("CameraRig " + gameObject().path() + ": no camera to size");
}

void CameraRig::setViewSize(float size, float seconds, EaseType ease) {
    // The negated comparison also catches NaN; isfinite() then turns away infinity.
    if (!(size > 0) || !std::isfinite(size)) {
        logError("CameraRig " + gameObject().path() + ": view size must be above 0");
        return;
    }
    if (!(seconds > 0)) {
        sizeEase_.active = false;
        writeSize(size);
        return;
    }
    sizeEase_ = {true, viewSize(), size, 0, seconds, ease};
}

void CameraRig::updateSize(float dt) {
    if (!sizeEase_.active) return;
    sizeEase_.elapsed += dt;
    // An active ease has a duration above 0: setViewSize() starts none without one, and onEnable()
    // ends an ease with no time left.
    float u = clamp01(sizeEase_.elapsed / sizeEase_.duration);
    writeSize(lerp(sizeEase_.from, sizeEase_.to, wr::ease(sizeEase_.ease, u)));
    if (u >= 1) sizeEase_.active = false;
}

void CameraRig::step(float dt) {
    updateBlends(dt);
    updateSize(dt);
    // Runs after updateSize() so that the cinematic's size wins. The ease's clock runs on
    // meanwhile, and it interpolates from its stored start, so these writes do not disturb it.
    if (cinematic_ && cinematic_->isPlaying()) {
        CameraCinematic::Pose pose;
        cinematic_->advance(dt, *this, pose);
        writePosition(pose.position);
        writeSize(pose.size);
        return;
    }
    cinematic_.reset();
    move(dt);
}

void CameraRig::startCinematic(CameraCinematic& c) {
    if (cinematic_ && cinematic_.get() != &c) cinematic_->stop();
    cinematic_.reset(&c);
}

void CameraRig::cinematicStopped(CameraCinematic& c) {
    // A cinematic that has already been replaced must not clear its successor.
    if (cinematic_.get() == &c) cinematic_.reset();
}

WR_REGISTER_COMPONENT(CameraRig);

} // namespace wr
