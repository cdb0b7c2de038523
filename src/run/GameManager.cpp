#include "run/GameManager.h"

#include "economy/SettingsKeys.h"
#include "stickman/PlayerController.h"
#include "world/bridgeWall.h"

namespace wr {

WR_REGISTER_COMPONENT(GameManager);

bool GameManager::isInMenu() {
    return Keys::isInMenu.get() != 0;
}

void GameManager::setIsInMenu(bool inMenu) {
    Keys::isInMenu.set(inMenu ? 1 : 0);
}

void GameManager::onCreate() {
    _instance.reset(this);
}

void GameManager::onDestroy() {
    if (_instance.get() == this) _instance.reset();
}

} // namespace wr
