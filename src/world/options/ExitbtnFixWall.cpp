/*
 * Forwards the close button's action to RunLink, keeping no state.
 */
#include "world/options/ExitbtnFixWall.h"

#include "core/RunCommands.h"

namespace wr {

void ExitbtnFixWall::ExitbtnFixWallAction() {
    RunLink::btnXFixWallAction();
}

WR_REGISTER_COMPONENT(ExitbtnFixWall);

} // namespace wr
