#include "platform/render/Camera.h"

#include "platform/runtime/Engine.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {
constexpr float kShakeRateX = 71, kShakeRateY = 53; ///< radians per second
} // namespace

Camera* Camera::main() {
    Engine* e = Engine::currentIfAny();
    if (!e) return nullptr;
    for (Camera* c : e->findObjectsOfType<Camera>())
        if (c->enabled()) return c;
    return nullptr;
}

void Camera::shake(float amplitude, float seconds) {
    if (!(amplitude > 0) || !(seconds > 0)) return;
    float now = shakeSeconds_ > 0 ? shakeAmplitude_ * shakeLeft_ / shakeSeconds_ : 0;
    if (amplitude < now) return;
    shakeAmplitude_ = amplitude;
    shakeSeconds_ = shakeLeft_ = seconds;
}

void Camera::onUpdate() {
    if (shakeLeft_ <= 0) {
        shakeOffset_ = {};
        return;
    }
    float dt = engine().time().unscaledDeltaTime;
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    shakePhase_ += dt;
    // Two unrelated frequencies, so the picture jolts about rather than swinging on a line;
    // no random draws, so a shake never changes a run.
    float k = shakeAmplitude_ * shakeLeft_ / shakeSeconds_;
    shakeOffset_ = {k * std::sin(shakePhase_ * kShakeRateX),
                    k * std::cos(shakePhase_ * kShakeRateY)};
}

WR_REGISTER_COMPONENT(Camera);

} // namespace wr
