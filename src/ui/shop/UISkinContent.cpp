/*
 * Publishes the skin grid as Instance around the base grid's own setup and teardown.
 */
#include "ui/shop/UISkinContent.h"

namespace wr {

void UISkinContent::onCreate() {
    Instance.reset(this);
    ShopGrid::onCreate();
}

void UISkinContent::onDestroy() {
    if (Instance.get() == this) Instance.reset();
    ShopGrid::onDestroy();
}

WR_REGISTER_COMPONENT(UISkinContent);

} // namespace wr
