/*
 * Publishes the vehicle panel as Instance, clears that only while it still points here, and
 * formats prices through Economy with comma grouping.
 */
#include "ui/shop/UICarInfoPn.h"

#include "economy/Economy.h"

namespace wr {

void UICarInfoPn::onCreate() {
    Instance.reset(this);
    ShopInfoPanel::onCreate();
}

void UICarInfoPn::onDestroy() {
    if (Instance.get() == this) Instance.reset();
    ShopInfoPanel::onDestroy();
}

std::string UICarInfoPn::priceText(int32_t price) const {
    return Economy::IntToCurrencyString(price, ",");
}

WR_REGISTER_COMPONENT(UICarInfoPn);

} // namespace wr
