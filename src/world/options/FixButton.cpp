/*
 * Forwards the press to GameManager::FixWall, if there is a GameManager.
 */
#include "world/options/FixButton.h"

#include "run/GameManager.h"

namespace wr {

void FixButton::FixWallButtonAction() {
    if (GameManager* gm = GameManager::_instance.get()) gm->FixWall();
}

WR_REGISTER_COMPONENT(FixButton);

} // namespace wr
