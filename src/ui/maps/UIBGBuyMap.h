#pragma once
// The purchase confirmation of a map.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

namespace wr {

class UIBGBuyMap : public Component {
  public:
    const MapsInfoScriptObjectAble* MapInfo = nullptr;
    /// The question with the map's name and price (filled each time it opens).
    Ref<UIText> Question;

    /// The scene's instance (searched for when none is stored).
    static UIBGBuyMap* Instance();

    /// Buys the map when the balance still covers it, then closes.
    void BtnOk_Click();
    /// Closes without buying.
    void BtnX_Click();

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UIBGBuyMap>& t) {
        t.field("Question", &UIBGBuyMap::Question)
            .op("BtnOk_Click", &UIBGBuyMap::BtnOk_Click)
            .op("BtnX_Click", &UIBGBuyMap::BtnX_Click);
    }

  private:
    static inline Ref<UIBGBuyMap> instance_;
};

} // namespace wr
