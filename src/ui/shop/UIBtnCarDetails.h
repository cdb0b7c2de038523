#pragma once
// Description and price / status label of the selected vehicle.
#include "ui/shop/ShopDetails.h"

namespace wr {

class UIBtnCarDetails : public ShopDetails<CarsInfoObjectsAble> {
  public:
    static void reflect(TypeBuilder<UIBtnCarDetails>& t) { reflectDetails(t, "CarInfo_"); }
};

} // namespace wr
