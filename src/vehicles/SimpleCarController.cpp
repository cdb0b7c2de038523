/*
 * Runs a vehicle's throttle and decides how it breaks at a wall. Each physics step moves countGas
 * up or down and passes it to the wheels, until isDeath turns driving into idling. Entering the
 * pre-crash zone with enough throttle sets flags that the next wall contact reads: together with
 * the measured impact they choose between a full-force and a soft crash. Both paths break parts
 * off through _Carbroken, drop the walls and make the rider let go, and isJumpedOnWall keeps their
 * wall event from being posted twice.
 */
#include "vehicles/SimpleCarController.h"

#include "core/EventDispatcher.h"
#include "core/PanelLink.h"
#include "core/RunState.h"
#include "economy/StorageLocal.h"
#include "effects/EffectsManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "race/SlowmotionManager.h"
#include "stickman/PhysicsUtils.h"
#include "stickman/PlayerController.h"

#include <string>

namespace wr {

WR_REGISTER_COMPONENT(SimpleCarController);

void SimpleCarController::reflect(TypeBuilder<SimpleCarController>& t) {
    using S = SimpleCarController;
    t.field("ForceBroken", &S::ForceBroken)
        .field("postionInstantPlayer", &S::postionInstantPlayer)
        .field("_Carbroken", &S::_Carbroken)
        .field("Chair", &S::Chair)
        .field("wall", &S::wall)
        .field("PositionArrow", &S::PositionArrow)
        .field("MyCarInfo", &S::MyCarInfo)
        .field("MinGas", &S::MinGas)
        .field("MaxGas", &S::MaxGas)
        .field("MinDameCollision", &S::MinDameCollision);
}

namespace {

bool inGameplay() {
    return RunLink::isGameplay();
}

} // namespace

// ---------------------------------------------------------------- operations

void SimpleCarController::setOff() {
    // A vehicle marked as a tank keeps its motors on, even with the throttle released or after
    // death.
    if (MyCarInfo && MyCarInfo->isTank) return;
    if (!WheelsControl) return;
    for (auto& joint : WheelsControl->wheelJoints)
        if (joint) joint->setUseMotor(false);
}

// Walls and chairs switch together, so dropping the walls takes the seats away too.
void SimpleCarController::setWallCar(bool unlock) {
    for (auto& part : wall)
        if (part) part->setActive(unlock);
    for (auto& part : Chair)
        if (part) part->setActive(unlock);
}

Vec3 SimpleCarController::GetPositionArrow() const {
    return PositionArrow ? PositionArrow->transform().position() : transform().position();
}

void SimpleCarController::SetLayerBrokenSpecialCar() {
    if (_Carbroken) _Carbroken->SetLayerSpecial();
}

// ---------------------------------------------------------------- events

void SimpleCarController::onCreate() {
    RegisterListener(this, EventID::OnOutCar, &SimpleCarController::OnOutCarEvent);
    RegisterListener(this, EventID::OnGetDameWhenPlayerCollisionWallChair,
                     &SimpleCarController::GetDameCollisionEvent);
}

void SimpleCarController::onDestroy() {
    RemoveEvent(this, EventID::OnOutCar, &SimpleCarController::OnOutCarEvent);
    RemoveEvent(this, EventID::OnGetDameWhenPlayerCollisionWallChair,
                &SimpleCarController::GetDameCollisionEvent);
    // The engine sound loops and would play on after the vehicle is gone.
    engineLoop_.stop();
}

void SimpleCarController::GetDameCollisionEvent(const EventParam& obj) {
    // An event without a float value counts as no damage.
    DamePlayerWhenColl = obj.get<float>().value_or(0.0f);
    log("DamePlayerWhenColl " + std::to_string(DamePlayerWhenColl));
}

// In the menu, leaving the vehicle is merely noted. During a run it also ends the drive: the
// vehicle counts as dead and the wheels lose control at once, before the next physics step.
// PlayerOutcar later keeps enemy contacts from starting slow motion.
void SimpleCarController::OnOutCarEvent() {
    if (!RunLink::isInMenu()) {
        isDeath = true;
        PanelLink::hideDrivingButtons();
        if (WheelsControl) WheelsControl->isCancontrol = false;
    }
    PlayerOutcar = true;
}

// ---------------------------------------------------------------- start and throttle

void SimpleCarController::onStart() {
    // The order matters: initialize, the crash limits and setOff all use what findPartners looks
    // up or checks. setOff follows initialize so that the vehicle starts with its motors off.
    resetDriveState();
    findPartners();
    if (WheelsControl) WheelsControl->initialize(MyCarInfo);
    applyCrashThresholds();
    setOff();
    startEngineSounds();
}

void SimpleCarController::resetDriveState() {
    countGas = 0;
    isGasing = isDeath = isBroken = false;
}

void SimpleCarController::findPartners() {
    WheelsControl = gameObject().getComponent<WheelJointCarMovement>();
    _JoinMortor = {0, 0};
    Mypolygon = gameObject().getComponent<PolygonCollider2D>();
    if (!MyCarInfo)
        logError(gameObject().path() + ": SimpleCarController.MyCarInfo: no vehicle record; the "
                                       "template's own tuning is used");
}

// The record's values replace those of the template; without a record the template's stay. The two
// normal limits decide which tiers isBroken frees, MaxDameCollision is the impact a full-force
// crash must exceed, and below Dameoffwall a soft crash drops the walls again.
void SimpleCarController::applyCrashThresholds() {
    if (!MyCarInfo) return;
    if (_Carbroken) {
        _Carbroken->DameNomarl1 = MyCarInfo->DameNormal1;
        _Carbroken->DameNormal2 = MyCarInfo->DameNormal2;
    }
    MaxDameCollision = MyCarInfo->theAbilityToBreak;
    Dameoffwall = MyCarInfo->DameOffWall;
}

void SimpleCarController::startEngineSounds() {
    if (MyCarInfo && !MyCarInfo->nameAudioStart.empty())
        Audio::playEffect(MyCarInfo->nameAudioStart);
    // The loop waits for the start sound.
    engineLoop_ = Audio::playEffect(
        kEngineLoop, {.loop = true, .delay = kEngineLoopDelay, .volume = kEngineLoopVolume});
}

void SimpleCarController::onFixedUpdate() {
    rampThrottle();
}

void SimpleCarController::rampThrottle() {
    if (!isDeath) driveWhileAlive();
    // Tested afresh instead of with an else, so a death during the drive step idles the wheels in
    // that same step.
    if (isDeath) idleWhileDead();
}

void SimpleCarController::driveWhileAlive() {
    // Control is handed over even outside gameplay, but the throttle then stands still.
    if (WheelsControl) WheelsControl->isCancontrol = true;
    if (!inGameplay()) return;
    stepThrottle();
    if (WheelsControl) {
        WheelsControl->setDir(countGas);
        WheelsControl->settorqueDir(countGas);
    }
}

void SimpleCarController::stepThrottle() {
    // The throttle moves one smoothed frame time a step, within [MinGas, MaxGas].
    const float step = engine().time().smoothDeltaTime;
    // The limit is tested before the step is added, so countGas may pass it by a fraction of a
    // step and is set back on the next: with MaxGas 1, 0.99 plus 0.02 gives 1.01, then 1.
    if (isGasing) {
        countGas = countGas >= MaxGas ? MaxGas : countGas + step;
    } else {
        setOff();
        countGas = countGas <= MinGas ? MinGas : countGas - step;
    }
}

void SimpleCarController::idleWhileDead() {
    setOff();
    if (WheelsControl) WheelsControl->isCancontrol = false;
}

// ---------------------------------------------------------------- pre-crash zone

void SimpleCarController::onTriggerBegin(Collider& other) {
    // One trigger entry per frame, whichever handler takes it.
    if (!StorageLocal::instance()->TryBeginBlockTrigger()) return;
    if (other.gameObject().compareTag("OUTCAR2")) enterPreCrashZone();
}

void SimpleCarController::enterPreCrashZone() {
    // Speed is judged by the throttle, not by the body's velocity. Entering too slowly also takes
    // back an earlier arming, so the next wall hit is a soft crash.
    const bool tooSlow = !(countGas > kArmingThrottle);
    if (tooSlow) {
        isMaxForce = false;
        return;
    }
    // Nothing here resets this flag after it is set, so the zone arms the vehicle once.
    if (isOpenWallcoll2) return;
    isOpenWallcoll2 = true;
    armOnWalledBridge();
    isOpenWallColl = true;
}

void SimpleCarController::armOnWalledBridge() {
    // Full force needs a bridge with a wall. Without one, a fast entry sets just isOpenWallColl,
    // which softCrash uses up.
    if (RunLink::bridgeHasWall()) {
        setWallCar(false);
        isMaxForce = true;
    }
}

// ---------------------------------------------------------------- contacts

void SimpleCarController::onCollisionBegin(const Collision& collision) {
    // The first honouring handler of the frame takes the contact.
    if (!StorageLocal::instance()->TryBeginBlockColl()) return;
    GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->compareTag("WALL")) {
        // Comes before wallCrash, which starts the crash sound. It also runs when the crash itself
        // is skipped as a repeat within the frame.
        Audio::stopAllEffects();
        if (!isCollision) wallCrash(collision);
        return;
    }
    const bool riderAboard = !PlayerOutcar;
    if (other->compareTag("Enemy") && riderAboard)
        SlowmotionManager::instance()->CreateSlowmotion(
            {kEnemySlowTarget, kEnemySlowIn, kEnemySlowHold, kEnemySlowOut});
}

