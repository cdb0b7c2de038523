/*
 * Offers a trial run of the selected map in return for a rewarded video. A selection event stores
 * the map and attaches the click, the click only asks for the video, and the OnFreeTrial event
 * carries the outcome and starts the run. The run uses MyMap as it stands when that event arrives.
 */
#include "ui/maps/btnFreeTrial.h"

#include "core/EventDispatcher.h"
#include "economy/LogicManager.h"
#include "platform/runtime/Log.h"
#include "services/AdsManager.h"
#include "services/FBManager.h"
#include "ui/maps/MapRules.h"
#include "ui/maps/UIBGSelect.h"

namespace wr {

void btnFreeTrial::onCreate() {
    RegisterListener(this, EventID::OnBtnSelectMapInfo, &btnFreeTrial::onSelected);
    RegisterListener(this, EventID::OnFreeTrial, &btnFreeTrial::onFreeTrial);
}

void btnFreeTrial::onDestroy() {
    RemoveEvent(this, EventID::OnBtnSelectMapInfo, &btnFreeTrial::onSelected);
    RemoveEvent(this, EventID::OnFreeTrial, &btnFreeTrial::onFreeTrial);
}

void btnFreeTrial::onSelected(const EventParam& p) {
    const MapsInfoScriptObjectAble* map = p.record<MapsInfoScriptObjectAble>();
    if (!map) {
        log("not get map info");
        return;
    }
    MyMap = map;
    if (!MyButton) MyButton.reset(gameObject().getComponent<UIButton>());
    // Selections repeat, so without the flag one click would ask for several videos.
    if (MyButton && !clickAttached_) {
        clickAttached_ = true;
        MyButton->onClick.addListener([this] { click(); });
    }
}

void btnFreeTrial::click() {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads)
        logWarning("btnFreeTrial: no advert service in this scene");
    else if (!ads->ShowReward(RewardType::ForFreeTrial))
        logWarning("btnFreeTrial: no trial video is ready");
    // Reached on each click, whether or not a video could be shown.
    FBManager::Instance()->FollowWatchVideo("Video.Reward_Freetrial");
    maps::play("click");
}

void btnFreeTrial::onFreeTrial(const EventParam& p) {
    bool value = p.get<bool>().value_or(false);
    // Written for a false outcome too, and an event without a bool counts as false.
    LogicManager::instance()->setIsFreeTrial(value);
    if (!value || !MyMap) return;
    LogicManager::instance()->CurrrentMap = MyMap;
    if (UIBGSelect* host = UIBGSelect::Instance())
        UIBGSelect::SetGoFade(host->LoaddingPn.get(), true);
    gameObject().setActive(false);
    maps::goThroughLoading(maps::sceneOf(*MyMap));
}

WR_REGISTER_COMPONENT(btnFreeTrial);

} // namespace wr
