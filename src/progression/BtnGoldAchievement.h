#pragma once
// The gold reward of an achievement list entry: its amount and coin picture.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace wr {

class BtnGoldAchievement : public Component {
  public:
    Ref<UIText> GoldAchie;
    Ref<UIImage> ImgGold;

    static void reflect(TypeBuilder<BtnGoldAchievement>& t) {
        t.field("GoldAchie", &BtnGoldAchievement::GoldAchie)
            .field("ImgGold", &BtnGoldAchievement::ImgGold);
    }
};

} // namespace wr
