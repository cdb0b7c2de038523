/*
 * Fetches the run controller anew on each call and turns its absence into false, nullptr or no
 * action, so callers need no check for the controller itself.
 */
#include "stickman/RunLink.h"

#include "run/GameManager.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"

namespace wr {
namespace {
// The scene's run controller when there is one; never creates one.
GameManager* runController() {
    return GameManager::_instance.get();
}
} // namespace

bool RunLink::isGameplay() {
    GameManager* gm = runController();
    return gm && gm->gameState() == GameState::gameplay;
}

bool RunLink::isBeforeGameplay() {
    GameManager* gm = runController();
    return gm && gm->gameState() == GameState::before_gameplay;
}

bool RunLink::isPaused() {
    GameManager* gm = runController();
    return gm && gm->pause;
}

bool RunLink::isInMenu() {
    // Unlike its neighbours this asks a static function, without going through the controller
    // pointer.
    return GameManager::isInMenu();
}

PlayerController* RunLink::playerCtrl() {
    GameManager* gm = runController();
    // Null has two causes, no controller or a controller whose reference is empty, so callers must
    // test the result even during a run. The two getters below behave alike.
    return gm ? gm->_PlayerCtrl.get() : nullptr;
}

StickmanPlayer* RunLink::stickmanPlayer() {
    GameManager* gm = runController();
    return gm ? gm->_StickmanPlayer.get() : nullptr;
}

GameObject* RunLink::playerObject() {
    GameManager* gm = runController();
    return gm ? gm->Player.get() : nullptr;
}

void RunLink::SetCountimeEndGame(bool isEnable) {
    if (GameManager* gm = runController()) gm->SetCountimeEndGame(isEnable);
}

void RunLink::SetOffWall() {
    if (GameManager* gm = runController()) gm->SetOffWall();
}

} // namespace wr
