#include "core/RunCommands.h"
#include "core/RunState.h"

#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"
#include "vehicles/SimpleCarController.h"
#include "world/ArrowAutoRotate.h"
#include "world/bridgeWall.h"

namespace wr {
namespace {
// The scene's run controller when there is one; never creates one.
GameManager* runController() {
    return GameManager::_instance.get();
}

// Calls `op` on the run controller when there is one.
template <class Op> void withRunController(Op op) {
    if (GameManager* gm = runController()) op(*gm);
}

LevelManager* levelController() {
    return LevelManager::Instance.get();
}
} // namespace

bool RunLink::exists() {
    return runController() != nullptr;
}

GameState RunLink::gameState() {
    GameManager* gm = runController();
    return gm ? gm->gameState() : GameState::before_gameplay;
}

bool RunLink::isGameplay() {
    return exists() && gameState() == GameState::gameplay;
}

bool RunLink::isBeforeGameplay() {
    return exists() && gameState() == GameState::before_gameplay;
}

bool RunLink::isPaused() {
    GameManager* gm = runController();
    return gm && gm->pause;
}

bool RunLink::isInMenu() {
    return GameManager::isInMenu();
}

void RunLink::setIsInMenu(bool inMenu) {
    GameManager::setIsInMenu(inMenu);
}

void RunLink::markRunStarted() {
    withRunController([](GameManager& gm) {
        gm.isRunGame = true;
        gm.setGameState(GameState::gameplay);
    });
}

void RunLink::endSpecialSkillAnimation() {
    withRunController([](GameManager& gm) { gm.isActiveAnimationSpecialSkill = false; });
}

PlayerController* RunLink::playerCtrl() {
    GameManager* gm = runController();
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

GameObject* RunLink::carObject() {
    GameManager* gm = runController();
    return gm ? gm->Car.get() : nullptr;
}

SimpleCarController* RunLink::simpleCar() {
    GameManager* gm = runController();
    return gm ? gm->_SimpleCar.get() : nullptr;
}

const CarsInfoObjectsAble* RunLink::vehicleRecord() {
    SimpleCarController* car = simpleCar();
    return car ? car->MyCarInfo : nullptr;
}

bool RunLink::bridgeHasWall() {
    GameManager* gm = runController();
    if (!gm) return false;
    if (!gm->bridgeScr && gm->_bridge) gm->bridgeScr = gm->_bridge->getComponent<bridgeWall>();
    return gm->bridgeScr && gm->bridgeScr->ishasWall() == 1;
}

bool RunLink::aimShown(Vec2& direction) {
    GameManager* gm = runController();
    ArrowAutoRotate* arrow = gm ? gm->_AutoArrow.get() : nullptr;
    if (!arrow || !arrow->GetisActive() || !arrow->isActiveAndEnabled()) return false;
    direction = arrow->OnGetDirec().xy();
    return true;
}

Component* RunLink::routineOwner() {
    return runController();
}

bool RunLink::startTestDrive(GameObject* car, GameObject* player) {
    GameManager* gm = runController();
    if (!gm) return false;
    gm->Car.reset(car);
    gm->Player.reset(player);
    gm->Intitial();
    gm->StartPlayerGame();
    return true;
}

void RunLink::EndGame() {
    withRunController([](GameManager& gm) { gm.EndGame(); });
}

void RunLink::LoadCurrentScene() {
    withRunController([](GameManager& gm) { gm.LoadCurrentScene(); });
}

void RunLink::LoadNextScene() {
    withRunController([](GameManager& gm) { gm.LoadNextScene(); });
}

void RunLink::Pause(bool v) {
    withRunController([v](GameManager& gm) { gm.Pause(v); });
}

void RunLink::CanShowAds() {
    withRunController([](GameManager& gm) { gm.CanShowAds(); });
}

void RunLink::_CanInvoke() {
    withRunController([](GameManager& gm) { gm._CanInvoke(); });
}

void RunLink::BuyTrialMap() {
    withRunController([](GameManager& gm) { gm.BuyTrialMap(); });
}

void RunLink::SkipPreview() {
    withRunController([](GameManager& gm) { gm.SkipPreview(); });
}

void RunLink::SetCountimeEndGame(bool isEnable) {
    withRunController([isEnable](GameManager& gm) { gm.SetCountimeEndGame(isEnable); });
}

void RunLink::BottomPopup(bool isEnable) {
    withRunController([isEnable](GameManager& gm) { gm.BottomPopup(isEnable); });
}

void RunLink::BottomPopupCenimatic(bool isEnable) {
    withRunController([isEnable](GameManager& gm) { gm.BottomPopupCenimatic(isEnable); });
}

void RunLink::_OnlyBottom(bool isEnable) {
    withRunController([isEnable](GameManager& gm) { gm._OnlyBottom(isEnable); });
}

void RunLink::setBtnHomeSplash(bool v) {
    withRunController([v](GameManager& gm) { gm.setBtnHomeSplash(v); });
}

void RunLink::SetActiveShopPn(bool v) {
    withRunController([v](GameManager& gm) { gm.SetActiveShopPn(v); });
}

void RunLink::FixWall() {
    withRunController([](GameManager& gm) { gm.FixWall(); });
}

void RunLink::btnXFixWallAction() {
    withRunController([](GameManager& gm) { gm.btnXFixWallAction(); });
}

void RunLink::SlideWallValue(float value) {
    withRunController([value](GameManager& gm) { gm.SlideWallValue(value); });
}

void RunLink::hasWallOnBridge(bool v) {
    withRunController([v](GameManager& gm) { gm.hasWallOnBridge(v); });
}

void RunLink::SetOffWall() {
    withRunController([](GameManager& gm) { gm.SetOffWall(); });
}

void RunLink::SpeciallSkill() {
    withRunController([](GameManager& gm) { gm.SpeciallSkill(); });
}

void RunLink::SetSpecialSkill(bool v) {
    withRunController([v](GameManager& gm) { gm.SetSpecialSkill(v); });
}

void RunLink::CheckHaveSpecialSkill() {
    withRunController([](GameManager& gm) { gm.CheckHaveSpecialSkill(); });
}

bool RunLink::ResetEquipCar(const CarsInfoObjectsAble& car) {
    LevelManager* level = levelController();
    if (level) level->ResetEquipCar(&car);
    return level != nullptr;
}

bool RunLink::SetUpCars(const CarsInfoObjectsAble& car) {
    LevelManager* level = levelController();
    if (level) level->SetUpCars(&car);
    return level != nullptr;
}

bool RunLink::ResetEquipSkin(const PlayerSkinsObjectsAble& skin) {
    LevelManager* level = levelController();
    if (level) level->ResetEquipSkin(&skin);
    return level != nullptr;
}

bool RunLink::SetUpSkin(const PlayerSkinsObjectsAble& skin) {
    LevelManager* level = levelController();
    if (level) level->SetUpSkin(&skin);
    return level != nullptr;
}

} // namespace wr
