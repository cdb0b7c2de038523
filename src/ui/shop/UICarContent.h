/*
 * Binds the shared grid to vehicle records and their buttons, and exposes the current grid through
 * Instance so the buy button can repaint it.
 */
#pragma once
// The vehicle grid.
#include "ui/shop/ShopGrid.h"
#include "ui/shop/UIBtnCar.h"

namespace wr {

class UICarContent : public ShopGrid<CarsInfoObjectsAble, UIBtnCar> {
  public:
    static inline Ref<UICarContent> Instance;

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UICarContent>& t) {
        t.field("MyUIBtnCars", &UICarContent::buttons).field("MyCars", &UICarContent::selected);
    }
};

} // namespace wr
