/*
 * Asks the run controller to load the current scene again, and does nothing when there is none.
 */
#include "ui/btnRestartInRaceFinish.h"

#include "run/GameManager.h"
#include "ui/UIRunControllerLink.h"

namespace wr {

void btnRestartInRaceFinish::reset() {
    if (GameManager* gm = UIRunControllerLink::runController("btnRestartInRaceFinish.reset"))
        gm->LoadCurrentScene();
}

WR_REGISTER_COMPONENT(btnRestartInRaceFinish);

} // namespace wr
