#pragma once
// The gold video button: a rewarded video worth 500 gold.
#include "platform/runtime/Reflect.h"

#include <string>

namespace wr {

class UIBtnWatchvideo : public Component {
  public:
    std::string namelevel = "SelectMap";

    /// Reports the video ("Video.Reward_Level" in the scene `namelevel`, else
    /// "Video.Reward_GamePlay") and asks for it.
    void BtnWatchVideo_Click();

    static void reflect(TypeBuilder<UIBtnWatchvideo>& t) {
        t.field("namelevel", &UIBtnWatchvideo::namelevel)
            .op("BtnWatchVideo_Click", &UIBtnWatchvideo::BtnWatchVideo_Click);
    }
};

} // namespace wr
