/*
 * Runs the button's cooldown and passes a press on to the vehicle. While coolingDown is set, each
 * update adds to temp and to the image's alpha; the alpha, not temp, decides when becomeReady
 * allows a press. A tank's press restarts the cooldown, while other vehicles have the button
 * hidden, either here or through the events it listens to.
 */
#include "vehicles/skills/UIBtnSpecialSkill.h"

#include "core/EventDispatcher.h"
#include "core/PanelLink.h"
#include "core/RunCommands.h"
#include "core/RunState.h"
#include "economy/CarsInfoObjectsAble.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/text/Tr.h"

#include <string>

namespace wr {
namespace {

const CarsInfoObjectsAble* runVehicleRecord() {
    return RunLink::vehicleRecord();
}

} // namespace

void UIBtnSpecialSkill::onCreate() {
    RegisterListener(this, EventID::OnGetInfoCarforSpecialSkill,
                     &UIBtnSpecialSkill::OnGetInfoCarforSpecialSkillEvent);
    RegisterListener(this, EventID::OnOutCar, &UIBtnSpecialSkill::OnSkillUsedOrOutCar);
    RegisterListener(this, EventID::OnPlayerClickNitroNotTank,
                     &UIBtnSpecialSkill::OnSkillUsedOrOutCar);
}

void UIBtnSpecialSkill::onDestroy() {
    RemoveEvent(this, EventID::OnGetInfoCarforSpecialSkill,
                &UIBtnSpecialSkill::OnGetInfoCarforSpecialSkillEvent);
    RemoveEvent(this, EventID::OnOutCar, &UIBtnSpecialSkill::OnSkillUsedOrOutCar);
    RemoveEvent(this, EventID::OnPlayerClickNitroNotTank, &UIBtnSpecialSkill::OnSkillUsedOrOutCar);
}

void UIBtnSpecialSkill::setAnimators(bool enabled) {
    if (_animator) _animator->setEnabled(enabled);
    if (_animArrow) _animArrow->setEnabled(enabled);
}

void UIBtnSpecialSkill::onStart() {
    if (!_animator) _animator.reset(gameObject().getComponent<Animator>());
    if (!_animArrow && ArrowCircle) _animArrow.reset(ArrowCircle->getComponent<Animator>());
    setAnimators(false);
    coolingDown = false;
    Canpush = false;
    // The image is more than decoration: readiness is read from its alpha, so the button's own
    // image is taken when none was assigned.
    if (!ImgCooldown) ImgCooldown.reset(gameObject().getComponent<UIImage>());
    if (ArrowCircle) ArrowCircle->setActive(false);
    if (const CarsInfoObjectsAble* r = runVehicleRecord(); r && r->isHaveSpecialSkill)
        waittime = r->timeCownDownSpecialSkill;
    // The level's first-time preview hides the button; its cooldown still counts from the
    // level's opening, so a player who watched the tour finds the skill as charged as one who
    // waited on the ramp.
    double open = engine().time().time - engine().activeScene().openedAt();
    // A level open for 6 seconds counts 5.98 seconds of cooldown at once; one open for less than a
    // second starts normally after the short delay.
    if (open >= kCatchUpAfter)
        catchUpFirstCoolDown(open - kFirstCoolDownDelay);
    else
        invoke("StartCoolDown", kFirstCoolDownDelay);
}

void UIBtnSpecialSkill::catchUpFirstCoolDown(double seconds) {
    StartCoolDown();
    // A zero frame time would never advance the loop, so 1/60 second stands in for it.
    float frame = engine().time().deltaTime > 0 ? engine().time().deltaTime : 1.0f / 60;
    // becomeReady clears coolingDown, which ends the loop early when the cooldown is shorter than
    // the time to catch up.
    for (double t = 0; t < seconds && coolingDown; t += frame) {
        coolDownStep(frame);
        if (ImgCooldown && ImgCooldown->color.a >= kReadyAlpha) becomeReady();
    }
}

void UIBtnSpecialSkill::StartCoolDown() {
    coolingDown = true;
    Canpush = false;
    // The alpha must drop to 0, or the next update would find it still high enough and make the
    // button ready again.
    if (ImgCooldown) ImgCooldown->color = {1, 1, 1, 0};
}

void UIBtnSpecialSkill::OnGetInfoCarforSpecialSkillEvent(const EventParam& v) {
    const CarsInfoObjectsAble* record = v.record<CarsInfoObjectsAble>();
    // A missing record leaves the previous one and its cooldown in place.
    if (!record) {
        log("Null");
        return;
    }
    CarInfo = record;
    if (record->isHaveSpecialSkill) waittime = record->timeCownDownSpecialSkill;
}

void UIBtnSpecialSkill::onUpdate() {
    // The step comes before the ready check and the key, so a press in the very frame the cooldown
    // completes already fires.
    if (coolingDown) coolDownStep(engine().time().deltaTime);
    if (ImgCooldown && ImgCooldown->color.a >= kReadyAlpha) becomeReady();
    // The pause panel covers the button; the key must not fire through it either.
    if (Input::GetButtonDown(kSkillButton) && !RunLink::isPaused()) SpecialSkill();
}

void UIBtnSpecialSkill::coolDownStep(float seconds) {
    Canpush = false;
    if (ArrowCircle) ArrowCircle->setActive(true);
    setAnimators(false);
    // Alpha grows by the growing temp, so it rises faster and faster. With a waittime of 5 at 60
    // frames per second temp gains 1/300 a frame, and alpha passes 100 on frame 245, after about
    // 4.1 seconds, with temp near 0.82.
    temp += seconds / waittime;
    if (ImgCooldown) {
        Color& c = ImgCooldown->color;
        c = {c.r + kColourStep, c.g + kColourStep, c.b + kColourStep, c.a + temp};
    }
    // The percentage is cut off, not rounded: 0.456 shows 45%. Past 1 the label keeps its last
    // text.
    if (temp <= 1 && TxtCoolDown)
        TxtCoolDown->text = std::to_string(static_cast<int>(temp * 100)) + "%";
}

// The alpha stays high after this, so onUpdate calls it again every frame until a new cooldown
// clears the alpha. It must therefore stay harmless to repeat.
void UIBtnSpecialSkill::becomeReady() {
    setAnimators(true);
    if (ArrowCircle) {
        if (auto* ring = ArrowCircle->getComponent<UIImage>()) ring->color = {1, 1, 1, 1};
        ArrowCircle->transform().setLocalScale({kReadyRingScale, kReadyRingScale, 1});
    }
    coolingDown = false;
    temp = 0;
    if (TxtCoolDown) TxtCoolDown->text = tr("Ready");
    Canpush = true;
}

void UIBtnSpecialSkill::SpecialSkill() {
    if (!Canpush) {
        log("dang nap dan");
        return;
    }
    const CarsInfoObjectsAble* record = runVehicleRecord();
    if (ArrowCircle) ArrowCircle->setActive(true);
    if (record && record->isHaveSpecialSkill) {
        RunLink::SpeciallSkill();
        // A tank returns here and keeps its button on screen for the next shot; the other paths
        // end by hiding it.
        if (record->isTank) {
            restartTankCoolDown();
            return;
        }
        Audio::playEffect(kNitroSound);
        RunLink::markRunStarted();
    } else {
        log("xe ko co special Skill");
    }
    RunLink::SetSpecialSkill(false);
}

void UIBtnSpecialSkill::restartTankCoolDown() {
    if (ImgCooldown) ImgCooldown->color = {1, 1, 1, 0};
    coolingDown = true;
    Canpush = false; // a second press in the same frame must not use up a shot
    if (ArrowCircle) {
        ArrowCircle->setActive(true);
        // This undoes the enlargement to 1.25 that becomeReady gave the ring.
        ArrowCircle->transform().setLocalScale({1, 1, 1});
    }
    if (_animArrow) _animArrow->rebind();
    temp = 0;
}

void UIBtnSpecialSkill::OnSkillUsedOrOutCar() {
    if (PanelLink::specialSkillPanelShown()) RunLink::SetSpecialSkill(false);
}

WR_REGISTER_COMPONENT(UIBtnSpecialSkill);

} // namespace wr
