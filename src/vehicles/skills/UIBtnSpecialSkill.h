#pragma once
// The special-skill button: a ring and a percentage count while the skill cools down, "Ready"
// once it may fire. Pressing it (or the "Skill" key or pad button) fires the vehicle's skill
// through the run controller; a tank's button then cools down again.
#include "core/EventParam.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace wr {

class CarsInfoObjectsAble;

class UIBtnSpecialSkill : public Component {
  public:
    /// The virtual button of the keyboard and pad binding.
    static constexpr const char* kSkillButton = "Skill";
    /// Game seconds after the first frame before the first cooldown starts.
    static constexpr float kFirstCoolDownDelay = 0.02f;
    /// Game seconds the level has been open, when the button first shows, beyond which the
    /// first cooldown counts from the level's opening (the preview tour hid the button).
    static constexpr double kCatchUpAfter = 1;
    /// The stored alpha at which the button is ready (it grows by `temp` every frame).
    static constexpr float kReadyAlpha = 100;
    /// Added to the image colour's red, green and blue every frame of a cooldown.
    static constexpr float kColourStep = 255;
    static constexpr float kReadyRingScale = 1.25f;
    static constexpr const char* kNitroSound = "formula+1";

    Ref<GameObject> ArrowCircle; ///< the ring around the button
    Ref<UIImage> ImgCooldown;    ///< the button's image
    Ref<UIText> TxtCoolDown;
    Ref<Animator> _animator;  ///< of the button
    Ref<Animator> _animArrow; ///< of the ring
    bool coolingDown = false;
    const CarsInfoObjectsAble* CarInfo = nullptr;
    float waittime = 5;   ///< cooldown, seconds
    bool Canpush = false; ///< the button may fire
    bool _AutoRotate = false;
    float temp = 0; ///< cooldown progress, 0..1

    /// The press: fires the skill when ready ("dang nap dan" otherwise).
    void SpecialSkill();
    /// Starts a cooldown: the image transparent, the count from 0.
    void StartCoolDown();

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UIBtnSpecialSkill>& t) {
        t.field("ArrowCircle", &UIBtnSpecialSkill::ArrowCircle)
            .field("ImgCooldown", &UIBtnSpecialSkill::ImgCooldown)
            .field("TxtCoolDown", &UIBtnSpecialSkill::TxtCoolDown)
            .field("_animator", &UIBtnSpecialSkill::_animator)
            .field("_animArrow", &UIBtnSpecialSkill::_animArrow)
            .op("SpecialSkill", &UIBtnSpecialSkill::SpecialSkill)
            .op("StartCoolDown", &UIBtnSpecialSkill::StartCoolDown);
    }

  private:
    void OnGetInfoCarforSpecialSkillEvent(const EventParam& v);
    void OnSkillUsedOrOutCar();
    void setAnimators(bool enabled);
    void coolDownStep(float seconds);
    void becomeReady();
    void restartTankCoolDown();
    /// Starts the first cooldown as if it had begun `seconds` ago, frame by frame.
    void catchUpFirstCoolDown(double seconds);
};

} // namespace wr
