#pragma once
// The run-state queries of the narrow link to the scene's run controller: its state and its
// cached parts, for the level world, the rider, the vehicles, the camera, the menus and the
// replays. Declared here, below every subsystem, and defined by the run flow (run/RunLink.cpp),
// so no subsystem includes the run controller. Every query answers sensibly when the scene has
// no run controller. The calls that change the run are in core/RunCommands.h.
#include "core/GameState.h"
#include "platform/runtime/Math.h"

namespace wr {

class GameObject;
class Component;
class PlayerController;
class StickmanPlayer;
class SimpleCarController;
class CarsInfoObjectsAble;

namespace RunLink {

// ---- state ----
/// The scene has a run controller.
bool exists();
/// The run controller's state; `before_gameplay` without one.
GameState gameState();
/// The run controller exists and its state is `gameplay`.
bool isGameplay();
/// The run controller exists and its state is `before_gameplay`.
bool isBeforeGameplay();
/// The run controller is paused by the pause button.
bool isPaused();
/// The menu scene's demo ride is showing (the stored "isInMenu" flag).
bool isInMenu();

// ---- cached parts (nullptr without a run controller or before set-up) ----
PlayerController* playerCtrl();
StickmanPlayer* stickmanPlayer();
GameObject* playerObject();
GameObject* carObject();
SimpleCarController* simpleCar();
/// The running vehicle's catalogue record, or nullptr.
const CarsInfoObjectsAble* vehicleRecord();
/// The launch bridge carries its wall (looked up once and cached by the run controller).
bool bridgeHasWall();
/// While the player holds the aim: true, with the direction the aiming arrow shows now in
/// `direction` (the throw that comes now goes along it); false otherwise.
bool aimShown(Vec2& direction);
/// The component whose routines should outlive a panel: the run controller, or nullptr.
Component* routineOwner();

} // namespace RunLink

} // namespace wr
