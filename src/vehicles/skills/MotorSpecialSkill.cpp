/*
 * Spends a timed boost and recharges it with a counter. onUpdate arms CanNitro once the counter
 * passes the cooldown; SpecialSkill uses it up, rereads the vehicle's numbers and starts the boost
 * routine, which reapplies the faster rate each frame. KeepingNitro is shared: it keeps a second
 * routine out, and clearing it from outside ends the running one.
 */
#include "vehicles/skills/MotorSpecialSkill.h"

#include "core/EventDispatcher.h"
#include "core/RunCommands.h"
#include "core/RunState.h"
#include "economy/CarsInfoObjectsAble.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "vehicles/skills/SkillReport.h"

#include <algorithm>

namespace wr {

void MotorSpecialSkill::onCreate() {
    RegisterListener(this, EventID::OnOutCar, &MotorSpecialSkill::OnOutCarEvent);
}

void MotorSpecialSkill::onDestroy() {
    RemoveEvent(this, EventID::OnOutCar, &MotorSpecialSkill::OnOutCarEvent);
}

void MotorSpecialSkill::OnOutCarEvent() {
    // Clearing CanNitro alone would not last: with a full counter the next update would set it
    // again, so riderOut_ blocks that.
    CanNitro = false;
    riderOut_ = true;
}

void MotorSpecialSkill::refresh() {
    simple.reset(gameObject().getComponent<SimpleCarController>());
    wheelMove.reset(gameObject().getComponent<WheelJointCarMovement>());
    Mycar = simple ? simple->MyCarInfo : nullptr;
    if (PlayerController* rider = RunLink::playerCtrl())
        PlayerControl.reset(rider);
    else if (GameObject* player = RunLink::playerObject())
        PlayerControl.reset(player->getComponentInChildren<PlayerController>());
    // Without a record the numbers from the last successful refresh stay in use.
    if (!Mycar) return;
    timeNitro = Mycar->timeCownDownSpecialSkill;
    tempSpeed = Mycar->AccelerationRate;
    Speed = Mycar->ForceSpecialSkillAccelerationRate;
}

void MotorSpecialSkill::onStart() {
    refresh();
}

void MotorSpecialSkill::onUpdate() {
    if (CoutimeNitro <= timeNitro)
        CoutimeNitro += engine().time().deltaTime;
    else if (!riderOut_)
        CanNitro = true;
}

void MotorSpecialSkill::SpecialSkill() {
    if (!CanNitro) {
        log("CanNitro =false");
        return;
    }
    CanNitro = false;
    CoutimeNitro = 0;
    refresh();
    startRoutine(boost(Mycar ? Mycar->timeBonusForce : 0));
    RunLink::endSpecialSkillAnimation();
    PostEvent(this, EventID::OnPlayerClickNitroNotTank);
    // The flag is set only when a record and a rider are both there, so a nitro without them
    // leaves the strengthening to a later one. A PlayerForce of 200 with 100 percent gives a push
    // of 400.
    if (!IsNitroed && Mycar && PlayerControl) {
        IsNitroed = true;
        float push = Mycar->PlayerForce * (1 + Mycar->PercentForcePlayerWhenUseNitro / 100);
        PlayerControl->setRateJump(push);
    }
}

float MotorSpecialSkill::vehicleSpeed() const {
    const auto* body = gameObject().getComponent<Rigidbody2D>();
    return body ? body->velocity().length() : 0;
}

Routine MotorSpecialSkill::boost(float seconds) {
    if (KeepingNitro) co_return;
    KeepingNitro = true;
    SkillReport::boostStarted(engine().time().time, vehicleSpeed());
    float peak = vehicleSpeed();
    float timer = 0;
    while (KeepingNitro && timer < seconds) {
        if (wheelMove) wheelMove->setAccelerationRate(Speed);
        if (simple) simple->setGasing(true);
        peak = std::max(peak, vehicleSpeed());
        timer += engine().time().deltaTime;
        co_await Wait::frames(1);
    }
    if (!KeepingNitro) co_return; // stopped from outside: the boosted rate stays
    // Speed holds the normal rate from here until refresh loads the boosted one for the next
    // nitro.
    Speed = tempSpeed;
    if (wheelMove) wheelMove->setAccelerationRate(tempSpeed);
    // The last sample in the loop is a frame old, so the end speed is compared as well.
    SkillReport::boostEnded(engine().time().time, vehicleSpeed(), std::max(peak, vehicleSpeed()));
    co_await Wait::frames(1);
    KeepingNitro = false;
}

WR_REGISTER_COMPONENT(MotorSpecialSkill);

} // namespace wr
