/*
 * Forwards the button's action to the run controller and does nothing without one.
 */
#include "world/options/ExitbtnFixWall.h"

#include "run/GameManager.h"

namespace wr {

void ExitbtnFixWall::ExitbtnFixWallAction() {
    if (GameManager* gm = GameManager::_instance.get()) gm->btnXFixWallAction();
}

WR_REGISTER_COMPONENT(ExitbtnFixWall);

} // namespace wr
