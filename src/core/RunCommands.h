#pragma once
// The run commands of the narrow link to the scene's run controller and level controller: the
// run's flow, the screen's panels, the wall options and skills, the garage. Declared here, below
// every subsystem, and defined by the run flow (run/RunLink.cpp), so no subsystem includes the
// run controller. Every call does nothing when the scene has no run controller. The queries of
// the run's state are in core/RunState.h.

namespace wr {

class GameObject;
class CarsInfoObjectsAble;
class PlayerSkinsObjectsAble;

namespace RunLink {

// ---- menu flag and run start ----
/// Stores the "isInMenu" flag.
void setIsInMenu(bool inMenu);
/// A special skill fired by its button counts as the run's start: play begins.
void markRunStarted();
/// Clears the run controller's flag that the skill's speed-line animation plays.
void endSpecialSkillAnimation();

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
