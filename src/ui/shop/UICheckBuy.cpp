/*
 * Keeps a badge image enabled while the gold balance covers an unowned item of a watched kind.
 * reload caches the catalogue lists and the image at start and on OnChangeGold, and onUpdate
 * repeats the affordability test each frame.
 */
#include "ui/shop/UICheckBuy.h"

#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "economy/LoadFromResources.h"

namespace wr {

void UICheckBuy::onCreate() {
    RegisterListener(this, EventID::OnChangeGold, &UICheckBuy::reload);
}

void UICheckBuy::onDestroy() {
    RemoveEvent(this, EventID::OnChangeGold, &UICheckBuy::reload);
}

void UICheckBuy::onStart() {
    reload();
}

void UICheckBuy::reload() {
    // Without a catalogue the earlier lists stay in use, but the image is still looked up again.
    if (LoadFromResources* catalogue = LoadFromResources::instance()) {
        cars = catalogue->GetAllCars();
        skins = catalogue->GetAllSkins();
    }
    img.reset(gameObject().getComponentInChildren<UIImage>(true));
}

bool UICheckBuy::somethingAffordable() const {
    Economy* gold = Economy::instance();
    if (!gold) return false;
    int32_t balance = gold->money();
    // The price test is inclusive: a balance of 500 lights the badge for an unowned car priced
    // 500. Free cars and those flagged isChooseTemplate do not count.
    if (checkcar)
        for (const CarsInfoObjectsAble* c : cars)
            if (c && !c->isChooseTemplate && !c->isFree && !c->isBuyed() &&
                c->_CarInfo.Prices <= balance)
                return true;
    if (checkskin)
        for (const PlayerSkinsObjectsAble* s : skins)
            if (s && !s->isFree && !s->Isbuyed() && s->price <= balance) return true;
    return false;
}

void UICheckBuy::onUpdate() {
    if (img) img->setEnabled(somethingAffordable());
}

WR_REGISTER_COMPONENT(UICheckBuy);

} // namespace wr
