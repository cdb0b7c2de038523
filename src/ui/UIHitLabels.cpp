#include "ui/UIHitLabels.h"

#include "core/RunLink.h"
#include "platform/render/TextRenderer.h"
#include "platform/runtime/Engine.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"
#include "world/props/FloatingText.h"

#include <cmath>

namespace wr {
namespace {
constexpr float kLabelLift = 0.5f;    ///< units above the hit
constexpr float kFractureLift = 0.6f; ///< the fracture label above the number
} // namespace

std::string UIHitLabels::DamageText(float damage) {
    return std::to_string(static_cast<int>(std::lround(damage)));
}

void UIHitLabels::make(Vec2 at, const std::string& text, float size, Color color) {
    if (Label.empty()) return;
    GameObject* shown = engine().instantiate(Label, Vec3(at.x, at.y, 0), Quat{});
    if (!shown) return;
    if (auto* floating = shown->getComponent<FloatingText>())
        floating->Setup(text, duration, riseSpeed, size);
    if (auto* label = shown->getComponent<TextRenderer>()) label->color = color;
}

void UIHitLabels::Show(const RiderHit& hit) {
    Vec2 at = hit.point + Vec2{0, kLabelLift};
    if (hit.damage > kHardHitDamage) {
        make(at, DamageText(hit.damage), damageSize, damageColor);
        ++damageLabels_;
    }
    if (hit.fracture) {
        make(at + Vec2{0, kFractureLift}, kFractureText, fractureSize, fractureColor);
        ++fractureLabels_;
    }
}

void UIHitLabels::onUpdate() {
    StickmanPlayer* rider = RunLink::stickmanPlayer();
    if (!rider || rider == heard_.get()) return;
    heard_.reset(rider);
    Ref<UIHitLabels> self(this);
    rider->listenToHits([self](const RiderHit& hit) {
        if (self) self->Show(hit);
    });
}

WR_REGISTER_COMPONENT(UIHitLabels);

} // namespace wr