Routine SimpleCarController::markCollisionForFrame() {
    // While this is set, onCollisionBegin skips further wall contacts.
    isCollision = true;
    co_await Wait::endOfFrame();
    isCollision = false;
}

void SimpleCarController::wallCrash(const Collision& collision) {
    countGas = 0;
    // One wall crash per frame.
    startRoutine(markCollisionForFrame());
    // Must come before the choice below, since both crash paths read tempcol. A hard hit alone is
    // not enough for full force: with a limit of 500, an impact of 600 still ends in softCrash
    // unless the zone armed the vehicle.
    measureImpact(collision);
    playCrashSound();
    if (tempcol > MaxDameCollision && isMaxForce)
        fullForceCrash();
    else
        softCrash();
}

void SimpleCarController::measureImpact(const Collision& collision) {
    if (!RunLink::isInMenu()) {
        tempcol = PhysicsUtils::GetDamageByCollision(collision);
        return;
    }
    // In the menu every wall contact is the largest impact.
    tempcol = kLargest;
    setWallCar(false);
    PostEvent(this, EventID::OnCarCollisionWall);
}

void SimpleCarController::playCrashSound() {
    EffectsManager::instance()->PlaySoundOnce(
        kCrashSounds[Random::range(0, 2)],
        {kCrashVolume, Random::range(kCrashMinPitch, kCrashMaxPitch)}, 0);
}

