#pragma once
// The achievement list: one entry per achievement record, in catalogue order, under its
// own object.
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Template.h"

namespace wr {

class UIAchievemtController : public Component {
  public:
    Template prefBtnAchie; ///< the list entry (carries BtnAchievement)

    /// Creates and fills the entries.
    void onStart() override;

    static void reflect(TypeBuilder<UIAchievemtController>& t) {
        t.field("prefBtnAchie", &UIAchievemtController::prefBtnAchie);
    }
};

} // namespace wr
