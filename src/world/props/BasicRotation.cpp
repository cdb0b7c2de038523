/*
 * Adds mouse motion to an angle while the right button is held and shows the turn as a horizontal
 * scale, measured against the width taken at start.
 */
#include "world/props/BasicRotation.h"

#include "platform/input/Input.h"
#include "platform/runtime/Math.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {
constexpr int kRightButton = 1;
} // namespace

void BasicRotation::onStart() {
    width_ = transform().localScale().x;
}

void BasicRotation::onUpdate() {
    if (!Input::GetMouseButton(kRightButton)) return;
    yAngle += Input::GetAxis("Mouse X") * speed;
    float c = std::cos(yAngle / kRadToDeg);
    // The cosine's sign mirrors the object past 90 degrees: at 120 degrees c is -0.5, so the width
    // is halved and flipped.
    float squeeze = std::copysign(std::max(std::fabs(c), kMinWidth), c);
    Vec3 s = transform().localScale();
    transform().setLocalScale({width_ * squeeze, s.y, s.z});
}

WR_REGISTER_COMPONENT(BasicRotation);

} // namespace wr
