#pragma once
// An icon button of the skin grid.
#include "ui/shop/ShopIconButton.h"

namespace wr {

class UIBtnSkin : public ShopIconButton<PlayerSkinsObjectsAble> {
  public:
    static void reflect(TypeBuilder<UIBtnSkin>& t) {
        reflectButton(t, "InfoSkin", "UIiconcheckbuy");
    }
};

} // namespace wr
