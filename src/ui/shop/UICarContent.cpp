/*
 * Publishes the vehicle grid as Instance around the base grid's own setup and teardown.
 */
#include "ui/shop/UICarContent.h"

namespace wr {

void UICarContent::onCreate() {
    Instance.reset(this);
    ShopGrid::onCreate();
}

void UICarContent::onDestroy() {
    if (Instance.get() == this) Instance.reset();
    ShopGrid::onDestroy();
}

WR_REGISTER_COMPONENT(UICarContent);

} // namespace wr
