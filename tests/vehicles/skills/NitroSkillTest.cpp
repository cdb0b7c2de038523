// The nitro on the shipped vehicle templates: which templates carry it, the boost of the wheel
// drive and the held throttle for the record's time, a boost of no time, the rider's stronger
// push on the first nitro only, and no nitro once the rider is out.
#include "core/EventDispatcher.h"
#include "stickman/PlayerController.h"
#include "vehicles/skills/MotorSpecialSkill.h"
#include "vehicles/skills/SkillFixture.h"
#include "vehicles/skills/TankSpecialSkill.h"

namespace wr::test {
namespace {

// Fires the nitro by calling SpecialSkill() directly on a spawned sport car, lets game time pass
// and reads the drive, the throttle and the skill's flags. Tests tune a copy of the catalogue
// record and hand it to car(), which passes on its address; the copy must therefore outlive the
// car's use of it. The rider's control is registered before the nitro fires, as the push is read
// right after that call.
class Nitro : public SkillTest {
  protected:
    /// The sport car with its record replaced by `record` (a copy the test tunes).
    GameObject& car(const CarsInfoObjectsAble& record) {
        GameObject& c = spawn(templateOf("06_SportCar"), 0);
        // Replaced before the first step, so no frame runs on the template's own record.
        controller(c).MyCarInfo = &record;
        step();
        return c;
    }
    static MotorSpecialSkill& nitro(GameObject& c) { return *c.getComponent<MotorSpecialSkill>(); }
    PlayerController& riderControl() {
        auto& pc = rider().addComponent<PlayerController>();
        run()._PlayerCtrl.reset(&pc);
        return pc;
    }
    // Returned by value, so tuning it leaves the shared catalogue alone. If the car is missing,
    // the failure is recorded and an empty record lets the test go on.
    static CarsInfoObjectsAble sportRecord() {
        for (const CarsInfoObjectsAble* r : Catalogue::current().cars())
            if (r && r->id == "car_sport") return *r;
        ADD_FAILURE() << "no sport car in the catalogue";
        return {};
    }
};

TEST_F(Nitro, EveryVehicleWhoseRecordHasASkillCarriesTheMatchingOne) {
    for (const std::string& path : templates()) {
        SCOPED_TRACE(path);
        restart();
        GameObject& c = spawn(path, 0);
        const CarsInfoObjectsAble* r = controller(c).MyCarInfo;
        ASSERT_NE(r, nullptr);
        bool tank = c.getComponent<TankSpecialSkill>() != nullptr;
        bool motor = c.getComponent<MotorSpecialSkill>() != nullptr;
        // Both comparisons are equalities, so a record without a skill must have neither
        // component.
        EXPECT_EQ(tank, r->isHaveSpecialSkill && r->isTank);
        EXPECT_EQ(motor, r->isHaveSpecialSkill && !r->isTank);
    }
}

TEST_F(Nitro, BoostsTheDriveAndHoldsTheThrottleForTheRecordsTimeThenRestores) {
    CarsInfoObjectsAble record = sportRecord();
    record.timeBonusForce = 1;
    GameObject& c = car(record);
    nitro(c).SpecialSkill();
    EXPECT_TRUE(nitro(c).KeepingNitro);
    EXPECT_EQ(drive(c).getAccelerationRate(), record.ForceSpecialSkillAccelerationRate);
    EXPECT_TRUE(controller(c).GetGasing());
    // Letting go of the throttle here shows that the boost holds it: half way through its 1 s it
    // is on again. The second wait passes the end, at 1.1 s.
    controller(c).setGasing(false);
    runGameSeconds(0.5);
    EXPECT_TRUE(controller(c).GetGasing()) << "the throttle stays held while the boost burns";
    runGameSeconds(0.6);
    EXPECT_EQ(drive(c).getAccelerationRate(), record.AccelerationRate);
    step();
    EXPECT_FALSE(nitro(c).KeepingNitro);
}

TEST_F(Nitro, ABoostOfNoTimeRestoresTheAccelerationAtOnceAndHoldsNoThrottle) {
    CarsInfoObjectsAble record = sportRecord();
    record.timeBonusForce = 0;
    GameObject& c = car(record);
    // The 1 makes the later write visible: the record's rate can only be read back if something
    // restored it.
    drive(c).setAccelerationRate(1);
    nitro(c).SpecialSkill();
    EXPECT_EQ(drive(c).getAccelerationRate(), record.AccelerationRate);
    EXPECT_FALSE(controller(c).GetGasing());
    step(3);
    EXPECT_FALSE(controller(c).GetGasing());
    EXPECT_FALSE(nitro(c).KeepingNitro);
}

// 10 raised by 50 percent is 15; a second increase on top would give 22.5.
TEST_F(Nitro, TheRidersPushGrowsOnTheFirstNitroOnly) {
    CarsInfoObjectsAble record = sportRecord();
    record.PlayerForce = 10;
    record.PercentForcePlayerWhenUseNitro = 50;
    record.timeBonusForce = 0.1f;
    PlayerController& pc = riderControl();
    GameObject& c = car(record);
    nitro(c).SpecialSkill();
    EXPECT_FLOAT_EQ(pc.getRateJump(), 15);
    runGameSeconds(record.timeCownDownSpecialSkill + 0.1);
    ASSERT_TRUE(nitro(c).CanNitro);
    nitro(c).SpecialSkill();
    EXPECT_FALSE(nitro(c).CanNitro) << "the second nitro fired";
    EXPECT_FLOAT_EQ(pc.getRateJump(), 15);
}

TEST_F(Nitro, IsRefusedDuringItsCooldownAndForGoodOnceTheRiderIsOut) {
    CarsInfoObjectsAble record = sportRecord();
    GameObject& c = car(record);
    nitro(c).SpecialSkill();
    LogCapture::clear();
    // One second short of the cooldown; the 1.1 s that follow pass its end by 0.1 s.
    runGameSeconds(record.timeCownDownSpecialSkill - 1);
    nitro(c).SpecialSkill();
    EXPECT_TRUE(LogCapture::contains("CanNitro =false"));
    runGameSeconds(1.1);
    ASSERT_TRUE(nitro(c).CanNitro);
    EventDispatcher::instance()->PostEvent(EventID::OnOutCar);
    EXPECT_FALSE(nitro(c).CanNitro);
    runGameSeconds(record.timeCownDownSpecialSkill + 1);
    EXPECT_FALSE(nitro(c).CanNitro) << "the cooldown does not bring it back";
}

} // namespace
} // namespace wr::test
