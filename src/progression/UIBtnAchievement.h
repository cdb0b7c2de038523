#pragma once
// The trophy button of the start menu: its star shows while some achievement is reached and
// its reward not yet collected.
#include "platform/runtime/Reflect.h"

namespace wr {

class UIBtnAchievement : public Component {
  public:
    Ref<GameObject> star; ///< the star animation object (starts hidden)

    /// True while some achievement is reached and not collected.
    static bool somethingToCollect();

    void onUpdate() override;

    static void reflect(TypeBuilder<UIBtnAchievement>& t) {
        t.field("star", &UIBtnAchievement::star);
    }
};

} // namespace wr
