/*
 * Moves the start scene between its panels by command name. setButtonShop first clears both shop
 * pages and their tab pictures, then fades the wanted panel in or out; closing the not-enough-gold
 * panel skips that clearing. The same panel opens by itself when a purchase event reports too
 * little gold. Instance finds the component even before its onCreate has run.
 */
#include "ui/start/UIHUDStartScene.h"

#include "core/EventDispatcher.h"
#include "effects/FadeShorthand.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Engine.h"
#include "ui/shop/UIShopPn.h"

namespace wr {
namespace {

void show(Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

UIHUDStartScene* UIHUDStartScene::Instance() {
    // The search result is kept, so later calls skip it. With no engine or no such component the
    // result is null, and callers must test for it.
    if (!instance_)
        if (Engine* e = Engine::currentIfAny())
            instance_.reset(e->findObjectOfType<UIHUDStartScene>(true));
    return instance_.get();
}

void UIHUDStartScene::onCreate() {
    // An instance already stored, perhaps by the search in Instance, is not replaced by a later
    // one.
    if (!instance_) instance_.reset(this);
    // Not enough gold for a purchase in the shop opens the panel offering a gold video.
    RegisterListener(this, EventID::OnChangeAnimationWhenNotEnought,
                     &UIHUDStartScene::onNotEnoughGold);
}

void UIHUDStartScene::onDestroy() {
    RemoveEvent(this, EventID::OnChangeAnimationWhenNotEnought, &UIHUDStartScene::onNotEnoughGold);
    // Only the stored instance clears the pointer, so destroying a second one leaves the first
    // reachable.
    if (instance_.get() == this) instance_.reset();
}

void UIHUDStartScene::onStart() {
    Audio::resumeAll();
    show(Outfitpn, false);
    // Start switches the page on directly, without the fade that the commands use.
    show(VehiclePn, true);
    show(vehicleon, true);
    show(vehicleoff, false);
}

void UIHUDStartScene::fade(bool in, Ref<GameObject>& panel) {
    if (panel) fadeShorthand(in, panel.get(), gameObject());
}

// Leaves both tabs showing their off picture, so a command that opens a page must turn its own tab
// on afterwards.
void UIHUDStartScene::allPagesOff() {
    show(VehiclePn, false);
    show(Outfitpn, false);
    show(vehicleon, false);
    show(vehicleoff, true);
    show(outfiton, false);
    show(outfitoff, true);
}

void UIHUDStartScene::setButtonShop(const std::string& name) {
    Audio::playEffect("click");
    if (name == "Shop") {
        allPagesOff();
        fade(true, ShopPn);
        allPagesOff();
        fade(true, VehiclePn);
        show(vehicleon, true);
        show(vehicleoff, false);
        // The shop's own tabs follow (their background colour too).
        if (UIShopPn* tabs = UIShopPn::Instance.get()) tabs->BtnVehicle_Click();
    } else if (name == "back") {
        // Closing the shop leaves no page active and no tab lit; the "Shop" command restores the
        // vehicle page when it opens again.
        allPagesOff();
        fade(false, ShopPn);
    } else if (name == "vehicle") {
        allPagesOff();
        show(vehicleon, true);
        show(vehicleoff, false);
        fade(true, VehiclePn);
    } else if (name == "outfit") {
        allPagesOff();
        show(outfiton, true);
        show(outfitoff, false);
        fade(true, Outfitpn);
    } else if (name == "Achievement") {
        allPagesOff();
        fade(true, Achievement);
    } else if (name == "back_achievement") {
        allPagesOff();
        fade(false, Achievement);
    } else if (name == "back-iap-Enough") {
        // The pages are left alone here, so the shop underneath looks the same once the panel has
        // gone.
        fade(false, EnoughPn);
    }
}

void UIHUDStartScene::SetEnoughPn(bool v) {
    fade(v, EnoughPn);
}

void UIHUDStartScene::setDaily(bool v) {
    fade(v, Daily);
}

void UIHUDStartScene::onNotEnoughGold() {
    // The active test keeps repeated refused purchases from starting the fade again on a panel
    // that is already open.
    if (EnoughPn && !EnoughPn->activeSelf()) SetEnoughPn(true);
}

WR_REGISTER_COMPONENT(UIHUDStartScene);

} // namespace wr
