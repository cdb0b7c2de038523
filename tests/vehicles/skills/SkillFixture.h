#pragma once
// The vehicle fixture with what the special skills reach for: a camera rig following the
// rider, the effects pool holding the fireball (or not), and clocks of game and real time.
#include "effects/SimplePool.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/CameraRigSystem.h"
#include "platform/render/Camera.h"
#include "race/SlowmotionManager.h"
#include "vehicles/VehicleFixture.h"

namespace wr::test {

class SkillTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        flatGround();
        engine().addSystem<CameraRigSystem>(engine());
        GameObject& cam = engine().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        rig_ = &cam.addComponent<CameraRig>();
        rider_ = &engine().createObject("Rider");
        rider_->transform().setPosition({0, 3, 0});
        run().Player.reset(rider_);
        rig_->addCameraTarget(*rider_);
    }
    void TearDown() override {
        SlowmotionManager::instance()->StopSlowmotion();
        VehicleTest::TearDown();
    }

    /// The effects pool with `fireballs` pre-made fireballs of the game's own template.
    SimplePool& makePool(int fireballs) {
        auto& pool = engine().createObject("SimplePool").addComponent<SimplePool>();
        pool.objectTemplates = {Template{"Effects/fireBallBase"}};
        pool.amountToBuffer = {fireballs};
        return pool;
    }
    size_t idleFireballs(SimplePool& pool) const {
        return pool.pooledObjects.empty() ? 0 : pool.pooledObjects[0].size();
    }
    /// Runs frames until `seconds` of game time have passed.
    void runGameSeconds(double seconds) {
        double end = engine().time().time + seconds;
        while (engine().time().time < end - 1e-9)
            step();
    }
    /// Runs frames until `seconds` of real time have passed.
    void runRealSeconds(double seconds) { step(static_cast<int>(seconds / kStep + 0.5)); }

    CameraRig& rig() { return *rig_; }
    GameObject& rider() { return *rider_; }

  private:
    CameraRig* rig_ = nullptr;
    GameObject* rider_ = nullptr;
};

} // namespace wr::test
