#include "ui/UIHitLabels.h"

#include "core/RunState.h"
#include "platform/render/Camera.h"
#include "platform/render/TextRenderer.h"
#include "platform/runtime/Engine.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"
#include "world/props/FloatingText.h"

#include <cmath>

namespace wr {
namespace {
constexpr float kLabelLift = 1.5f;      ///< lines above the hit
constexpr double kBurstSeconds = 0.6;   ///< real seconds between the hits of one burst
constexpr int kGridLines = 5;           ///< lines a burst's labels take, two to a line
constexpr float kLineSpacing = 1.2f;    ///< of the text's height, between lines
constexpr float kColumnOffset = 2.8f;   ///< the two columns' distance from the middle (lines)
constexpr float kFallbackViewSize = 15; ///< without a camera

/// World units of a text `share` of the screen's height tall, in the view of this frame.
float textUnits(float share) {
    Camera* cam = Camera::main();
    return share * 2 * (cam ? cam->orthographicSize : kFallbackViewSize);
}
} // namespace

std::string UIHitLabels::DamageText(float damage) {
    return std::to_string(static_cast<int>(std::lround(damage)));
}

void UIHitLabels::make(Vec2 hit, const std::string& text, float share, Color color) {
    if (Label.empty()) return;
    // The hits of a burst take the places of a small grid above the first one, left and right
    // in turn, so their labels neither pile on one spot nor climb out of the picture.
    double now = engine().time().unscaledTime;
    bool burst = lastLabelAt_ >= 0 && now - lastLabelAt_ < kBurstSeconds;
    slot_ = burst ? (slot_ + 1) % (2 * kGridLines) : 0;
    lastLabelAt_ = now;
    if (!burst) burstOrigin_ = hit;
    GameObject* made = engine().instantiate(Label, Vec3(hit.x, hit.y, 0), Quat{});
    if (!made) return;
    // The floating text fades and ends the label; it rises here, in lines of the view.
    if (auto* floating = made->getComponent<FloatingText>())
        floating->Setup(text, duration, 0, textUnits(share) * FloatingText::kPointsPerUnit);
    if (auto* label = made->getComponent<TextRenderer>()) label->color = color;
    shown_.push_back({Ref<GameObject>(made), burstOrigin_, slot_, share, 0});
    place(shown_.back());
}

void UIHitLabels::place(Shown& label) const {
    float line = textUnits(fractureShare) * kLineSpacing;
    float side = (label.slot % 2 == 0 ? -1.0f : 1.0f) * kColumnOffset;
    float up = kLabelLift + static_cast<float>(label.slot / 2) + riseLines * label.age;
    Vec2 at = label.origin + Vec2{side, up} * line;
    label.object->transform().setPosition({at.x, at.y, 0});
    if (auto* text = label.object->getComponent<TextRenderer>())
        text->fontSize = textUnits(label.share);
}

void UIHitLabels::Show(const RiderHit& hit) {
    if (hit.fracture) {
        make(hit.point, kFractureText, fractureShare, fractureColor);
        ++fractureLabels_;
    } else if (hit.damage > kHardHitDamage) {
        make(hit.point, DamageText(hit.damage), damageShare, damageColor);
        ++damageLabels_;
    }
}

void UIHitLabels::listen() {
    StickmanPlayer* rider = RunLink::stickmanPlayer();
    if (!rider || rider == heard_.get()) return;
    heard_.reset(rider);
    Ref<UIHitLabels> self(this);
    rider->listenToHits([self](const RiderHit& hit) {
        if (self) self->Show(hit);
    });
}

void UIHitLabels::onLateUpdate() {
    listen();
    std::erase_if(shown_, [](const Shown& s) { return !s.object; });
    float dt = engine().time().deltaTime;
    for (Shown& label : shown_) {
        label.age += dt;
        place(label);
    }
}

WR_REGISTER_COMPONENT(UIHitLabels);

} // namespace wr
