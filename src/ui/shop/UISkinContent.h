/*
 * Binds the shared grid to skin records and their buttons, and exposes the current grid through
 * Instance so the buy button can repaint it.
 */
#pragma once
// The skin grid.
#include "ui/shop/ShopGrid.h"
#include "ui/shop/UIBtnSkin.h"

namespace wr {

class UISkinContent : public ShopGrid<PlayerSkinsObjectsAble, UIBtnSkin> {
  public:
    static inline Ref<UISkinContent> Instance;

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UISkinContent>& t) {
        t.field("MyUIBtnSkins", &UISkinContent::buttons).field("MySkin", &UISkinContent::selected);
    }
};

} // namespace wr
