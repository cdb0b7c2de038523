// The run controller's reactions during a run: leaving the vehicle, wall hits, the bridge wall,
// special skills, the demo ride, the arrow follow, the trial purchase and the bottom bar.
#include "run/GameManager.h"

#include "camera/CameraCenimaticController.h"
#include "camera/CameraFollow.h"
#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "economy/StorageLocal.h"
#include "effects/CrashSound.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "race/SlowmotionManager.h"
#include "stickman/PlayerController.h"
#include "ui/GUIManager.h"
#include "vehicles/AbsSpecialSkill.h"
#include "vehicles/SimpleCarController.h"
#include "vehicles/WheelJointCarMovement.h"
#include "world/ArrowAutoRotate.h"
#include "world/bridgeWall.h"

namespace wr {
namespace {

GUIManager* gui() {
    return GUIManager::Instance.get();
}

// Looks the rig up afresh on each call, so nothing goes stale when the scene changes. The result
// is null without an engine or without a rig in the scene, and callers test for both at once.
CameraRig* cameraRig() {
    Engine* e = Engine::currentIfAny();
    return e ? e->findObjectOfType<CameraRig>() : nullptr;
}

bool activePanel(const Ref<GameObject>& panel) {
    return panel && panel->activeSelf();
}

// A panel the scene's interface lacks is skipped, so callers need to check only the GUIManager
// itself.
void setPanel(const Ref<GameObject>& panel, bool active) {
    if (panel) panel->setActive(active);
}

} // namespace

void GameManager::slowMotion(float in, float hold, float out) {
    SlowmotionManager::instance()->CreateSlowmotion({kSlowTarget, in, hold, out});
}

// ---------------------------------------------------------------- leaving the vehicle

void GameManager::OnUnActiveEven(const EventParam&) {
    Audio::stopAllEffects();
    // Clearing this stops onLateUpdate from moving the arrow along with the vehicle.
    ArrowFollowCar = false;
    // From here on OnCarCollisionWallEvent takes its other branch: a wall hit brings the driving
    // buttons back instead of cancelling the pending calls.
    OnoutCar = true;
    GUIManager* g = gui();
    if (g) setPanel(g->botomButton, false);
    putAimingArrowAway();
    // The rest is about the bridge.
    if (!bridgeScr) return;
    const std::string scene = engine().activeScene().name();
    // Only the value 1 counts as walled; any other value takes the bare-bridge path, which has no
    // slow motion.
    if (bridgeScr->ishasWall() != 1)
        leaveOnBareBridge(scene, g);
    else
        leaveOnWalledBridge(scene, g);
}

void GameManager::putAimingArrowAway() {
    // The search includes inactive children, because the arrow is switched off whenever the player
    // is not aiming. Without an ArrowAutoRotate the arrow object is left as it is.
    if (!_AutoArrow && Arrow)
        _AutoArrow.reset(Arrow->getComponentInChildren<ArrowAutoRotate>(true));
    if (!_AutoArrow) return;
    _AutoArrow->SetisActive(false);
    if (Arrow) Arrow->setActive(false);
}

void GameManager::leaveOnBareBridge(const std::string& scene, GUIManager* g) {
    if (isInMenu() || scene == kSelectMapScene) return;
    if (g && activePanel(g->SpecialSkillLeftSplash)) SetSpecialSkill(false);
    if (g) {
        setPanel(g->SpeedLine, false);
        setPanel(g->botomButton, false);
    }
}

void GameManager::leaveOnWalledBridge(const std::string& scene, GUIManager* g) {
    // This comes before the once-per-run check, so a repeated event still ends a slow motion in
    // progress, such as that of a wall hit, but starts no new one.
    SlowmotionManager::instance()->StopSlowmotion();
    // One slow motion per run.
    if (isSlowmotion) return;
    isSlowmotion = true;
    if (isInMenu()) {
        // The demo ride holds its slow motion until it is stopped.
        if (_PlayerCtrl) _PlayerCtrl->OffGrab();
        slowMotion(kDemoSlowIn, kDemoSlowHold, kDemoSlowOut);
        return;
    }
    if (scene == kSelectMapScene) return;
    if (g && activePanel(g->SpecialSkillLeftSplash)) SetSpecialSkill(false);
    // This also drops a pending disableSpecialAnim, so the speed lines have to be hidden directly
    // on the next line.
    cancelInvoke();
    disableSpecialAnim();
    // Takes 0.5 + 0.75 + 0.4 = 1.65 real seconds in all.
    slowMotion(kOutCarSlowIn, kOutCarSlowHold, kOutCarSlowOut);
}

// ---------------------------------------------------------------- wall hit

void GameManager::OnCarCollisionWallEvent(const EventParam&) {
    // Asks the rider's own state, while the branch further down uses OnoutCar, which
    // OnUnActiveEven sets. With no _PlayerCtrl there is no slow motion, yet the hit can still
    // count as one with the rider aboard.
    const bool riderOnBoard = _PlayerCtrl && !_PlayerCtrl->isOutCar;
    if (riderOnBoard) {
        slowMotion(kWallHitSlowIn, kWallHitSlowHold, kWallHitSlowOut);
        CrashSound::DuckEngine();
    }
    // A level's follow camera frames the crash close up (it listens to the same event); the
    // wide view is for scenes without one.
    CameraRig* rig = cameraRig();
    if (rig && !CameraFollow::instance)
        rig->setViewSize(kWallHitViewSize, kWallHitZoomSeconds, EaseType::EaseOut);
    if (!OnoutCar) {
        wallHitWhileAboard();
        return;
    }
    // Already out: the driving buttons come back.
    if (!isInMenu())
        if (GUIManager* g = gui()) setPanel(g->botomButton, true);
}

void GameManager::wallHitWhileAboard() {
    if (!isInMenu()) {
        Audio::playEffect("wind01");
        SetSpecialSkill(false);
    }
    // Runs in the menu too, where it ends the demo ride's repeating GassingOn.
    cancelInvoke();
}

void GameManager::SetOffWall() {
    if (_SimpleCar) _SimpleCar->setWallCar(false);
}

// ---------------------------------------------------------------- bridge wall

void GameManager::FixWall() {
    // SlideWallValue and hasWallOnBridge do not search for the bridge themselves; they work on the
    // object stored here and only log when it is null.
    _bridge.reset(engine().findWithTag(kBridgeTag));
    GUIManager* g = gui();
    if (g) {
        FadeAlpha(false, g->btnHomeSplash.get());
        FadeAlpha(false, g->OptionSlash.get());
        setPanel(g->botomButton, false);
        FadeAlpha(true, g->FixWallSplash.get());
    }
    SetSpecialSkill(false);
    CameraRig* rig = cameraRig();
    if (rig) rig->removeAllCameraTargets(0);
    if (_bridge) {
        bridgeScr.reset(_bridge->getComponent<bridgeWall>());
        if (bridgeScr) makeOnlyCameraTarget(bridgeScr->Wall());
    } else {
        log("target not found");
    }
    // Both opening and closing the options use the stored camera size, reached in 0.1 s.
    if (rig)
        rig->setViewSize(StorageLocal::instance()->SizeCamera(), kWallViewSeconds,
                         EaseType::Linear);
}

void GameManager::SlideWallValue(float value) {
    if (!_bridge) {
        log("brigde is not found");
        return;
    }
    // Read again from the current _bridge so that bridgeScr cannot point at another bridge. If the
    // component is missing, bridgeScr becomes null and OnUnActiveEven skips its bridge part.
    bridgeScr.reset(_bridge->getComponent<bridgeWall>());
    if (bridgeScr) bridgeScr->setRateBridgWall(value);
}

void GameManager::hasWallOnBridge(bool v) {
    if (!_bridge) {
        log("brigde is not found");
        return;
    }
    bridgeScr.reset(_bridge->getComponent<bridgeWall>());
    // Written as 1 or 0 to match OnUnActiveEven, which compares the wall state with 1.
    if (bridgeScr) bridgeScr->setWall(v ? 1 : 0);
}

// Undoes FixWall: the camera returns to the rider, and the overlays that were faded out come back
// as the wall options fade away.
void GameManager::btnXFixWallAction() {
    makeOnlyCameraTarget(Player.get());
    if (CameraRig* rig = cameraRig())
        rig->setViewSize(StorageLocal::instance()->SizeCamera(), kWallViewSeconds,
                         EaseType::Linear);
    if (GUIManager* g = gui()) {
        FadeAlpha(false, g->FixWallSplash.get());
        FadeAlpha(true, g->OptionSlash.get());
        FadeAlpha(true, g->btnHomeSplash.get());
        setPanel(g->botomButton, true);
    }
    // Asks again instead of simply showing the button, so a vehicle with no skill, or a tank out
    // of shots, does not get it back.
    CheckHaveSpecialSkill();
}

// ---------------------------------------------------------------- special skill

void GameManager::SpeciallSkill() {
    if (!SpeSkill) {
        log("Spe null");
        return;
    }
    // A missing record is allowed: the skill then takes the non-tank path with an effect time of
    // 0.
    const CarsInfoObjectsAble* record = _SimpleCar ? _SimpleCar->MyCarInfo : nullptr;
    GUIManager* g = gui();
    if (record && record->isTank)
        fireTankShot(*record, g);
    else
        boostSpecialSkill(record, g);
}

void GameManager::fireTankShot(const CarsInfoObjectsAble& record, GUIManager* g) {
    // The tank fires while it has shots.
    if (CountBullet < record.NumberBullet) {
        Audio::playEffect("Cannon+3");
        // Counted before CheckHaveSpecialSkill runs, so the button reflects the shots left. With
        // NumberBullet 2, the second shot raises the count to 2, and as 2 < 2 is false the button
        // goes.
        CountBullet += 1;
        if (CountBullet == 2 && g && activePanel(g->SpecialSkillLeftSplash))
            FadeAlpha(false, g->SpecialSkillLeftSplash.get());
        SpeSkill->SpecialSkill();
        CheckHaveSpecialSkill();
    } else if (g && activePanel(g->SpecialSkillLeftSplash)) {
        FadeAlpha(false, g->SpecialSkillLeftSplash.get());
    }
}

void GameManager::boostSpecialSkill(const CarsInfoObjectsAble* record, GUIManager* g) {
    // The other vehicles fire once per showing of the effect.
    if (isActiveAnimationSpecialSkill) return;
    isActiveAnimationSpecialSkill = true;
    if (g && activePanel(g->OptionSlash)) FadeAlpha(false, g->OptionSlash.get());
    if (g && g->SpeedLine && !g->SpeedLine->activeSelf()) FadeAlpha(true, g->SpeedLine.get());
    // The method is called by its name, so renaming disableSpecialAnim means changing this string
    // too. A cancelInvoke before the time is up drops the call.
    invoke("disableSpecialAnim", record ? record->timeBonusForce : 0);
    SpeSkill->SpecialSkill();
}

void GameManager::SetSpecialSkill(bool v) {
    if (GUIManager* g = gui()) setPanel(g->SpecialSkillLeftSplash, v);
}

void GameManager::disableSpecialAnim() {
    if (GUIManager* g = gui()) setPanel(g->SpeedLine, false);
}

void GameManager::CheckHaveSpecialSkill() {
    const CarsInfoObjectsAble* r = _SimpleCar ? _SimpleCar->MyCarInfo : nullptr;
    // The shot count matters for tanks only. With NumberBullet 3, the button shows at CountBullet
    // 2 and hides at 3; other vehicles need only isHaveSpecialSkill.
    bool has = r && r->isHaveSpecialSkill && (!r->isTank || CountBullet < r->NumberBullet);
    SetSpecialSkill(has);
}

void GameManager::SetHandControl() {
    Rigidbody2D* body = Car ? Car->getComponent<Rigidbody2D>() : nullptr;
    if (_PlayerCtrl && body) _PlayerCtrl->SetHandControl(*body, true);
}

// ---------------------------------------------------------------- demo ride

void GameManager::ChangeDir() {
    if (_WheelCar) {
        _WheelCar->setDir(1);
        _WheelCar->setAccelerationRate(kDemoAccelerationRate);
    }
    if (_SimpleCar) _SimpleCar->SetLayerBrokenSpecialCar();
    // ChangeDir itself runs 1 s after set-up, so the first gassing comes about 6 s after set-up
    // and then repeats until a cancelInvoke.
    invokeRepeating("GassingOn", kGassingOnDelay, kGassingOnRepeat);
}

void GameManager::GassingOn() {
    SimpleCarController* car = _SimpleCar.get();
    // The component found here is used for this call only; _SimpleCar stays null, so the next
    // repeat looks again.
    if (!car && Car) car = Car->getComponent<SimpleCarController>();
    if (!car) {
        log("Can't not get Car");
        // Ends the repetition as well, otherwise the message would be logged up to 50 times a
        // second.
        cancelInvoke();
        return;
    }
    car->setGasing(true);
}

// ---------------------------------------------------------------- arrow follow

void GameManager::onLateUpdate() {
    // Done in the late update so that the arrow takes the position the vehicle has after this
    // frame's updates. InputManager's startAiming turns the follow on.
    if (ArrowFollowCar && Arrow && Car)
        Arrow->transform().setPosition(Car->transform().position() + offset);
}

// ---------------------------------------------------------------- buttons of the level

void GameManager::BuyTrialMap() {
    const MapsInfoScriptObjectAble* map = LogicManager::instance()->CurrrentMap;
    if (!map) {
        log("not load map");
        return;
    }
    GUIManager* g = gui();
    // Shown before the balance is checked, so the panel appears whether or not the purchase
    // succeeds.
    if (g && g->FreeTrialPn && !g->FreeTrialPn->activeSelf()) FadeAlpha(true, g->FreeTrialPn.get());
    // A balance equal to the price is enough: 500 buys a map costing 500, while 499 only posts the
    // event and leaves the balance alone.
    if (Economy::instance()->money() < map->Prices) {
        PostEvent(this, EventID::OnChangeAnimationWhenNotEnought);
        return;
    }
    // The price and the bought flag are saved together.
    Economy::instance()->Purchase(map->Prices, [map] { map->setIsBuyed(true); });
    // The map selection is stored as the current level and saved before the loading scene starts,
    // so the choice is already on record when the scene changes.
    StorageLocal::instance()->setCurrentLevel(kSelectMapScene);
    SettingsStore::current().save();
    startRoutine(loadLoadingScene());
}

void GameManager::SkipPreview() {
    if (!CameraCeni) {
        log("not found cameraceni");
        // The result is kept for later calls; if the scene has no such controller, the next check
        // returns and nothing is skipped.
        CameraCeni.reset(engine().findObjectOfType<CameraCenimaticController>());
    }
    // A preview already skipped is left alone, so repeated presses do nothing.
    if (!CameraCeni || CameraCeni->GetSkip()) return;
    CameraCeni->setSkip(true);
    if (GUIManager* g = gui()) g->setBtnSkip(false);
}

void GameManager::BottomPopup(bool isEnable) {
    GUIManager* g = gui();
    if (!g) return;
    setPanel(g->botomButton, isEnable);
    if (g->OptionSlash) FadeAlpha(isEnable, g->OptionSlash.get());
}

void GameManager::BottomPopupCenimatic(bool isEnable) {
    GUIManager* g = gui();
    if (!g) return;
    setPanel(g->botomButton, isEnable);
    // Unlike BottomPopup, this does not test OptionSlash first; FadeAlpha takes a null target to
    // mean this object.
    FadeAlpha(isEnable, g->OptionSlash.get());
}

void GameManager::_OnlyBottom(bool isEnable) {
    if (GUIManager* g = gui()) setPanel(g->botomButton, isEnable);
}

void GameManager::setOptionSplash(bool v) {
    GUIManager* g = gui();
    bool present = g && g->OptionSlash;
    // Compares whether the options exist, not whether they are visible: existing options fade out
    // for false and are left untouched for true.
    if (present != v) FadeAlpha(v, present ? g->OptionSlash.get() : nullptr);
}

void GameManager::SetActiveShopPn(bool v) {
    GUIManager* g = gui();
    // All panels close first, as doing this after the fades below would close the shop just
    // opened.
    if (g) g->SetOffAllPn();
    if (!v)
        CheckHaveSpecialSkill();
    else if (g && g->SpecialSkillLeftSplash)
        FadeAlpha(false, g->SpecialSkillLeftSplash.get());
    if (!g) return;
    // The driving buttons and top options get the opposite of the shop's state, so they give way
    // to it and return when it closes.
    FadeAlpha(!v, g->botomButton.get());
    FadeAlpha(!v, g->OptionSlash.get());
    FadeAlpha(v, g->ShopPn.get());
}

void GameManager::setBtnHomeSplash(bool v) {
    if (GUIManager* g = gui()) g->setHomeSplash(v);
}

} // namespace wr
