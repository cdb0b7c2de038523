#pragma once
// Banner, name and price tag of the selected skin; the price in number format.
#include "ui/shop/ShopInfoPanel.h"

namespace wr {

class UISkinInfo : public ShopInfoPanel<PlayerSkinsObjectsAble> {
  public:
    static inline Ref<UISkinInfo> Instance;

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UISkinInfo>& t) { reflectPanel(t, "PlayerInfoObjects"); }

  protected:
    std::string priceText(int32_t price) const override;
};

} // namespace wr
