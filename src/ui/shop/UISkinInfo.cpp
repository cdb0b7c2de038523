/*
 * Publishes the skin panel as Instance, clears that only while it still points here, and formats
 * prices with the platform's grouped number format.
 */
#include "ui/shop/UISkinInfo.h"

#include "platform/ui/NumberFormat.h"

namespace wr {

void UISkinInfo::onCreate() {
    Instance.reset(this);
    ShopInfoPanel::onCreate();
}

void UISkinInfo::onDestroy() {
    if (Instance.get() == this) Instance.reset();
    ShopInfoPanel::onDestroy();
}

std::string UISkinInfo::priceText(int32_t price) const {
    return formatGrouped(static_cast<long long>(price));
}

WR_REGISTER_COMPONENT(UISkinInfo);

} // namespace wr
