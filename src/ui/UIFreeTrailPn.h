#pragma once
// The end-of-trial panel of a map played on free trial: shows the map's price.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

class UIFreeTrailPn : public Component {
  public:
    Ref<UIText> TxtPricesMap;

    /// Writes `prices` into the price text.
    void setonStart(const std::string& prices) {
        if (TxtPricesMap) TxtPricesMap->text = prices;
    }

    static void reflect(TypeBuilder<UIFreeTrailPn>& t) {
        t.field("TxtPricesMap", &UIFreeTrailPn::TxtPricesMap);
    }
};

} // namespace wr
