#pragma once
// The run fixture with a physics world and the game's layers: level hazards are bodies and
// contacts.
#include "platform/physics/PhysicsWorld.h"
#include "run/RunFixture.h"

namespace wr::test {

class WorldFixture : public RunFixture {
  protected:
    void SetUp() override {
        RunFixture::SetUp();
        copyShipped({"project/PhysicsSettings.json"});
        engine().addSystem<PhysicsWorld>(engine());
    }
};

} // namespace wr::test
