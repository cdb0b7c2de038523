#pragma once
// The start scene's buttons.
#include "platform/runtime/Reflect.h"

namespace wr {

class UIStartScene : public Component {
  public:
    /// Where the play button leads, through "Loading".
    static constexpr const char* kMapSelection = "SelectMap";
    /// Where it leads while the game has no map selection scene.
    static constexpr const char* kFirstLevel = "LV0";

    /// The play button: leaves the demo ride for the map selection.
    void LoadPlayGame();

    static void reflect(TypeBuilder<UIStartScene>& t) {
        t.op("LoadPlayGame", &UIStartScene::LoadPlayGame);
    }
};

} // namespace wr
