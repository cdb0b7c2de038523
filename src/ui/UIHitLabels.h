#pragma once
// The crash's hit labels: a "FRACTURE" label for every fracture and a floating damage number
// at every other hard hit on the rider, made from the game's floating-text template where the
// hit landed. The labels of a burst of hits take the places of a small grid above its first
// hit, and keep their size on screen while the camera zooms in and out of the crash.
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Template.h"
#include "stickman/RiderHit.h"

#include <string>
#include <vector>

namespace wr {

class StickmanPlayer;

class UIHitLabels : public Component {
  public:
    static constexpr const char* kFractureText = "FRACTURE";
    /// Raw damage from which a hit gets its number (20 units a second of impact).
    static constexpr float kHardHitDamage = 100;

    Template Label{"World/Props/Point"}; ///< a floating-text template
    float duration = 0.35f;              ///< game seconds before the fade (slow motion holds it)
    float riseLines = 1.5f;              ///< lines a label rises per game second
    float damageShare = 0.035f;          ///< text height, as a share of the screen's height
    float fractureShare = 0.045f;
    Color damageColor = Color::hex(0xFFD23F);
    Color fractureColor = Color::hex(0xFF4D4D);

    /// The number shown for a hit of raw damage `damage`.
    static std::string DamageText(float damage);
    /// Labels `hit`: "FRACTURE" when it broke something, else its damage when it was hard.
    void Show(const RiderHit& hit);
    /// Damage numbers and fracture labels shown since the scene began.
    int damageLabels() const { return damageLabels_; }
    int fractureLabels() const { return fractureLabels_; }
    /// Listens to the run's rider (a new one after each set-up); keeps the labels' places and
    /// sizes for the view of this frame.
    void onLateUpdate() override;

    static void reflect(TypeBuilder<UIHitLabels>& t) {
        t.field("Label", &UIHitLabels::Label)
            .field("duration", &UIHitLabels::duration)
            .field("riseLines", &UIHitLabels::riseLines)
            .field("damageShare", &UIHitLabels::damageShare)
            .field("fractureShare", &UIHitLabels::fractureShare)
            .field("damageColor", &UIHitLabels::damageColor)
            .field("fractureColor", &UIHitLabels::fractureColor);
    }

  private:
    struct Shown {
        Ref<GameObject> object;
        Vec2 origin;     ///< the burst's first hit
        int slot = 0;    ///< its place in the burst's grid
        float share = 0; ///< its text height on screen
        float age = 0;   ///< game seconds since it was made
    };
    void listen();
    void make(Vec2 hit, const std::string& text, float share, Color color);
    void place(Shown& label) const;
    Ref<StickmanPlayer> heard_;
    std::vector<Shown> shown_;
    int slot_ = 0;            ///< the next label's place in the burst under way
    double lastLabelAt_ = -1; ///< real time of the last label
    Vec2 burstOrigin_;
    int damageLabels_ = 0, fractureLabels_ = 0;
};

} // namespace wr
