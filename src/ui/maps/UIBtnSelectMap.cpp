/*
 * Fills one map button from its map record and keeps its lock in step with ownership and gold.
 * SetonStart binds the record, and until then onUpdate does nothing. A click posts two events: the
 * first hands the map to the listeners that act on a selection, the second lets the grid clear the
 * other outlines.
 */
#include "ui/maps/UIBtnSelectMap.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "ui/RecordSprite.h"
#include "ui/maps/MapRules.h"
#include "ui/maps/UISelectMapCheckBuyMap.h"

namespace wr {

void UIBtnSelectMap::onCreate() {
    uiselectCheckMap.reset(gameObject().getComponentInChildren<UISelectMapCheckBuyMap>(true));
}

void UIBtnSelectMap::onStart() {
    if (BGLock) BGLock->setActive(false);
    setOutline(false);
}

void UIBtnSelectMap::SetonStart(const MapsInfoScriptObjectAble* map) {
    MapInfo = map;
    if (!map) return;
    if (UIMapName) UIMapName->text = map->MapName;
    // The number shown is one above the ID, so ID 0 reads "1".
    if (UINumberName) UINumberName->text = std::to_string(map->ID + 1);
    if (BGMap && !map->MapImage.empty()) BGMap->sprite = uiSprite(map->MapImage);
    if (ImgLock && !map->LockImage.empty()) ImgLock->sprite = uiSprite(map->LockImage);
    // Without the flag a second SetonStart would attach the click again and post each selection
    // twice.
    if (MyButton && !clickAttached_) {
        clickAttached_ = true;
        MyButton->onClick.addListener([this] { click(); });
    }
}

void UIBtnSelectMap::click() {
    maps::play("click");
    setOutline(true);
    if (!MapInfo) return;
    PostEvent(this, EventID::OnBtnSelectMapInfo, EventParam(MapInfo));
    PostEvent(this, EventID::OnOutlineSelectMap, EventParam(MapInfo));
}

void UIBtnSelectMap::setOutline(bool on) {
    if (Outline) Outline->setEnabled(on);
}

void UIBtnSelectMap::onUpdate() {
    if (!MapInfo) return;
    if (MapInfo->IsFree) {
        if (!MapInfo->IsBuyed()) MapInfo->setIsBuyed(true);
        return;
    }
    bool bought = MapInfo->IsBuyed();
    // The lock should be active exactly when the map is not bought, so equal values mean it is out
    // of date.
    if (BGLock && BGLock->activeSelf() == bought) BGLock->setActive(!bought);
    if (!bought && uiselectCheckMap) {
        Economy* gold = Economy::instance();
        uiselectCheckMap->setonStart(gold && gold->money() >= MapInfo->Prices);
    }
}

WR_REGISTER_COMPONENT(UIBtnSelectMap);

} // namespace wr
