/*
 * Drives the lock animation of a map button from two sides. The parent button pushes its own
 * result through setonStart, which sets the animator found on imglock. setUp works the answer out
 * from the parent's map and the gold, and sets the animator on this object.
 */
#include "ui/maps/UISelectMapCheckBuyMap.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "platform/runtime/Engine.h"
#include "ui/maps/UIBtnSelectMap.h"

namespace wr {

void UISelectMapCheckBuyMap::onCreate() {
    if (imglock) anim.reset(imglock->getComponent<Animator>());
    // Climbs from the direct parent and stops at the nearest UIBtnSelectMap.
    for (GameObject* o = gameObject().parent(); o && !UIParrentSelect; o = o->parent())
        UIParrentSelect.reset(o->getComponent<UIBtnSelectMap>());
    RegisterListener(this, EventID::OnChangeGold, &UISelectMapCheckBuyMap::setUp);
}

void UISelectMapCheckBuyMap::onDestroy() {
    RemoveEvent(this, EventID::OnChangeGold, &UISelectMapCheckBuyMap::setUp);
}

void UISelectMapCheckBuyMap::onEnable() {
    setUp();
}

void UISelectMapCheckBuyMap::onStart() {
    setUp();
}

void UISelectMapCheckBuyMap::setonStart(bool canopenlock) {
    islockcanopen = canopenlock;
    if (anim) anim->setBool(kCanOpen, canopenlock);
}

void UISelectMapCheckBuyMap::setUp() {
    if (engine().activeScene().name() != "SelectMap") return;
    Animator* own = gameObject().getComponent<Animator>();
    if (!own) return;
    own->rebind();
    const MapsInfoScriptObjectAble* map = UIParrentSelect ? UIParrentSelect->MapInfo : nullptr;
    Economy* gold = Economy::instance();
    // Without a parent button, a bound map or an Economy, the lock counts as not openable.
    own->setBool(kCanOpen, map && gold && gold->money() >= map->Prices);
}

WR_REGISTER_COMPONENT(UISelectMapCheckBuyMap);

} // namespace wr
