/*
 * Reloads the current level from the end-of-run screen, but only when a run controller is present.
 */
#include "ui/btnRestartInRaceFinish.h"

#include "core/RunCommands.h"
#include "ui/UIRunControllerLink.h"

namespace wr {

void btnRestartInRaceFinish::reset() {
    if (UIRunControllerLink::requireRunController("btnRestartInRaceFinish.reset"))
        RunLink::LoadCurrentScene();
}

WR_REGISTER_COMPONENT(btnRestartInRaceFinish);

} // namespace wr
