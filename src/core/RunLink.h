#pragma once
// The narrow link through which the level world, the rider, the vehicles, the camera and the
// menus reach the scene's run controller and level controller: the run's state, its cached
// parts and the operations they call. Declared here, below every subsystem, and defined by the
// run flow, so no subsystem includes the run controller. Every query answers sensibly and every
// call does nothing when the scene has no run controller.
#include "core/GameState.h"
#include "platform/runtime/Math.h"

namespace wr {

class GameObject;
class Component;
class PlayerController;
class StickmanPlayer;
class SimpleCarController;
class CarsInfoObjectsAble;
class PlayerSkinsObjectsAble;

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
/// Stores the "isInMenu" flag.
void setIsInMenu(bool inMenu);
/// A special skill fired by its button counts as the run's start: play begins.
void markRunStarted();
/// Clears the run controller's flag that the skill's speed-line animation plays.
void endSpecialSkillAnimation();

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

// ---- run flow ----
/// A test drive: hands the run controller its vehicle and rider, sets the run up and starts
/// play; false when the scene has no run controller.
bool startTestDrive(GameObject* car, GameObject* player);
void EndGame();
void LoadCurrentScene();
void LoadNextScene();
void Pause(bool v);
void CanShowAds();
/// Cancels the run controller's pending delayed calls (the demo ride).
void _CanInvoke();
void BuyTrialMap();
void SkipPreview();
void SetCountimeEndGame(bool isEnable);

// ---- screen ----
void BottomPopup(bool isEnable);
void BottomPopupCenimatic(bool isEnable);
void _OnlyBottom(bool isEnable);
void setBtnHomeSplash(bool v);
void SetActiveShopPn(bool v);

// ---- wall options and skills ----
void FixWall();
void btnXFixWallAction();
void SlideWallValue(float value);
void hasWallOnBridge(bool v);
/// Tells the vehicle its wall contact is over (the rider was thrown off).
void SetOffWall();
void SpeciallSkill();
void SetSpecialSkill(bool v);
void CheckHaveSpecialSkill();

// ---- level controller ----
/// Marks `car` equipped in the level's garage; false without a level controller.
bool ResetEquipCar(const CarsInfoObjectsAble& car);
/// Swaps the running vehicle for `car`; false without a level controller.
bool SetUpCars(const CarsInfoObjectsAble& car);
/// Marks `skin` equipped; false without a level controller.
bool ResetEquipSkin(const PlayerSkinsObjectsAble& skin);
/// Dresses the running rider in `skin`; false without a level controller.
bool SetUpSkin(const PlayerSkinsObjectsAble& skin);

} // namespace RunLink

} // namespace wr
