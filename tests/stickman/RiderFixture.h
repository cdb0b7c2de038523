#pragma once
// A run in play with the shipped rider: an engine with a fixed 0.02 s frame (one physics step
// per frame), the run controller in `gameplay`, run statistics, the interface hub with its
// countdown panel, and the rider template placed far from everything.
#include "economy/LogicManager.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "race/RaceStatsManager.h"
#include "run/GameManager.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPhysicsController.h"
#include "stickman/StickmanPhysicsLimb.h"
#include "stickman/StickmanPlayer.h"
#include "support/EngineFixture.h"
#include "ui/GUIManager.h"

#include <memory>
#include <string>

namespace wr::test {

class RiderTest : public EngineFixture {
  protected:
    static constexpr float kStep = kDefaultFixedDeltaTime;
    /// Far below and behind the origin, so the rider sets no height or distance record.
    static constexpr Vec3 kFarAway{-40, -20, 0};

    void SetUp() override {
        makeEngine(
            {.frameSeconds = kPhysicsFrame, .shippedResources = true, .memorySettings = true});
        engine().addSystem<PhysicsWorld>(engine());
        store_ = engine().system<NullSettingsStore>();
        GameObject& run = engine().createObject("GameManager");
        gm_ = &run.addComponent<GameManager>();
        gm_->endCountdownSeconds = 0; // the countdown panel shows; no end of run follows
        stats_ = &engine().createObject("Stats").addComponent<RaceStatsManager>();
        GameObject& hub = engine().createObject("GUI");
        gui_ = &hub.addComponent<GUIManager>();
        GameObject& countdown = engine().createObject("CountimeEndGamePn", &hub);
        countdown.setActive(false);
        gui_->CountimeEndGamePn.reset(&countdown);
    }

    /// Spawns `templ` at `at`, caches it in the run controller and starts play.
    GameObject& spawnRider(Vec3 at = kFarAway, const char* templ = "Player/Player",
                           bool still = false) {
        rider_ = engine().instantiate(Template{templ}, at, Quat{});
        EXPECT_NE(rider_, nullptr);
        if (still)
            for (auto* rb : rider_->getComponentsInChildren<Rigidbody2D>(true))
                rb->setBodyType(RigidbodyType2D::Kinematic);
        gm_->Player.reset(rider_);
        gm_->_PlayerCtrl.reset(rider_->getComponent<PlayerController>());
        gm_->_StickmanPlayer.reset(rider_->getComponent<StickmanPlayer>());
        gm_->setGameState(GameState::gameplay);
        engine().frame(); // first-frame moments
        return *rider_;
    }
    /// Spawns the rider held still in the air (kinematic), so a limb's speed is exactly 0.
    GameObject& spawnStillRider(Vec3 at = kFarAway) {
        return spawnRider(at, "Player/Player", true);
    }

    PlayerController& ctrl() { return *rider_->getComponent<PlayerController>(); }
    StickmanPlayer& player() { return *rider_->getComponent<StickmanPlayer>(); }
    GameObject& part(const std::string& path) {
        GameObject* o = path == "." ? rider_ : rider_->findChild(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    StickmanPhysicsLimb& limb(const std::string& path) {
        return *part(path).getComponent<StickmanPhysicsLimb>();
    }
    StickmanPhysicsController& controller(const std::string& path) {
        return *part(path).getComponent<StickmanPhysicsController>();
    }
    /// Where the limb's collider is centred (world).
    Vec3 limbCentre(const std::string& path) {
        GameObject& o = part(path);
        auto* c = o.getComponent<Collider>();
        return o.transform().transformPoint(Vec3(c ? c->offset() : Vec2{}));
    }

    NullSettingsStore* store_ = nullptr;
    GameManager* gm_ = nullptr;
    RaceStatsManager* stats_ = nullptr;
    GUIManager* gui_ = nullptr;
    GameObject* rider_ = nullptr;
};

} // namespace wr::test
