// Whole runs of the water levels through the game's own loop, with one vehicle bought and
// equipped: on Shark Reef the tank's shot bursts on the crate over the reef and goes back to
// the effects pool, the rider's hands grab the rocket, and the rocket, no longer stopped by the
// crate, carries the rider to the far shore; on Shark Bay the plain splash rocks the barrel,
// which rights itself.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/SettingsKeys.h"
#include "effects/SimplePool.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/LevelRun.h"
#include "support/OwnedVehicles.h"
#include "support/SeenTours.h"
#include "support/TempDir.h"
#include "vehicles/rocket/StickmanHandGrabRocket.h"
#include "vehicles/skills/TankSpecialSkill.h"
#include "world/water/Buoyancy2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace wr {
namespace {

constexpr long kFramesPerSecond = 60;
constexpr long kFrameLimit = 60 * kFramesPerSecond;

/// A session on LV`level` with only `vehicleId` bought and equipped, its tour seen, playing
/// `script` with seed 7, its map current.
class WaterLevelRun {
  public:
    WaterLevelRun(int level, const std::string& vehicleId, const std::string& script) {
        test::resetRunCounters();
        auto data = dir_.path() / "data";
        test::markToursSeen(data);
        {
            SqliteSettingsStore store(data / "settings.sqlite3", false);
            test::ownOnly(store, vehicleId);
            store.save();
        }
        LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.ads = "none";
        o.scene = "LV" + std::to_string(level);
        o.seed = 7;
        o.dataDir = data.string();
        o.inputScript = dir_.write("input.txt", script).string();
        session_ = std::make_unique<GameSession>(o);
        EXPECT_TRUE(session_->start());
        test::makeMapCurrent(level);
    }
    /// Plays frame by frame to the run's end (a minute at most), calling `each` after each.
    void play(const std::function<void()>& each) {
        for (long f = 0; f < kFrameLimit && !RunSignal::hasEnded(); ++f) {
            session_->run(1, false);
            each();
        }
    }
    Engine& engine() { return session_->engine(); }
    double gameTime() { return engine().time().time; }
    nlohmann::json report() const { return session_->report(); }

  private:
    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
};

std::vector<StickmanHandGrabRocket*> riderHands(Engine& engine) {
    std::vector<StickmanHandGrabRocket*> out;
    engine.forEachObject([&](GameObject& o) {
        if (auto* h = o.getComponent<StickmanHandGrabRocket>()) out.push_back(h);
    });
    return out;
}

TEST(WaterLevelsRun, TheTanksShotClearsTheReefCrateSoTheRocketReachesTheFarShore) {
    // The tank drives off 3 s in and fires on the way up the ramp.
    WaterLevelRun run(13, "car_tank", "3 press gas\n4 tap Skill\n");
    Ref<GameObject> fireball;
    double parkedAt = -1;
    std::vector<StickmanHandGrabRocket*> hands;
    run.play([&] {
        if (hands.empty()) hands = riderHands(run.engine());
        if (!fireball)
            if (GameObject* f = run.engine().find(TankSpecialSkill::kFireballKey))
                fireball.reset(f);
        if (fireball && parkedAt < 0 && !fireball->activeInHierarchy()) parkedAt = run.gameTime();
    });
    nlohmann::json r = run.report();
    const auto& skills = r["special_skills"];
    ASSERT_EQ(skills["shots"].size(), 1u) << skills.dump(2);
    double shotAt = skills["shots"][0]["time"].get<double>();
    double crateHitAt = -1;
    for (const auto& h : skills["fireball_hits"])
        if (h["object"] == "Reef Crate") crateHitAt = h["time"].get<double>();
    ASSERT_GT(crateHitAt, 0) << "the shot meets the crate: " << skills.dump(2);
    // It bursts there: back in the pool at once, long before its five seconds are up.
    ASSERT_TRUE(fireball);
    EXPECT_NEAR(parkedAt, crateHitAt, 0.1) << "shot at " << shotAt;
    EXPECT_EQ(fireball->parent(), &SimplePool::_instance->gameObject());
    ASSERT_EQ(hands.size(), 2u);
    for (auto* hand : hands)
        EXPECT_TRUE(hand->grabed) << "each hand grabbed the rocket";
    EXPECT_EQ(r["missions"], 3) << "the crate, the rocket and the far shore";
}

TEST(WaterLevelsRun, WithTheCrateInItsWayTheRocketDropsTheRiderIntoTheReef) {
    WaterLevelRun run(13, "car_standart", "0.5 press gas\n");
    Ref<GameObject> rocket(run.engine().find("Rocket"));
    ASSERT_TRUE(rocket);
    float rocketLastX = 0;
    run.play([&] {
        if (rocket->activeInHierarchy()) rocketLastX = rocket->transform().position().x;
    });
    EXPECT_GT(rocketLastX, 115) << "the rocket stopped at the crate (x 125)";
    EXPECT_LT(rocketLastX, 126) << "the rocket stopped at the crate (x 125)";
    EXPECT_EQ(run.report()["missions"], 2) << "the rocket and the reef, not the far shore";
}

TEST(WaterLevelsRun, ThePlainSplashRocksTheBarrelInTheBayAndItRightsItself) {
    WaterLevelRun run(8, "car_standart", "0.5 press gas\n");
    GameObject* barrel = run.engine().find("Bay Barrel");
    ASSERT_NE(barrel, nullptr);
    auto* body = barrel->getComponent<Rigidbody2D>();
    ASSERT_TRUE(body && barrel->getComponent<Buoyancy2D>());
    float biggestLean = 0, uprightAfterIt = 180;
    run.play([&] {
        float lean = std::fabs(body->rotation());
        if (lean > biggestLean) {
            biggestLean = lean;
            uprightAfterIt = lean;
        }
        uprightAfterIt = std::min(uprightAfterIt, lean);
    });
    EXPECT_LT(body->centerOfMass().y, -0.3) << "its ballast sits low";
    EXPECT_GT(biggestLean, 30) << "the splash knocks it over";
    EXPECT_LT(uprightAfterIt, 5) << "and it swings back upright";
}

} // namespace
} // namespace wr
