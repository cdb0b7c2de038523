#pragma once
// The rider's view of the run controller: its game state, pause flag, cached rider parts and
// the calls the rider makes. Everything answers sensibly when the scene has no run controller
// (no gameplay, no rider, calls do nothing).
#include "platform/runtime/GameObject.h"

namespace wr {

class PlayerController;
class StickmanPlayer;

namespace RunLink {
/// The run controller exists and its state is `gameplay`.
bool isGameplay();
/// The run controller exists and its state is `before_gameplay`.
bool isBeforeGameplay();
/// The run controller is paused by the pause button.
bool isPaused();
/// The menu scene's demo ride is showing (the stored "isInMenu" flag).
bool isInMenu();
/// The run controller's rider body controller, player stickman and rider object, or nullptr.
PlayerController* playerCtrl();
StickmanPlayer* stickmanPlayer();
GameObject* playerObject();
/// Shows or hides the end-of-run countdown.
void SetCountimeEndGame(bool isEnable);
/// Tells the vehicle its wall contact is over (the rider was thrown off).
void SetOffWall();
} // namespace RunLink

} // namespace wr
