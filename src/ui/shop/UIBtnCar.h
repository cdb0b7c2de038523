#pragma once
// An icon button of the vehicle grid.
#include "ui/shop/ShopIconButton.h"

namespace wr {

class UIBtnCar : public ShopIconButton<CarsInfoObjectsAble> {
  public:
    static void reflect(TypeBuilder<UIBtnCar>& t) { reflectButton(t, "CarInfoObj", "CheckBuyUI"); }
};

} // namespace wr
