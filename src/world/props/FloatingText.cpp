/*
 * Setup restarts the age and fills the label; each update then raises the object and, once
 * `duration` has passed, fades it out and destroys it.
 */
#include "world/props/FloatingText.h"

#include "platform/runtime/Engine.h"

#include <algorithm>

namespace wr {

void FloatingText::Setup(const std::string& shown, float seconds, float rise, float size) {
    text = shown;
    duration = seconds;
    riseSpeed = rise;
    fontSize = size;
    age_ = 0;
    if (auto* label = gameObject().getComponent<TextRenderer>()) {
        label->text = shown;
        label->fontSize = size / kPointsPerUnit;
    }
}

void FloatingText::onUpdate() {
    float dt = engine().time().deltaTime;
    age_ += dt;
    Vec3 p = transform().position();
    transform().setPosition({p.x, p.y + riseSpeed * dt, p.z});
    auto* label = gameObject().getComponent<TextRenderer>();
    // Stays 0 until `duration` is over, then climbs to 1: with a duration of 0.15, an age of 0.65
    // gives 0.5, half transparent.
    float fade = std::clamp((age_ - duration) / kFadeSeconds, 0.0f, 1.0f);
    if (label) label->color = label->color.withAlpha(1 - fade);
    if (fade >= 1) engine().destroy(gameObject());
}

WR_REGISTER_COMPONENT(FloatingText);

} // namespace wr
