/*
 * Switches the shop between its vehicle and outfit pages. Each click sets the background colour
 * and the four tab pictures, then hides the other page before showing its own; start hides both
 * pages and opens the vehicle one. Unset objects are skipped.
 */
#include "ui/shop/UIShopPn.h"

namespace wr {
namespace {

void show(Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void UIShopPn::onStart() {
    // Instance is set here and not at creation, so code running before this start finds it null.
    Instance.reset(this);
    show(BGCarsPn, false);
    show(BGAvatarPn, false);
    BtnVehicle_Click();
}

void UIShopPn::onDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void UIShopPn::tabs(bool vehicleOn) {
    show(ImgVehicleOn, vehicleOn);
    show(ImgVehicleOff, !vehicleOn);
    show(ImgOutfitOn, !vehicleOn);
    show(ImgOutfitOff, vehicleOn);
}

void UIShopPn::BtnVehicle_Click() {
    if (BGImage) BGImage->color = VehicleColor;
    tabs(true);
    show(BGAvatarPn, false);
    show(BGCarsPn, true);
}

void UIShopPn::BtnAvatark_Click() {
    tabs(false);
    if (BGImage) BGImage->color = AvatarColor;
    show(BGCarsPn, false);
    show(BGAvatarPn, true);
}

bool UIShopPn::outfitOpen() const {
    return BGAvatarPn && BGAvatarPn->activeSelf();
}

WR_REGISTER_COMPONENT(UIShopPn);

} // namespace wr
