/*
 * Builds one button per catalogue map at start, then clears outlines as the selection moves. A
 * clicked button lights its own outline and posts OnOutlineSelectMap, and the controller answers
 * by switching off the buttons of other maps. ListPref holds the buttons for that purpose.
 */
#include "ui/maps/UISelectMapController.h"

#include "core/EventDispatcher.h"
#include "economy/LoadFromResources.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "ui/maps/UIBtnSelectMap.h"

#include <algorithm>

namespace wr {

std::vector<const MapsInfoScriptObjectAble*> UISelectMapController::mapsInIdOrder() {
    std::vector<const MapsInfoScriptObjectAble*> maps;
    if (LoadFromResources* catalogue = LoadFromResources::instance())
        for (const MapsInfoScriptObjectAble* m : catalogue->GetAllMaps())
            if (m) maps.push_back(m);
    // The comparison reads ID through the pointers, so nulls had to be dropped above. Maps with
    // equal IDs keep their catalogue order.
    std::stable_sort(maps.begin(), maps.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
    return maps;
}

void UISelectMapController::onCreate() {
    RegisterListener(this, EventID::OnOutlineSelectMap, &UISelectMapController::onOutline);
}

void UISelectMapController::onDestroy() {
    RemoveEvent(this, EventID::OnOutlineSelectMap, &UISelectMapController::onOutline);
}

void UISelectMapController::onStart() {
    Maps = mapsInIdOrder();
    if (PrefSelect.empty()) {
        logError("UISelectMapController: PrefSelect (the map button template) is not set");
        return;
    }
    for (const MapsInfoScriptObjectAble* map : Maps) {
        GameObject* button = engine().instantiate(PrefSelect, &gameObject());
        auto* select = button ? button->getComponent<UIBtnSelectMap>() : nullptr;
        // The same template serves all maps, so one failure ends the loop instead of repeating the
        // error for each map.
        if (!select) {
            logError("UISelectMapController: the map button template has no UIBtnSelectMap");
            return;
        }
        // Named by map number, so scripts and tests reach a map's button by path ("Map1").
        button->setName("Map" + std::to_string(map->ID));
        Vec3 p = button->transform().localPosition();
        // Keeps the template's x and y but puts the button at depth 0.
        button->transform().setLocalPosition({p.x, p.y, 0});
        button->transform().setLocalScale({1, 1, 1});
        ListPref.emplace_back(select);
        select->SetonStart(map);
    }
}

void UISelectMapController::onOutline(const EventParam& p) {
    const MapsInfoScriptObjectAble* map = p.record<MapsInfoScriptObjectAble>();
    if (!map) return;
    // Compares IDMAP, not pointers, so the button just clicked keeps the outline it has already
    // lit.
    for (auto& b : ListPref)
        if (b && b->MapInfo && b->MapInfo->IDMAP != map->IDMAP) b->setOutline(false);
}

WR_REGISTER_COMPONENT(UISelectMapController);

} // namespace wr
