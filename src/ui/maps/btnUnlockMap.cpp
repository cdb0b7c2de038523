/*
 * Turns a click on a locked map into either the purchase confirmation or the not-enough panel. The
 * gold is only compared here, not spent; the confirmation panel is handed the map instead.
 */
#include "ui/maps/btnUnlockMap.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "economy/LogicManager.h"
#include "ui/maps/MapRules.h"
#include "ui/maps/UIBGBuyMap.h"
#include "ui/maps/UIBGSelect.h"

namespace wr {

void btnUnlockMap::onCreate() {
    // Registered while still inactive, so a selection made before it shows is not missed.
    RegisterListener(this, EventID::OnBtnSelectMapInfo, &btnUnlockMap::onSelected);
    registered_ = true;
}

void btnUnlockMap::onStart() {
    if (!MyButton) MyButton.reset(gameObject().getComponent<UIButton>());
    if (MyButton) MyButton->onClick.addListener([this] { click(); });
}

void btnUnlockMap::onDestroy() {
    if (registered_) RemoveEvent(this, EventID::OnBtnSelectMapInfo, &btnUnlockMap::onSelected);
}

void btnUnlockMap::onSelected(const EventParam& p) {
    if (const MapsInfoScriptObjectAble* map = p.record<MapsInfoScriptObjectAble>()) MyMap = map;
}

void btnUnlockMap::click() {
    maps::play("click");
    if (!MyMap || maps::isOpen(*MyMap)) return;
    Economy* gold = Economy::instance();
    UIBGSelect* host = UIBGSelect::Instance();
    // A missing Economy counts as too little gold. A balance equal to the price is enough: 500
    // against a price of 500 goes on to the confirmation.
    if (!gold || gold->money() < MyMap->Prices) {
        maps::play("no_money");
        LogicManager::instance()->CurrentSelectMapTemp = MyMap;
        // UINote keeps the map sent here and recounts its videos whenever the gold changes.
        PostEvent(this, EventID::OnNoteMoneyWatchVideo, EventParam(MyMap));
        PostEvent(this, EventID::OnChangeAnimationWhenNotEnought);
        if (host) host->SetBGNotEnough(true);
        return;
    }
    if (host) host->SetBgBuyMap(true);
    if (UIBGBuyMap* confirm = UIBGBuyMap::Instance()) confirm->MapInfo = MyMap;
}

WR_REGISTER_COMPONENT(btnUnlockMap);

} // namespace wr
