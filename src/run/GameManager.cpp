// The run controller: set-up, start of play, pause, end of run and restart.
#include "run/GameManager.h"

#include "camera/CameraCenimaticController.h"
#include "camera/CameraFollow.h"
#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "economy/SettingsKeys.h"
#include "economy/StorageLocal.h"
#include "effects/FadeShorthand.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "progression/AchievementController.h"
#include "race/CurrentScoreListener.h"
#include "race/RaceStatsManager.h"
#include "race/SlowmotionManager.h"
#include "services/AdsManager.h"
#include "services/FBManager.h"
#include "services/TimeControlAds.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"
#include "ui/GUIManager.h"
#include "ui/UIFreeTrailPn.h"
#include "ui/UIx2popup.h"
#include "vehicles/AbsSpecialSkill.h"
#include "vehicles/SimpleCarController.h"
#include "vehicles/WheelJointCarMovement.h"
#include "world/ArrowAutoRotate.h"
#include "world/bridgeWall.h"

#include <algorithm>

namespace wr {
namespace {

// Null when no GUIManager is registered, so callers test the result before use.
GUIManager* gui() {
    return GUIManager::Instance.get();
}

// Goes through currentIfAny, so it gives null both without an engine and in a scene without a rig.
CameraRig* cameraRig() {
    Engine* e = Engine::currentIfAny();
    return e ? e->findObjectOfType<CameraRig>() : nullptr;
}

float storedCameraSize() {
    return StorageLocal::instance()->SizeCamera();
}

} // namespace

// ---------------------------------------------------------------- state

bool GameManager::isInMenu() {
    // The flag lives in a settings key and not in this object. CheckisInMenu sets it from the
    // active scene's name, and onStart and Intitial call that before anything in them depends on
    // it.
    return Keys::isInMenu.get() != 0;
}

void GameManager::setIsInMenu(bool inMenu) {
    Keys::isInMenu.set(inMenu ? 1 : 0);
}

void GameManager::CheckisInMenu() {
    setIsInMenu(engine().activeScene().name() == kMenuScene);
}

std::string GameManager::LevelNameOf(int buildIndex) {
    // Numbers start at 0: the scene at kFirstLevelBuildIndex is level 0, the one after it level 1.
    // A lower index gives a negative number, which levelToReload guards against.
    return kLevelPrefix + std::to_string(buildIndex - kFirstLevelBuildIndex);
}

int32_t GameManager::FinalGold(int32_t earned, int32_t bonusPercent) {
    // The division is between integers, so only whole hundreds earn a bonus: 1250 gold at 20
    // percent gives 12 * 20 = 240, 1490 in all, while 99 gold gets none.
    int32_t bonus =
        static_cast<int32_t>(static_cast<float>(bonusPercent) * static_cast<float>(earned / 100));
    return earned + bonus;
}

// ---------------------------------------------------------------- lifecycle

void GameManager::onCreate() {
    // The instance is the newest scene's controller; it does not survive its scene.
    _instance.reset(this);
    // Each registration here has its matching RemoveEvent in onDestroy; a listener added to one
    // must be added to the other, or events would reach a destroyed controller.
    RegisterListener(this, EventID::OnOutCar, &GameManager::OnUnActiveEven);
    RegisterListener(this, EventID::OnCarCollisionWall, &GameManager::OnCarCollisionWallEvent);
}

void GameManager::onDestroy() {
    RemoveEvent(this, EventID::OnOutCar, &GameManager::OnUnActiveEven);
    RemoveEvent(this, EventID::OnCarCollisionWall, &GameManager::OnCarCollisionWallEvent);
    Player.reset();
    Car.reset();
    cancelInvoke();
    // Another controller may already have put itself in _instance from its onCreate, so only an
    // own entry is cleared.
    if (_instance.get() == this) _instance.reset();
}

void GameManager::onStart() {
    if (CameraRig* rig = cameraRig()) rig->setViewSize(storedCameraSize(), 0, EaseType::Linear);
    CheckisInMenu();
    isSlowmotion = false;
    isRunGame = false;
    _bridge.reset(engine().findWithTag(kBridgeTag));
    if (_bridge) bridgeScr.reset(_bridge->getComponent<bridgeWall>());
}

void GameManager::onUpdate() {
    // Runs every frame, so a volume raised elsewhere while sound is switched off, as resumeRun
    // does, is muted again at the next update.
    if (!StorageLocal::instance()->_sound()) {
        Audio::setEffectsVolume(0);
        Audio::setMusicVolume(0);
    }
}

// ---------------------------------------------------------------- run set-up

void GameManager::cacheRunParts() {
    // Looked up anew at each set-up because Car, Player and Arrow may point to other objects by
    // then. A missing object empties its references rather than leaving those of an earlier run.
    _AutoArrow.reset(Arrow ? Arrow->getComponentInChildren<ArrowAutoRotate>(true) : nullptr);
    _WheelCar.reset(Car ? Car->getComponent<WheelJointCarMovement>() : nullptr);
    _SimpleCar.reset(Car ? Car->getComponent<SimpleCarController>() : nullptr);
    _PlayerCtrl.reset(Player ? Player->getComponent<PlayerController>() : nullptr);
    _StickmanPlayer.reset(Player ? Player->getComponent<StickmanPlayer>() : nullptr);
}

void GameManager::placeRiderOnVehicle() {
    // Needs _SimpleCar from cacheRunParts; without a rider, a vehicle or a spawn point the rider
    // stays where he is.
    if (!Player || !_SimpleCar || !_SimpleCar->postionInstantPlayer) return;
    Transform& spawn = _SimpleCar->postionInstantPlayer->transform();
    Player->transform().setPosition(spawn.position());
    Player->transform().setRotation(spawn.localRotation());
}

// Prepares a run without starting it. Car, Player and Arrow must be set before the call, since the
// steps below read them. The state becomes before_gameplay, the one from which StartPlayFromInput
// may open the run, and missing parts are skipped or logged rather than stopping the set-up.
void GameManager::Intitial() {
    SlowmotionManager::instance()->StopSlowmotion();
    setGameState(GameState::before_gameplay);
    CameraRig* rig = cameraRig();
    if (rig) rig->setViewSize(storedCameraSize(), 0, EaseType::Linear);
    CheckisInMenu();
    _bridge.reset(engine().findWithTag(kBridgeTag));
    // Must come before the record, the rider's jump force and his placing, which all use the
    // references cached here.
    cacheRunParts();
    const CarsInfoObjectsAble* record = checkedVehicleRecord();
    if (_PlayerCtrl && record) _PlayerCtrl->setRateJump(record->PlayerForce);
    placeRiderOnVehicle();
    setRunBonusPercent(record);
    SetHandControl();
    // The arrow has to stand at its place on the vehicle before hideArrowUntilAiming measures the
    // offset between the two.
    if (Arrow && _SimpleCar) Arrow->transform().setPosition(_SimpleCar->GetPositionArrow());
    SpeSkill.reset(Car ? Car->getComponentInChildren<AbsSpecialSkill>() : nullptr);
    announceRun(record);
    hideArrowUntilAiming();
    // Relies on the flag that CheckisInMenu refreshed above: the menu gets a riding demo, any
    // other scene a playable run.
    if (isInMenu())
        startDemoRide();
    else
        prepareLevelRun(rig, record);
    if (Player) makeOnlyCameraTarget(Player.get());
    // Set up, not started yet.
    isRunGame = false;
    isSlowmotion = false;
}

// The result may be null, and every user in the set-up has to allow for that. Without a vehicle
// both messages are logged, as the record is missing too.
const CarsInfoObjectsAble* GameManager::checkedVehicleRecord() const {
    const CarsInfoObjectsAble* record = _SimpleCar ? _SimpleCar->MyCarInfo : nullptr;
    if (!_SimpleCar) logError("GameManager: the run has no vehicle with a SimpleCarController");
    if (!record) logError("GameManager: the vehicle has no record (MyCarInfo)");
    return record;
}

void GameManager::setRunBonusPercent(const CarsInfoObjectsAble* record) {
    // Stored as a fallback: runBonusPercent reads it at the end of the run when the vehicle's own
    // record is gone.
    if (RaceStatsManager* stats = RaceStatsManager::Instance(); stats && record)
        stats->currentRaceStats.percentCar = static_cast<float>(record->_CarInfo.bonusGoldPecent);
}

void GameManager::announceRun(const CarsInfoObjectsAble* record) {
    // The vehicle's record goes out before OnInitial, so a listener to both has the record by the
    // time the run is announced. The record can be null here.
    PostEvent(this, EventID::OnGetInfoCarforSpecialSkill, EventParam(record));
    PostEvent(this, EventID::OnInitial);
}

void GameManager::hideArrowUntilAiming() {
    // The arrow keeps its offset from the vehicle while hidden.
    if (Arrow && Car) offset = Arrow->transform().position() - Car->transform().position();
    // Hidden only after the offset is taken from its position.
    if (Arrow) Arrow->setActive(false);
}

void GameManager::startDemoRide() {
    if (StorageLocal::instance()->_sound())
        Audio::playEffect("SportbikeMotor", {.volume = kDemoMotorVolume, .pitch = kDemoMotorPitch});
    // A delayed call that is still waiting when the controller goes is dropped by the cancelInvoke
    // in onDestroy.
    invoke("ChangeDir", kChangeDirDelay);
}

void GameManager::prepareLevelRun(CameraRig* rig, const CarsInfoObjectsAble* record) {
    if (GUIManager* g = gui(); g && g->SpecialSkillLeftSplash)
        g->SpecialSkillLeftSplash->setActive(false);
    CheckHaveSpecialSkill();
    // Without a rig or a record the camera keeps the offset it had.
    if (rig && record) rig->overallOffset = record->OffsetCam;
    CameraCeni.reset(engine().findObjectOfType<CameraCenimaticController>());
}

void GameManager::makeOnlyCameraTarget(GameObject* target) {
    CameraRig* rig = cameraRig();
    if (!rig || !target) return;
    // Old targets go first, so that repeated set-ups do not pile up targets and pull the view away
    // from this one.
    rig->removeAllCameraTargets(0);
    rig->addCameraTarget(*target, 1, 1, 0, {});
}

// ---------------------------------------------------------------- play

void GameManager::StartPlayerGame() {
    // Does not check the state itself; presses come through StartPlayFromInput, which does. A
    // direct call after EndGame would put the state back to gameplay and let the run end and pay
    // again.
    if (_SimpleCar) _SimpleCar->SetLayerBrokenSpecialCar();
    isRunGame = true;
    setGameState(GameState::gameplay);
    setOptionSplash(false);
    startCameraFollows();
}

void GameManager::startCameraFollows() {
    CameraFollow* follow = CameraFollow::instance.get();
    // The menu's demo ride has no follow camera.
    if (!follow || isInMenu()) return;
    if (Player) follow->SetCameraTarget(Player.get());
    // The run-start look ahead, once per camera, then whatever the level adds.
    if (follow->defaultTempFollows.empty()) follow->AddDefaultTempCameraFollow();
    // Comes after the target and the default follows are in place.
    follow->OnStartRunning();
}

void GameManager::StartPlayFromInput() {
    // After the end a press must not reopen the run: it would end and pay a second time.
    if (gameState() != GameState::before_gameplay || isInMenu()) return;
    // Gas while the level's preview waits or plays skips it: the player came to watch his
    // own crash, not the tour.
    if (previewInProgress()) SkipPreview();
    StartPlayerGame();
}

bool GameManager::previewInProgress() {
    // Looked up again when the reference is empty, for instance when a press arrives before
    // prepareLevelRun has found the controller.
    if (!CameraCeni) CameraCeni.reset(engine().findObjectOfType<CameraCenimaticController>());
    return CameraCeni && CameraCeni->inProgress();
}

void GameManager::SetTimeScale(float newTimeScale) {
    // Only one earlier scale is remembered, and each call overwrites it. Pausing from 1 saves 1
    // and sets 0, so UnPause returns to 1.
    _savedTimeScale = engine().time().timeScale;
    engine().setTimeScale(newTimeScale);
}

void GameManager::ResetTimeScale() {
    engine().setTimeScale(_savedTimeScale);
}

void GameManager::Pause(bool v) {
    // Slow motion ends first, so the time scale read is 1 when one ran.
    SlowmotionManager::instance()->StopSlowmotion();
    float scale = engine().time().timeScale;
    // The current scale decides whether there is anything to do. A second Pause(true) finds 0 and
    // is ignored, so it cannot overwrite the saved scale or the remembered effects volume.
    if (v && scale > 0)
        pauseRun();
    else if (!v && scale == 0)
        resumeRun();
}

void GameManager::pauseRun() {
    SetTimeScale(0);
    pause = true;
    if (GUIManager* g = gui()) g->SetPause(true);
    // resumeRun gives this value back, so it must be read on the way into the pause.
    effectsVolumeAtPause_ = Audio::effectsVolume();
    Audio::pauseAll();
}

void GameManager::resumeRun() {
    SetTimeScale(1);
    pause = false;
    if (GUIManager* g = gui()) g->SetPause(false);
    Audio::resumeAll();
    // The volume the player had, not a fixed quiet one over the options slider.
    Audio::setEffectsVolume(effectsVolumeAtPause_);
}

void GameManager::onAppPause(bool paused) {
    // Only a run in play is paused when the app goes to the background. Coming back does nothing
    // here: the run stays paused until Pause(false) or UnPause.
    if (paused && gameState() == GameState::gameplay && !pause && !isInMenu()) Pause(true);
}

void GameManager::UnPause() {
    // Returns to the scale SetTimeScale saved, where resumeRun always sets 1.
    engine().setTimeScale(_savedTimeScale);
    pause = false;
    if (GUIManager* g = gui()) g->SetPause(false);
}

// ---------------------------------------------------------------- end of run

void GameManager::SetCountimeEndGame(bool isEnable) {
    if (GUIManager* g = gui(); g && g->CountimeEndGamePn) g->CountimeEndGamePn->setActive(isEnable);
    // The resting rider asks again every frame: a running countdown keeps running.
    if (isEnable && !countdown_ && endCountdownSeconds > 0)
        countdown_ = startRoutine(countdownToEnd());
    // Stopping also clears the handle, so the next request starts a countdown of full length. With
    // endCountdownSeconds at 0 or less the panel shows but no countdown runs.
    if (!isEnable && countdown_) {
        stopRoutine(countdown_);
        countdown_ = {};
    }
}

Routine GameManager::countdownToEnd() {
    // Stands in for the countdown panel's animation, whose end ends the run.
    co_await Wait::seconds(endCountdownSeconds);
    // Cleared before EndGame, because EndGame calls SetCountimeEndGame(false), which would
    // otherwise stop the very routine that is running this line.
    countdown_ = {};
    EndGame();
}

void GameManager::EndGame() {
    // Nothing ends in the menu, and a run ends once.
    if (isInMenu()) return;
    if (gameState() == GameState::after_gameplay) return;
    SetCountimeEndGame(false);
    // Set before any stats or gold are handled, so a second call made meanwhile returns above.
    // From here on each way out signals runEnded once.
    setGameState(GameState::after_gameplay);
    RaceStatsManager* statsManager = RaceStatsManager::Instance();
    if (!statsManager) {
        logError("GameManager: the level has no RaceStatsManager; the run ends without gold");
        RunSignal::runEnded();
        return;
    }
    RaceStats& stats = closeRunStats(*statsManager);
    // Tested after the stats are closed, so a trial run still counts for fractures and
    // achievements, but before any gold is worked out.
    if (LogicManager::instance()->isFreeTrial()) {
        offerTrialMap();
        RunSignal::runEnded();
        return;
    }
    if (GUIManager* g = gui()) g->setHomeSplash(false);
    // Written into the stats before ShowRaceStats gets them, so the screen and the payment below
    // use the same amount.
    stats.totalMoneyEarnfinal = FinalGold(stats.totalMoneyEarned, runBonusPercent(stats));
    if (GUIManager* g = gui()) g->ShowRaceStats(stats);
    creditOrOfferGold(stats.totalMoneyEarnfinal);
    RunSignal::runEnded();
}

RaceStats& GameManager::closeRunStats(RaceStatsManager& statsManager) {
    // A reference into the manager, not a copy: what CalculateStats and EndGame write is seen by
    // everyone who reads currentRaceStats. Without a rider the air time and distances count as 0,
    // while the fractures are kept.
    RaceStats& stats = statsManager.currentRaceStats;
    if (StickmanPlayer* rider = _StickmanPlayer.get())
        statsManager.CalculateStats(rider->airTime, rider->maxXPos, rider->maxYPos,
                                    stats.fracturesCount);
    else
        statsManager.CalculateStats(0, 0, 0, stats.fracturesCount);
    // The run's fractures become the record when higher, so fractures achievements are reached.
    StorageLocal::instance()->setFracturesReach(static_cast<float>(stats.fracturesCount));
    AchievementController::Instance()->CheckAchievement();
    // The counter is static and lives on past this run, so the value is copied at the moment the
    // run ends.
    scoreAtEnd_ = CurrentScoreListener::numScore;
    return stats;
}

void GameManager::offerTrialMap() {
    // A free trial pays nothing: the offer to buy the map instead.
    GUIManager* g = gui();
    const MapsInfoScriptObjectAble* map = LogicManager::instance()->CurrrentMap;
    if (!g || !g->FreeTrialPn) return;
    // The price is filled in before the panel fades in. Without a current map the panel still
    // opens, with its text unchanged.
    if (auto* pn = g->FreeTrialPn->getComponentInChildren<UIFreeTrailPn>(true); pn && map)
        pn->setonStart(Economy::IntToCurrencyString(map->Prices, ","));
    FadeAlpha(true, g->FreeTrialPn.get());
}

int32_t GameManager::runBonusPercent(const RaceStats& stats) const {
    // The vehicle's own record wins over the percent stored at set-up.
    return _SimpleCar && _SimpleCar->MyCarInfo ? _SimpleCar->MyCarInfo->_CarInfo.bonusGoldPecent
                                               : static_cast<int32_t>(stats.percentCar);
}

// Either credits the gold here or leaves it to the double-gold popup, never both. The caller must
// not add it again.
void GameManager::creditOrOfferGold(int32_t finalGold) {
    GUIManager* g = gui();
    AdsManager* ads = AdsManager::Instance.get();
    // Without a loaded video there is nothing to offer: the gold is paid at once, and neither the
    // draw nor the rating request takes place.
    if (!ads || !ads->IsRewardLoaded()) {
        Economy::instance()->AddMoney(finalGold);
        return;
    }
    int draw = Random::range(kRewardDrawMin, kRewardDrawMax + 1);
    RaceStatsManager* statsManager = RaceStatsManager::Instance();
    // A level without stats or without a goal counts as not done, so it never gets the popup.
    bool goalDone = statsManager && statsManager->currentRaceStats.goal &&
                    statsManager->currentRaceStats.goal->progress == GoalProgress::completed;
    // Nothing to double: a run of 0 gold is offered no video.
    bool doubles = finalGold > 0;
    // All three must hold for the popup. With 300 gold it is given 300 and 600 to choose from, and
    // nothing is credited here unless the popup is missing.
    if (draw >= kDoubleGoldDrawFrom && goalDone && doubles) {
        // The popup pays when the player chooses.
        if (g && g->x2popup) {
            if (auto* popup = g->x2popup->getComponentInChildren<UIx2popup>(true))
                popup->setonStart(finalGold, 2 * finalGold);
            FadeAlpha(true, g->x2popup.get());
        } else {
            Economy::instance()->AddMoney(finalGold); // no popup to pay through
        }
        // The popup has already made the doubling offer, so the finish screen's button for it
        // goes.
        if (g && g->Btnx2GoldInRaceFinish) FadeAlpha(false, g->Btnx2GoldInRaceFinish.get());
        return;
    }
    // Every other draw pays at once; the double-gold button's video pays the amount again.
    Economy::instance()->AddMoney(finalGold);
    if (g && g->Btnx2GoldInRaceFinish) FadeAlpha(doubles, g->Btnx2GoldInRaceFinish.get());
    // Asked on the lower draws only. A high draw that missed its goal or earned nothing comes this
    // far too, but brings no rating request.
    if (draw < kDoubleGoldDrawFrom) maybeAskForRating();
}

void GameManager::maybeAskForRating() {
    StorageLocal* storage = StorageLocal::instance();
    if (storage->isRated()) return;
    int index = engine().activeScene().buildIndex();
    bool ratedLevel = std::find(std::begin(kRateUsBuildIndices), std::end(kRateUsBuildIndices),
                                index) != std::end(kRateUsBuildIndices);
    // Every condition has to allow it: the general permission, the number of times shown, a level
    // from the list, and the level's own flag, which is cleared below once used.
    if (!storage->CanRated() || storage->NumShowRateUs() > kMaxRateUsShows || !ratedLevel ||
        !storage->CanRateFollowMap(index))
        return;
    storage->setCanRateFollowMap(index, false);
    storage->setNumShowRateUs(storage->NumShowRateUs() + 1);
    // Saved before the panel opens, so closing the app while it shows does not bring the same
    // request back.
    SettingsStore::current().save();
    if (GUIManager* g = gui()) g->SetPn(g->RateUs.get(), true);
}

// ---------------------------------------------------------------- leaving the level

void GameManager::LoadCurrentScene() {
    silenceLevel();
    // A restart can come from the pause, where the scale is 0; the next scene must not start
    // frozen.
    SetTimeScale(1);
    pause = false;
    if (GUIManager* g = gui()) g->SetOffAllPn();
    setGameState(GameState::before_gameplay);
    isRunGame = false;
    // Read while the level is still the active scene, before the loading scene takes its place.
    const std::string level = levelToReload();
    CountBullet = 0;
    // The loading scene is opened without a parameter, so the level to return to is left in
    // storage and saved before the load starts.
    StorageLocal::instance()->setCurrentLevel(level);
    SettingsStore::current().save();
    FBManager::Instance()->FollowResetLevel(level);
    startRoutine(loadLoadingScene());
}

void GameManager::silenceLevel() {
    // Paused sound comes back so it can be stopped; the aiming arrows go.
    Audio::resumeAll();
    for (GameObject* a : engine().findGameObjectsWithTag(kArrow2Tag))
        a->setActive(false);
    // Runs after resumeAll, so sounds held by a pause are stopped as well.
    Audio::stopAllEffects();
}

std::string GameManager::levelToReload() {
    // The level of the build index; a scene that is no level reloads itself.
    const Scene& scene = engine().activeScene();
    std::string level = LevelNameOf(scene.buildIndex());
    // The built name is used only when the index is a level's and the engine knows such a scene.
    // Index kFirstLevelBuildIndex + 2 gives the prefix with 2; the menu, or a scene with no
    // matching level, falls back to its own name.
    if (scene.buildIndex() < kFirstLevelBuildIndex || engine().buildIndexOf(level) < 0)
        level = scene.name();
    return level;
}

Routine GameManager::loadLoadingScene() {
    auto load = engine().loadSceneAsync(kLoadingScene);
    // Checks once a frame, so the game goes on running while the scene loads.
    while (!load->isDone)
        co_await Wait::frames(1);
}

void GameManager::LoadNextScene() {
    if (GUIManager* g = gui()) g->SetOffAllPn();
    setGameState(GameState::before_gameplay);
}

void GameManager::CanShowAds() {
    TimeControlAds* pacing = TimeControlAds::instance.get();
    if (!pacing) return;
    // A reference, so the steps below change the pacing object's own counter. Counting from 0,
    // calls 1, 4, 5 and 8 show an ad: the counter goes 1, 2, 3, back to 0, and both 0 and 3 are
    // showing steps.
    float& c = pacing->countime;
    if (c < 1) {
        c += 1;
        if (!pacing->BlockedByFull) pacing->ShowAds();
    } else if (c < 3) {
        c += 1;
    } else {
        if (!pacing->BlockedByFull) pacing->ShowAds();
        c = 0;
    }
    // A block lasts for one call: that call still moves the counter but shows nothing, and the
    // next is free again.
    pacing->BlockedByFull = false;
}

void GameManager::_CanInvoke() {
    // Drops every delayed call of this controller, the demo ride's ChangeDir included.
    cancelInvoke();
}

void GameManager::FadeAlpha(bool inOrOut, GameObject* target) {
    // Hiding a missing panel must not hide the controller's own object.
    if (!target && !inOrOut) return;
    fadeShorthand(inOrOut, target, gameObject());
}

// ---------------------------------------------------------------- registration

void GameManager::reflect(TypeBuilder<GameManager>& t) {
    // The strings are the names seen from outside. Renaming a member in C++ leaves them as they
    // are, and changing a string, even an oddly spelt one, breaks whatever refers to it.
    t.field("Car", &GameManager::Car)
        .field("Arrow", &GameManager::Arrow)
        .field("Player", &GameManager::Player)
        .field("endCountdownSeconds", &GameManager::endCountdownSeconds);
    t.op("Intitial", &GameManager::Intitial)
        .op("StartPlayerGame", &GameManager::StartPlayerGame)
        .op("Pause", &GameManager::Pause)
        .op("UnPause", &GameManager::UnPause)
        .op("ResetTimeScale", &GameManager::ResetTimeScale)
        .op("SetCountimeEndGame", &GameManager::SetCountimeEndGame)
        .op("EndGame", &GameManager::EndGame)
        .op("LoadCurrentScene", &GameManager::LoadCurrentScene)
        .op("LoadNextScene", &GameManager::LoadNextScene)
        .op("CanShowAds", &GameManager::CanShowAds)
        .op("_CanInvoke", &GameManager::_CanInvoke)
        .op("FixWall", &GameManager::FixWall)
        .op("SlideWallValue", &GameManager::SlideWallValue)
        .op("hasWallOnBridge", &GameManager::hasWallOnBridge)
        .op("btnXFixWallAction", &GameManager::btnXFixWallAction)
        .op("SetOffWall", &GameManager::SetOffWall)
        .op("SpeciallSkill", &GameManager::SpeciallSkill)
        .op("SetSpecialSkill", &GameManager::SetSpecialSkill)
        .op("disableSpecialAnim", &GameManager::disableSpecialAnim)
        .op("CheckHaveSpecialSkill", &GameManager::CheckHaveSpecialSkill)
        .op("SetHandControl", &GameManager::SetHandControl)
        .op("ChangeDir", &GameManager::ChangeDir)
        .op("GassingOn", &GameManager::GassingOn)
        .op("BuyTrialMap", &GameManager::BuyTrialMap)
        .op("SkipPreview", &GameManager::SkipPreview)
        .op("BottomPopup", &GameManager::BottomPopup)
        .op("BottomPopupCenimatic", &GameManager::BottomPopupCenimatic)
        .op("_OnlyBottom", &GameManager::_OnlyBottom)
        .op("setOptionSplash", &GameManager::setOptionSplash)
        .op("SetActiveShopPn", &GameManager::SetActiveShopPn)
        .op("setBtnHomeSplash", &GameManager::setBtnHomeSplash);
}

WR_REGISTER_COMPONENT(GameManager);

} // namespace wr
