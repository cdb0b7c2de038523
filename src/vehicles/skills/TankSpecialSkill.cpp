/*
 * Fires a pooled projectile and stages the shot around it. SpecialSkill rereads the vehicle's
 * cooldown, takes the aim from two marker objects, pushes the tank back, launches the fireball
 * and, if there was one, starts slow motion and the camera routine. CanShot is shared: a shot
 * clears it, and either the cooldown counter in onUpdate or the end of the camera routine sets it
 * again.
 */
#include "vehicles/skills/TankSpecialSkill.h"

#include "core/RunCommands.h"
#include "core/RunState.h"
#include "economy/CarsInfoObjectsAble.h"
#include "economy/StorageLocal.h"
#include "effects/SimplePool.h"
#include "platform/camera/CameraRig.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "race/SlowmotionManager.h"
#include "vehicles/SimpleCarController.h"
#include "vehicles/skills/SkillReport.h"

namespace wr {
namespace {

CameraRig* cameraRig() {
    Engine* e = Engine::currentIfAny();
    return e ? e->findObjectOfType<CameraRig>() : nullptr;
}

void activateChildren(GameObject& obj) {
    for (const auto& child : obj.children())
        child->setActive(true);
}

} // namespace

void TankSpecialSkill::reflect(TypeBuilder<TankSpecialSkill>& t) {
    t.field("PosBullet", &TankSpecialSkill::PosBullet)
        .field("TargetBullet", &TankSpecialSkill::TargetBullet)
        .field("Jet", &TankSpecialSkill::Jet)
        .field("Speed", &TankSpecialSkill::Speed)
        .field("MyRigi", &TankSpecialSkill::MyRigi)
        .field("TimeShot", &TankSpecialSkill::TimeShot);
}

void TankSpecialSkill::refreshRecord() {
    // Without a car controller the earlier record is kept, and without a record TimeShot keeps its
    // last value.
    if (auto* car = gameObject().getComponent<SimpleCarController>()) _tankInfo = car->MyCarInfo;
    if (_tankInfo) TimeShot = _tankInfo->timeCownDownSpecialSkill;
}

void TankSpecialSkill::onStart() {
    refreshRecord();
}

void TankSpecialSkill::onUpdate() {
    // The gun is armed on the update after the counter passes TimeShot: with 3 and steps of 0.5 it
    // still adds at 3.0, stops at 3.5 and arms on the next update.
    if (CountTimeShot <= TimeShot)
        CountTimeShot += engine().time().deltaTime;
    else
        CanShot = true;
}

void TankSpecialSkill::SpecialSkill() {
    refreshRecord();
    if (!CanShot) return;
    CanShot = false;
    CountTimeShot = 0;
    if (PosBullet && TargetBullet) {
        // A barrel at (2, 1) and a target at (5, 5) give (3, 4), so aim is (0.6, 0.8) and a Jet of
        // 100 pushes the tank by (-60, -80). If either marker is missing, the previous direction
        // is used.
        Vec3 d = TargetBullet->transform().position() - PosBullet->transform().position();
        DirBullet = {d.x, d.y};
    }
    Vec2 aim = DirBullet.normalized();
    if (MyRigi) MyRigi->addForce(aim * -Jet);
    GameObject* fireball = launchFireball(aim);
    SkillReport::shot(engine().time().time, PosBullet ? PosBullet->transform().position() : Vec3{},
                      aim, fireball);
    if (!fireball) return; // no pooled fireball: recoil only, ready again by the cooldown
    // The slow motion's three phases add up to 4.5 real seconds, so they fit inside the 5 seconds
    // of the shot camera.
    SlowmotionManager::instance()->CreateSlowmotion({kSlowTarget, kSlowIn, kSlowHold, kSlowOut});
    startRoutine(shotCamera(kShotCameraSeconds, Ref<GameObject>(fireball)));
}

GameObject* TankSpecialSkill::launchFireball(Vec2 aim) {
    SimplePool* pool = SimplePool::_instance.get();
    GameObject* fireball = pool ? pool->GetObjectForType(kFireballKey, true) : nullptr;
    if (!fireball) return nullptr;
    activateChildren(*fireball);
    if (PosBullet) fireball->transform().setPosition(PosBullet->transform().position());
    if (auto* body = fireball->getComponent<Rigidbody2D>()) {
        // A reused fireball may still carry speed from its last flight, which would add to this
        // shot.
        body->setVelocity({});
        body->addForce(aim * Speed);
    }
    return fireball;
}

Routine TankSpecialSkill::shotCamera(float seconds, Ref<GameObject> fireball) {
    CameraRig* rig = cameraRig();
    fireball_ = fireball;
    RunLink::_OnlyBottom(false);
    if (rig && fireball) {
        rig->removeAllCameraTargets(kDropTargetsSeconds);
        rig->addCameraTarget(*fireball, 1, 1, 0, {});
        rig->setViewSize(kShotViewSize, kZoomSeconds, EaseType::Linear);
    }
    co_await Wait::realSeconds(seconds);
    // The rig is looked up again because the pointer from before the wait may no longer be valid;
    // the fireball is tested again below for the same reason.
    rig = cameraRig();
    RunLink::CheckHaveSpecialSkill();
    CanShot = true;
    SlowmotionManager::instance()->StopSlowmotion();
    RunLink::_OnlyBottom(true);
    if (rig) {
        if (fireball) rig->removeCameraTarget(*fireball, 0);
        rig->setViewSize(StorageLocal::instance()->SizeCamera(), kZoomSeconds, EaseType::Linear);
        if (GameObject* player = RunLink::playerObject())
            rig->addCameraTarget(*player, 1, 1, 0, {});
    }
    fireball_.reset();
}

WR_REGISTER_COMPONENT(TankSpecialSkill);

} // namespace wr
