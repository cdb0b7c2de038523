#include "stickman/RiderCamera.h"

namespace wr {
namespace {
float requestedSize = 0;
Vec2 offset;
} // namespace

void RiderCamera::EaseViewSize(float size, float /*seconds*/, CameraEase /*ease*/) {
    requestedSize = size;
}

float RiderCamera::requestedViewSize() {
    return requestedSize;
}

Vec2 RiderCamera::OverallOffset() {
    return offset;
}

void RiderCamera::SetOverallOffset(Vec2 o) {
    offset = o;
}

} // namespace wr
