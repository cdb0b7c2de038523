#pragma once
// The vehicle side's buy / equip button.
#include "ui/shop/ShopBuyButton.h"

namespace wr {

class UIBtnGold : public ShopBuyButton<CarsInfoObjectsAble> {
  public:
    void Click() override;

    static void reflect(TypeBuilder<UIBtnGold>& t) { reflectBuy(t, "CarInFo"); }

  private:
    /// Equips `car`: marks only in the menu, swaps the running vehicle in a level.
    void equip(const CarsInfoObjectsAble& car);
    void buy(const CarsInfoObjectsAble& car);
};

} // namespace wr
