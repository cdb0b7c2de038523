/*
 * Lays out the level's panels and switches them along two paths: SetPanelAtOnce acts immediately,
 * while FadeAlpha goes through the screen fader. onCreate makes this object the stored Instance,
 * subscribes to the trophy event and then runs layOut, which picks the opening panels by whether
 * the scene's preview still has to be seen. At the end of a run ShowRaceStats clears the screen,
 * fades RaceFinish in and passes the record to the RaceFinishSplash found on it. A panel reference
 * may be unset, because the immediate path skips null panels.
 */
#include "ui/GUIManager.h"

#include "camera/CameraCenimaticController.h"
#include "core/EventDispatcher.h"
#include "core/RunState.h"
#include "economy/StorageLocal.h"
#include "effects/FadeShorthand.h"
#include "effects/UIFader.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Log.h"
#include "ui/RaceFinishSplash.h"

namespace wr {
namespace {

void setAtOnce(Ref<GameObject>& panel, bool active) {
    GUIManager::SetPanelAtOnce(panel.get(), active);
}

} // namespace

// The scene is searched only while nothing is stored, and a search that finds nothing is repeated
// on the next call. With no engine and nothing stored the result is null, so callers have to test
// it.
GUIManager* GUIManagerInstance::get() const {
    if (!stored_)
        if (Engine* e = Engine::currentIfAny()) stored_.reset(e->findObjectOfType<GUIManager>());
    return stored_.get();
}

void GUIManagerInstance::reset(GUIManager* g) {
    stored_.reset(g);
}

// Every panel reference is registered here; isCuping is left out, being state that changes at run
// time.
void GUIManager::reflect(TypeBuilder<GUIManager>& t) {
    t.field("botomButton", &GUIManager::botomButton)
        .field("PauseSplash", &GUIManager::PauseSplash)
        .field("FixWallSplash", &GUIManager::FixWallSplash)
        .field("btnHomeSplash", &GUIManager::btnHomeSplash)
        .field("OptionSlash", &GUIManager::OptionSlash)
        .field("RaceFinish", &GUIManager::RaceFinish)
        .field("ShopPn", &GUIManager::ShopPn)
        .field("SpeedLine", &GUIManager::SpeedLine)
        .field("SpecialSkillLeftSplash", &GUIManager::SpecialSkillLeftSplash)
        .field("FreeTrialPn", &GUIManager::FreeTrialPn)
        .field("CupAchievement", &GUIManager::CupAchievement)
        .field("BGNotEnough", &GUIManager::BGNotEnough)
        .field("BtnSkip", &GUIManager::BtnSkip)
        .field("x2popup", &GUIManager::x2popup)
        .field("Btnx2GoldInRaceFinish", &GUIManager::Btnx2GoldInRaceFinish)
        .field("RateUs", &GUIManager::RateUs)
        .field("CountimeEndGamePn", &GUIManager::CountimeEndGamePn);
    t.op("setHomeSplash", &GUIManager::setHomeSplash)
        .op("setBtnX2GoldFinish", &GUIManager::setBtnX2GoldFinish)
        .op("setx2popup", &GUIManager::setx2popup)
        .op("SetOffAllPn", &GUIManager::SetOffAllPn)
        .op("SetPause", &GUIManager::SetPause)
        .op("setBtnSkip", &GUIManager::setBtnSkip)
        .op("GameEnd", &GUIManager::GameEnd)
        .op("setFreetrial", &GUIManager::setFreetrial)
        .op("setisCuping", &GUIManager::setisCuping)
        .op("isEnableCup", &GUIManager::isEnableCup);
}

// Hiding without a target stops here, since fadeShorthand also receives this object, the root of
// the whole interface.
void GUIManager::FadeAlpha(bool inOrOut, GameObject* target) {
    if (!target && !inOrOut) return;
    fadeShorthand(inOrOut, target, gameObject());
}

void GUIManager::SetPanelAtOnce(GameObject* panel, bool active) {
    if (!panel) return;
    UIFader* fader = UIFader::InstanceIfExist();
    if (fader && fader->isFading(*panel)) {
        // A zero-length fade replaces the running one and ends where asked.
        FadeSettings s;
        // Both alphas are 1 even when hiding: the panel ends opaque and only activateRoot decides
        // whether it is on, so a later activation does not bring back a half-faded panel.
        s.fadeGroupRoot.reset(panel);
        s.startAlpha = s.endAlpha = 1;
        s.fadeTime = 0;
        s.activateRoot = active;
        fader->Fade(s);
        return;
    }
    // Only showing resets the opacity; hiding leaves the graphics as they are. It happens before
    // activation, so the panel is already opaque when it turns on.
    if (active)
        for (UIGraphic* g : panel->getComponentsInChildren<UIGraphic>(true))
            g->setOpacity(1);
    panel->setActive(active);
}

// ---------------------------------------------------------------- layout

void GUIManager::onCreate() {
    // One level interface per scene: a newer one (the shared interface template) replaces an
    // older one, whose panels and counters would otherwise run twice.
    if (GUIManager* older = Instance.get(); older && older != this) {
        logWarning("GUIManager: the scene has a second level interface; \"" +
                   older->gameObject().name() + "\" is removed and \"" + gameObject().name() +
                   "\" is used");
        engine().destroy(older->gameObject());
    }
    // The lookup above may have found and stored this very object, which is why it compares with
    // `this` before removing anything.
    Instance.reset(this);
    // The trophy.
    RegisterListener(this, EventID::OnActiveEffectAchievement, &GUIManager::OnEnableCup);
    layOut();
}

void GUIManager::onDestroy() {
    RemoveEvent(this, EventID::OnActiveEffectAchievement, &GUIManager::OnEnableCup);
    // When a newer controller has taken over, Instance already points to it, and that entry must
    // survive the end of this one.
    if (Instance.get() == this) Instance.reset();
}

// Works in two passes: outside the menu it first sets a base state, then the preview check, which
// runs in the menu too, overrides part of it. The order matters, because the second pass has the
// last word on the panels both touch.
void GUIManager::layOut() {
    // The run's panels, outside the menu.
    if (!RunLink::isInMenu()) {
        setAtOnce(PauseSplash, false);
        setAtOnce(FixWallSplash, false);
        setAtOnce(btnHomeSplash, true);
        setAtOnce(OptionSlash, true);
        setAtOnce(botomButton, true);
        for (auto* p : {&ShopPn, &RaceFinish, &SpecialSkillLeftSplash, &FreeTrialPn, &BtnSkip})
            setAtOnce(*p, false);
    }
    // A preview still to be seen keeps the screen clear; it brings the panels back.
    if (previewAlreadySeen())
        showRunPanels();
    else
        SetOffAllPn();
}

// SpeedLine and SpecialSkillLeftSplash are not touched here, so they keep the state they had.
void GUIManager::showRunPanels() {
    for (auto* p : {&FreeTrialPn, &PauseSplash, &FixWallSplash})
        setAtOnce(*p, false);
    for (auto* p : {&btnHomeSplash, &OptionSlash, &botomButton})
        setAtOnce(*p, true);
    for (auto* p : {&ShopPn, &RaceFinish, &BtnSkip})
        setAtOnce(*p, false);
}

bool GUIManager::previewAlreadySeen() const {
    // The record of a seen preview is looked up by the scene's build index, so each scene has its
    // own answer.
    int index = engine().activeScene().buildIndex();
    if (StorageLocal::instance()->GetCameraCinematicMap(index)) return true;
    // A level without a preview has nobody to bring the panels back: count it as seen.
    return engine().findObjectOfType<CameraCenimaticController>() == nullptr;
}

// btnHomeSplash and RaceFinish are not in this list and keep their state; ShowRaceStats therefore
// switches the home button on itself.
void GUIManager::SetOffAllPn() {
    for (auto* p : {&FreeTrialPn, &PauseSplash, &FixWallSplash, &OptionSlash, &botomButton, &ShopPn,
                    &SpeedLine, &SpecialSkillLeftSplash, &BtnSkip})
        setAtOnce(*p, false);
}

// ---------------------------------------------------------------- end of run and trophy

void GUIManager::ShowRaceStats(const RaceStats& currentRaceStats) {
    // 1.-3. quiet, a clear screen, the home button
    Audio::stopAll();
    SetOffAllPn();
    setAtOnce(btnHomeSplash, true);
    // The screen fades in.
    FadeAlpha(true, RaceFinish.get());
    // It presents the run.
    if (!RaceFinish) {
        logError("GUIManager: the level has no end-of-run screen (RaceFinish)");
        return;
    }
    // The splash is looked up below RaceFinish rather than held in a reference, so it may sit on
    // the panel or on one of its children.
    if (auto* splash = RaceFinish->getComponentInChildren<RaceFinishSplash>(true))
        splash->ShowRaceStats(currentRaceStats);
    else
        logError("GUIManager: RaceFinish has no RaceFinishSplash");
}

// isCuping is only read here; setisCuping raises and clears it. An event that arrives while it is
// set is dropped, not queued for later.
void GUIManager::OnEnableCup(const EventParam&) {
    // One trophy at a time.
    if (isCuping || !CupAchievement) return;
    // From its first pose.
    if (auto* anim = CupAchievement->getComponent<Animator>()) anim->rebind();
    setAtOnce(CupAchievement, true);
}

WR_REGISTER_COMPONENT(GUIManager);

} // namespace wr
