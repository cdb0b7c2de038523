#pragma once
// Description, price / status label and special-skill icon of the selected skin.
#include "platform/ui/UIImage.h"
#include "ui/shop/ShopDetails.h"

namespace wr {

class UIBtnSkinDetails : public ShopDetails<PlayerSkinsObjectsAble> {
  public:
    Ref<UIImage> IconSkillSpecial;

    void onStart() override;

    static void reflect(TypeBuilder<UIBtnSkinDetails>& t) {
        reflectDetails(t, "SkinInfo");
        t.field("IconSkillSpecial", &UIBtnSkinDetails::IconSkillSpecial);
    }

  protected:
    void showExtras(const PlayerSkinsObjectsAble& skin) override;

  private:
    bool shown_ = false;
};

} // namespace wr
