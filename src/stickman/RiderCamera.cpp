/*
 * Forwards camera calls to the current scene's rig and scales zoom sizes from the stored camera
 * settings.
 */
#include "stickman/RiderCamera.h"

#include "economy/SettingsKeys.h"
#include "platform/camera/CameraRig.h"
#include "platform/runtime/Engine.h"

namespace wr {
namespace {
// Looked up on every call, so no pointer to a rig is kept from one call to the next.
CameraRig* rig() {
    Engine* e = Engine::currentIfAny();
    return e ? e->findObjectOfType<CameraRig>() : nullptr;
}
} // namespace

void RiderCamera::EaseViewSize(float size, float seconds, EaseType ease) {
    if (CameraRig* r = rig()) r->setViewSize(size, seconds, ease);
}

Vec2 RiderCamera::OverallOffset() {
    CameraRig* r = rig();
    return r ? r->overallOffset : Vec2{};
}

void RiderCamera::SetOverallOffset(Vec2 offset) {
    if (CameraRig* r = rig()) r->overallOffset = offset;
}

float RiderCamera::AtRunSize(float size) {
    float base = Keys::camera_size.get(), run = Keys::SizeCamera.get();
    // Written as a negated comparison so that NaN is refused along with zero and negatives; this
    // also guards the division below.
    if (!(base > 0) || !(run > 0)) return size;
    return size * run / base;
}

} // namespace wr
