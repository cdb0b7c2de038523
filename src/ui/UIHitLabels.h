#pragma once
// The crash's hit labels: a floating damage number at every hard hit on the rider and a
// "FRACTURE" label for every fracture, made from the game's floating-text template where the
// hit landed.
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Template.h"
#include "stickman/RiderHit.h"

#include <string>

namespace wr {

class StickmanPlayer;

class UIHitLabels : public Component {
  public:
    static constexpr const char* kFractureText = "FRACTURE";
    /// Raw damage from which a hit gets its number (20 units a second of impact).
    static constexpr float kHardHitDamage = 100;

    Template Label{"World/Props/Point"}; ///< a floating-text template
    float duration = 0.35f;              ///< game seconds before the fade (slow motion holds it)
    float riseSpeed = 1.5f;              ///< units per game second
    float damageSize = 55;               ///< points (100 make one world unit)
    float fractureSize = 65;
    Color damageColor = Color::hex(0xFFD23F);
    Color fractureColor = Color::hex(0xFF4D4D);

    /// The number shown for a hit of raw damage `damage`.
    static std::string DamageText(float damage);
    /// Labels `hit`: its number when hard, "FRACTURE" above it when it broke something.
    void Show(const RiderHit& hit);
    /// Damage numbers and fracture labels shown since the scene began.
    int damageLabels() const { return damageLabels_; }
    int fractureLabels() const { return fractureLabels_; }
    /// Listens to the run's rider, a new one after each set-up.
    void onUpdate() override;

    static void reflect(TypeBuilder<UIHitLabels>& t) {
        t.field("Label", &UIHitLabels::Label)
            .field("duration", &UIHitLabels::duration)
            .field("riseSpeed", &UIHitLabels::riseSpeed)
            .field("damageSize", &UIHitLabels::damageSize)
            .field("fractureSize", &UIHitLabels::fractureSize)
            .field("damageColor", &UIHitLabels::damageColor)
            .field("fractureColor", &UIHitLabels::fractureColor);
    }

  private:
    void make(Vec2 at, const std::string& text, float size, Color color);
    Ref<StickmanPlayer> heard_;
    int damageLabels_ = 0, fractureLabels_ = 0;
};

} // namespace wr
