#include "world/options/ExitbtnFixWall.h"

#include "core/RunLink.h"

namespace wr {

void ExitbtnFixWall::ExitbtnFixWallAction() {
    RunLink::btnXFixWallAction();
}

WR_REGISTER_COMPONENT(ExitbtnFixWall);

} // namespace wr
