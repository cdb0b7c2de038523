/*
 * Confirms and carries out a map purchase. MapInfo supplies both the question's text and the
 * price; OK pays, marks the map bought, announces it through events and closes the panel through
 * UIBGSelect.
 */
#include "ui/maps/UIBGBuyMap.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "platform/runtime/Engine.h"
#include "platform/text/Tr.h"
#include "services/FBManager.h"
#include "ui/maps/MapRules.h"
#include "ui/maps/UIBGSelect.h"

namespace wr {

UIBGBuyMap* UIBGBuyMap::Instance() {
    if (!instance_)
        if (Engine* e = Engine::currentIfAny())
            instance_.reset(e->findObjectOfType<UIBGBuyMap>(true));
    return instance_.get();
}

void UIBGBuyMap::onCreate() {
    if (!instance_) instance_.reset(this);
}

void UIBGBuyMap::onDestroy() {
    // A second instance going away must not clear the stored one.
    if (instance_.get() == this) instance_.reset();
}

void UIBGBuyMap::onUpdate() {
    if (Question && MapInfo)
        Question->text =
            tr("Unlock {1} for {2} gold?",
               {tr(MapInfo->MapName), Economy::IntToCurrencyString(MapInfo->Prices, ",")});
}

void UIBGBuyMap::BtnOk_Click() {
    maps::play("purchase");
    Economy* gold = Economy::instance();
    // A balance equal to the price is enough: 500 gold passes for a 500-gold map, while 499
    // returns with the panel still open.
    if (!MapInfo || !gold || gold->money() < MapInfo->Prices) return;
    // The reference keeps naming the bought map even if an event listener changes MapInfo.
    const MapsInfoScriptObjectAble& map = *MapInfo;
    if (!gold->Purchase(map.Prices, [&map] { map.setIsBuyed(true); })) return;
    PostEvent(this, EventID::OnChangeGold);
    PostEvent(this, EventID::OnBtnUnlockClick, EventParam(&map));
    if (UIBGSelect* host = UIBGSelect::Instance()) host->SetBgBuyMap(false);
    FBManager::Instance()->LogLevelUnLockEvent(map.IDMAP);
}

void UIBGBuyMap::BtnX_Click() {
    if (UIBGSelect* host = UIBGSelect::Instance()) host->SetBgBuyMap(false);
}

WR_REGISTER_COMPONENT(UIBGBuyMap);

} // namespace wr
