#pragma once
// Opens the daily-reward window when its scene starts and a reward can be claimed.
#include "platform/runtime/Reflect.h"

namespace wr {

class UIDailyRewardPopup : public Component {
  public:
    Ref<GameObject> window; ///< the daily-reward window (starts hidden)

    void onStart() override;

    static void reflect(TypeBuilder<UIDailyRewardPopup>& t) {
        t.field("window", &UIDailyRewardPopup::window);
    }
};

} // namespace wr
