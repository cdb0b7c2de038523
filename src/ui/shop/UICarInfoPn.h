#pragma once
// Banner, name and price tag of the selected vehicle; the price grouped with ",".
#include "ui/shop/ShopInfoPanel.h"

namespace wr {

class UICarInfoPn : public ShopInfoPanel<CarsInfoObjectsAble> {
  public:
    static inline Ref<UICarInfoPn> Instance;

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UICarInfoPn>& t) { reflectPanel(t, "CarInfoObjects"); }

  protected:
    std::string priceText(int32_t price) const override;
};

} // namespace wr
