#pragma once
// The skin side's buy / equip button, with the gold-price decorations shown beside "BUY".
#include "ui/shop/ShopBuyButton.h"

#include <vector>

namespace wr {

class UIBtnGoldBuySkin : public ShopBuyButton<PlayerSkinsObjectsAble> {
  public:
    std::vector<Ref<GameObject>> CarShopImages;

    void Click() override;

    static void reflect(TypeBuilder<UIBtnGoldBuySkin>& t) {
        reflectBuy(t, "SkinInFo");
        t.field("CarShopImages", &UIBtnGoldBuySkin::CarShopImages);
    }

  protected:
    void showPriceDecorations(bool on) override;

  private:
    /// Equips `skin` alone: `SetUpSkin` (also posts it) when `setUp`, else only the marks.
    void equip(const PlayerSkinsObjectsAble& skin, bool setUp);
    void buy(const PlayerSkinsObjectsAble& skin);
    void equipped(const PlayerSkinsObjectsAble& skin);
};

} // namespace wr
