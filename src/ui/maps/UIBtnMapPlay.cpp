/*
 * Starts the map picked in the selection. The selection event stores the map; the first click
 * after that saves it as the choice, shows the loading panel and leaves through the loading scene.
 */
#include "ui/maps/UIBtnMapPlay.h"

#include "core/EventDispatcher.h"
#include "core/RunCommands.h"
#include "economy/LogicManager.h"
#include "platform/runtime/Log.h"
#include "ui/maps/MapRules.h"
#include "ui/maps/UIBGSelect.h"

namespace wr {

void UIBtnMapPlay::onCreate() {
    RegisterListener(this, EventID::OnBtnSelectMapInfo, &UIBtnMapPlay::onSelected);
    registered_ = true;
}

void UIBtnMapPlay::onStart() {
    if (!MyButton) MyButton.reset(gameObject().getComponent<UIButton>());
    if (MyButton) MyButton->onClick.addListener([this] { click(); });
    isLoading = false;
}

void UIBtnMapPlay::onDestroy() {
    if (registered_) RemoveEvent(this, EventID::OnBtnSelectMapInfo, &UIBtnMapPlay::onSelected);
}

void UIBtnMapPlay::onSelected(const EventParam& p) {
    const MapsInfoScriptObjectAble* map = p.record<MapsInfoScriptObjectAble>();
    // An event without a map record leaves the previous selection in place.
    if (!map) return;
    MapInfo = map;
    LogicManager::instance()->CurrrentMap = map;
}

void UIBtnMapPlay::click() {
    maps::play("click");
    if (MapInfo && !isLoading) {
        maps::choose(*MapInfo);
        if (UIBGSelect* host = UIBGSelect::Instance())
            UIBGSelect::SetGoFade(host->LoaddingPn.get(), true);
        // Stays set until onStart() runs, so further clicks still play the sound and reach
        // CanShowAds() but start no second load.
        isLoading = true;
        maps::goThroughLoading(maps::sceneOf(*MapInfo));
    }
    RunLink::CanShowAds();
}

void UIBtnMapPlay::onUpdate() {
    if (isLoading) log("loading...");
}

WR_REGISTER_COMPONENT(UIBtnMapPlay);

} // namespace wr
