#include "ui/GUIManager.h"

#include "effects/FadeShorthand.h"
#include "platform/audio/Audio.h"

namespace wr {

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
        .field("BtnSkip", &GUIManager::BtnSkip)
        .field("x2popup", &GUIManager::x2popup)
        .field("Btnx2GoldInRaceFinish", &GUIManager::Btnx2GoldInRaceFinish)
        .field("RateUs", &GUIManager::RateUs)
        .field("CountimeEndGamePn", &GUIManager::CountimeEndGamePn);
}

void GUIManager::FadeAlpha(bool inOrOut, GameObject* target) {
    // A missing panel is not replaced by this object when hiding: that would hide the whole
    // interface the controller sits on.
    if (!target && !inOrOut) return;
    fadeShorthand(inOrOut, target, gameObject());
}

void GUIManager::SetOffAllPn() {
    for (auto* p : {&FreeTrialPn, &PauseSplash, &FixWallSplash, &OptionSlash, &botomButton,
                    &ShopPn, &SpeedLine, &SpecialSkillLeftSplash, &BtnSkip})
        if (*p) (*p)->setActive(false);
}

void GUIManager::ShowRaceStats(const RaceStats&) {
    Audio::stopAll();
    SetOffAllPn();
    if (btnHomeSplash) btnHomeSplash->setActive(true);
    FadeAlpha(true, RaceFinish.get());
}

WR_REGISTER_COMPONENT(GUIManager);

} // namespace wr
