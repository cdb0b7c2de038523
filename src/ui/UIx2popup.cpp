#include "ui/UIx2popup.h"

#include "economy/Economy.h"
#include "services/AdsManager.h"
#include "services/FBManager.h"
#include "services/TimeControlAds.h"
#include "ui/GUIManager.h"

#include <memory>

namespace wr {

void UIx2popup::setonStart(int32_t Gold, int32_t x2Gold) {
    if (txtGold) txtGold->text = Economy::IntToCurrencyString(Gold, ",");
    if (txt2Gold) txt2Gold->text = Economy::IntToCurrencyString(x2Gold, ",");
    gold = Gold;
    totalGold = x2Gold;
    answered_ = false;
    if (!quitHookAdded_) {
        // Quitting tears the scene down after the settings are closed: pay before that.
        quitHookAdded_ = true;
        engine().quitHandlers().push_back([popup = Ref<UIx2popup>(this)] {
            if (popup) popup->payIfUnanswered();
        });
    }
}

void UIx2popup::payIfUnanswered() {
    if (answered_) return;
    answered_ = true;
    if (Economy* economy = Economy::instance()) economy->AddMoney(gold);
}

void UIx2popup::onDestroy() {
    payIfUnanswered();
}

void UIx2popup::back_click() {
    if (answered_) return;
    payIfUnanswered();
    close();
}

void UIx2popup::x2_click() {
    if (answered_) return;
    answered_ = true;
    payUnlessDoubled(gold);
    if (TimeControlAds* pacing = TimeControlAds::instance.get()) pacing->BlockedByFull = true;
    FBManager::Instance()->FollowWatchVideo("Video.Reward_GamePlay");
    close();
}

void UIx2popup::payUnlessDoubled(int32_t single) {
    // The run's gold has not been paid yet: a video that does not pay the double (none ready,
    // skipped, failed) pays the single amount instead, so accepting the offer never loses it.
    AdsManager* ads = AdsManager::Instance.get();
    auto paySingle = [single] {
        if (Economy* economy = Economy::instance()) economy->AddMoney(single);
    };
    if (!ads) {
        paySingle();
        return;
    }
    auto token = std::make_shared<int>(0);
    Ref<AdsManager> manager(ads);
    *token = ads->OnVideoEnded.addListener([manager, token, paySingle](RewardType type, bool paid) {
        if (type != RewardType::Forx2Coin) return;
        if (!paid) paySingle();
        if (manager) manager->OnVideoEnded.removeListener(*token);
    });
    if (!ads->ShowReward(RewardType::Forx2Coin, totalGold)) {
        ads->OnVideoEnded.removeListener(*token);
        paySingle();
    }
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
