#pragma once
// The button that closes the wall options panel.
#include "platform/runtime/Reflect.h"

namespace wr {

class ExitbtnFixWall : public Component {
  public:
    /// Closes the panel through the run controller.
    void ExitbtnFixWallAction();

    static void reflect(TypeBuilder<ExitbtnFixWall>& t) {
        t.op("ExitbtnFixWallAction", &ExitbtnFixWall::ExitbtnFixWallAction);
    }
};

} // namespace wr
