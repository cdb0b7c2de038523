#pragma once
// The run fixture with a physics world and the game's layers: level hazards are bodies and
// contacts.
#include "platform/physics/PhysicsWorld.h"
#include "run/RunFixture.h"

#include <fstream>
#include <sstream>
#include <string>

namespace wr::test {

class WorldFixture : public RunFixture {
  protected:
    void SetUp() override {
        RunFixture::SetUp();
        std::ifstream settings(std::string(WR_RESOURCES_DIR) + "/project/PhysicsSettings.json");
        std::stringstream text;
        text << settings.rdbuf();
        dir_.write("project/PhysicsSettings.json", text.str());
        engine_->addSystem<PhysicsWorld>(*engine_);
    }
};

} // namespace wr::test
