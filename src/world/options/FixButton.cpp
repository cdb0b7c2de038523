/*
 * Forwards the open button's action to RunLink, keeping no state.
 */
#include "world/options/FixButton.h"

#include "core/RunCommands.h"

namespace wr {

void FixButton::FixWallButtonAction() {
    RunLink::FixWall();
}

WR_REGISTER_COMPONENT(FixButton);

} // namespace wr
