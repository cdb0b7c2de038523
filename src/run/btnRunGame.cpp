/*
 * Passes the run button and the gas pedal on to the game and input managers, looked up at each
 * call; without the manager concerned, a call does nothing.
 */
#include "run/btnRunGame.h"

#include "run/GameManager.h"
#include "run/InputManager.h"

namespace wr {

void btnRunGame::RunGame() {
    GameManager* gm = GameManager::_instance.get();
    if (gm && !gm->isRunGame) gm->StartPlayerGame();
}

void btnRunGame::InputGas() {
    if (InputManager* input = InputManager::Instance.get()) input->InputGas();
}

void btnRunGame::OutpuGas() {
    if (InputManager* input = InputManager::Instance.get()) input->OutpuGas();
}

WR_REGISTER_COMPONENT(btnRunGame);

} // namespace wr
