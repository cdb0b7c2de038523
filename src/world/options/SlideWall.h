#pragma once
// The bridge tilt slider of the wall options panel: shows the stored tilt and hands every change
// to the run controller.
#include "platform/runtime/Reflect.h"

namespace wr {

class SlideWall : public Component {
  public:
    /// Passes the slider's value to the run controller.
    void SlideWallAction();

    /// Shows the stored "RateBigWall" (0 when never set).
    void onStart() override;

    static void reflect(TypeBuilder<SlideWall>& t) {
        t.op("SlideWallAction", &SlideWall::SlideWallAction);
    }
};

} // namespace wr