void SimpleCarController::fullForceCrash() {
    countGas = 0;
    isGasing = false;
    isDeath = true;
    // A vehicle already torn apart has nothing left to break, so a further full-force hit just
    // makes the rider let go.
    if (isBroken) {
        letGoOfBrokenVehicle();
        return;
    }
    tearApart();
}

void SimpleCarController::letGoOfBrokenVehicle() {
    PlayerController* rider = RunLink::playerCtrl();
    if (!rider) return;
    rider->OffGrab();
    // A motorbike rider is held by the walls.
    if (rider->GetPlayerMotor()) setWallCar(false);
}

void SimpleCarController::tearApart() {
    // Set first, so that any later full-force hit takes the short path in fullForceCrash.
    isBroken = true;
    setWallCar(false);
    if (EventDispatcher::InstanceIfExist() && !isJumpedOnWall) wallHitPost();
    for (auto& part : Chair)
        if (part) part->setActive(false);
    // Disabling the joints lets the wheels come off the body.
    if (WheelsControl)
        for (auto& joint : WheelsControl->wheelJoints)
            if (joint) joint->setEnabled(false);
    stopBody();
    if (Mypolygon) Mypolygon->setEnabled(false);
    // The largest float as force frees all tiers whatever the limits. The measured impact goes
    // into the direction, where it strengthens the push of the special parts alone, as tier parts
    // normalise it.
    if (_Carbroken) _Carbroken->isBroken(kFullForceDirection * tempcol * ForceBroken, kLargest);
    releaseRiderHands();
}

void SimpleCarController::softCrash() {
    setWallCar(false);
    releaseRiderHands();
    // Unarmed, the impact is compared with the limits: 150 against 100 and 300 frees tier 0, tier
    // 1 and the special parts. That branch leaves isDeath alone, so the vehicle can drive on
    // unless it came through the zone.
    if (isMaxForce) {
        // Armed but not hard enough: still everything comes off.
        if (_Carbroken) _Carbroken->isBroken(kCrashDirection * tempcol * ForceBroken, kLargest);
        if (Mypolygon) Mypolygon->setEnabled(false);
        isDeath = true;
    } else {
        // Only what the impact reaches comes off.
        if (_Carbroken) _Carbroken->isBroken(kCrashDirection * tempcol * ForceBroken, tempcol);
    }
    if (isOpenWallColl) breakThroughPreCrashZone();
    // A soft knock drops the walls once more.
    if (tempcol < Dameoffwall) setWallCar(false);
}

void SimpleCarController::breakThroughPreCrashZone() {
    // Came through the pre-crash zone fast: the special parts go and the vehicle dies.
    setWallCar(false);
    // Used up by this crash; as isOpenWallcoll2 stays set, passing the zone again does not bring
    // it back.
    isOpenWallColl = false;
    if (!isJumpedOnWall) wallHitPost();
    // Special parts that isBroken has just freed already have a body and are skipped.
    if (_Carbroken) _Carbroken->BrokenObjectSpecial();
    isDeath = true;
}

void SimpleCarController::wallHitPost() {
    // Set before the event goes out, so a crash set off by a listener would not post it again.
    isJumpedOnWall = true;
    PostEvent(this, EventID::OnCarCollisionWall);
    stopBody();
}

void SimpleCarController::releaseRiderHands() {
    if (PlayerController* rider = RunLink::playerCtrl()) rider->OffGrab();
}

void SimpleCarController::stopBody() {
    if (auto* body = gameObject().getComponent<Rigidbody2D>()) body->setVelocity({0, 0});
}

} // namespace wr
