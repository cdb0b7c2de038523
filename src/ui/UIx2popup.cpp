#include "ui/UIx2popup.h"

#include "economy/Economy.h"
#include "services/AdsManager.h"
#include "services/FBManager.h"
#include "services/TimeControlAds.h"
#include "ui/GUIManager.h"

namespace wr {

void UIx2popup::setonStart(int32_t Gold, int32_t x2Gold) {
    if (txtGold) txtGold->text = Economy::IntToCurrencyString(Gold, ",");
    if (txt2Gold) txt2Gold->text = Economy::IntToCurrencyString(x2Gold, ",");
    gold = Gold;
    totalGold = x2Gold;
    answered_ = false;
}

void UIx2popup::back_click() {
    if (answered_) return;
    answered_ = true;
    if (Economy* economy = Economy::instance()) economy->AddMoney(gold);
    close();
}

void UIx2popup::x2_click() {
    if (answered_) return;
    answered_ = true;
    if (AdsManager* ads = AdsManager::Instance.get())
        ads->ShowReward(RewardType::Forx2Coin, totalGold);
    if (TimeControlAds* pacing = TimeControlAds::instance.get()) pacing->BlockedByFull = true;
    FBManager::Instance()->FollowWatchVideo("Video.Reward_GamePlay");
    close();
}

void UIx2popup::close() {
    GUIManager* gui = GUIManager::Instance.get();
    if (gui && gui->x2popup)
        gui->setx2popup(false);
    else if (gui)
        gui->FadeAlpha(false, &gameObject());
    else
        GUIManager::SetPanelAtOnce(&gameObject(), false);
}

WR_REGISTER_COMPONENT(UIx2popup);

} // namespace wr
