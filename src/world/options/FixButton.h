#pragma once
// The button that opens the wall options panel.
#include "platform/runtime/Reflect.h"

namespace wr {

class FixButton : public Component {
  public:
    /// Opens the panel through the run controller.
    void FixWallButtonAction();

    static void reflect(TypeBuilder<FixButton>& t) {
        t.op("FixWallButtonAction", &FixButton::FixWallButtonAction);
    }
};

} // namespace wr
