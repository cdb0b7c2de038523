/*
 * Lights a badge while at least one map is neither free nor bought and costs no more than the
 * current gold. The test runs at start and again on each gold change.
 */
#include "ui/maps/UINoteCheckBuymap.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "economy/LoadFromResources.h"

namespace wr {

void UINoteCheckBuymap::load() {
    if (LoadFromResources* catalogue = LoadFromResources::instance())
        Allmaps = catalogue->GetAllMaps();
}

void UINoteCheckBuymap::onCreate() {
    RegisterListener(this, EventID::OnChangeGold, &UINoteCheckBuymap::check);
}

void UINoteCheckBuymap::onStart() {
    load();
    check();
}

void UINoteCheckBuymap::onDestroy() {
    RemoveEvent(this, EventID::OnChangeGold, &UINoteCheckBuymap::check);
}

void UINoteCheckBuymap::check() {
    // The catalogue may have been absent at onStart, so an empty list is fetched again here.
    if (Allmaps.empty()) load();
    Economy* gold = Economy::instance();
    bool affordable = false;
    for (const MapsInfoScriptObjectAble* m : Allmaps)
        if (m && !m->IsFree && !m->IsBuyed() && gold && m->Prices <= gold->money())
            affordable = true;
    if (note) note->setActive(affordable);
}

WR_REGISTER_COMPONENT(UINoteCheckBuymap);

} // namespace wr
