// Whole runs of the first level with a vehicle that has a skill, through the game's own loop:
// the super motorbike's nitro started from the skill key outruns the same start on the gas, and
// the tank's cannon knocks the special box off its shelf for its points, and the level's first
// preview leaves the skill charged.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/SettingsKeys.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/ProcessState.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "race/CurrentScoreListener.h"
#include "run/GameManager.h"
#include "support/OwnedVehicles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr long kFramesPerSecond = 60;
/// One minute of game at most.
constexpr long kFrameLimit = 60 * kFramesPerSecond;
constexpr int kLV0BuildIndex = 2;

/// A session on LV0 with only `vehicleId` bought and equipped, playing `script`; its first-time
/// tour seen unless `firstVisit`.
class SkillRun {
  public:
    SkillRun(const std::string& vehicleId, const std::string& script, bool firstVisit = false) {
        ProcessState::reset(); // as at a launch
        auto data = dir_.path() / "data";
        std::filesystem::create_directories(data);
        {
            SqliteSettingsStore store(data / "settings.sqlite3", false);
            test::ownOnly(store, vehicleId);
            // The level's first-time tour has been seen: these runs start driving at once.
            store.setInt(Keys::CameraCenimatic_.key(kLV0BuildIndex), firstVisit ? 0 : 1);
            store.save();
        }
        LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.ads = "none";
        o.scene = "LV0";
        o.seed = 7;
        o.dataDir = data.string();
        o.inputScript = dir_.write("input.txt", script).string();
        session_ = std::make_unique<GameSession>(o);
        EXPECT_TRUE(session_->start());
    }
    void runUntil(double seconds) {
        long target = static_cast<long>(seconds * kFramesPerSecond);
        session_->run(target - frames_, false);
        frames_ = target;
    }
    void runToTheEnd() { session_->run(kFrameLimit, true); }
    float vehicleSpeed() const {
        GameManager* gm = GameManager::_instance.get();
        auto* body = gm && gm->Car ? gm->Car->getComponent<Rigidbody2D>() : nullptr;
        return body ? body->velocity().length() : 0;
    }
    nlohmann::json report() const { return session_->report(); }

  private:
    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
    long frames_ = 0;
};

TEST(SkillRun, TheNitroStartOutrunsTheSameStartOnTheGas) {
    // The button is ready about four seconds in (the record's cooldown); both start then.
    float speed[2], distance[2];
    for (bool nitro : {false, true}) {
        SkillRun run("super_motor", nitro ? "4.3 tap Skill\n" : "4.3 press gas\n");
        run.runUntil(4.8);
        speed[nitro] = run.vehicleSpeed();
        run.runToTheEnd();
        nlohmann::json r = run.report();
        distance[nitro] = r["stats"]["maxDistance"].get<float>();
        EXPECT_EQ(r["special_skills"]["nitro"].size(), nitro ? 1u : 0u) << r["special_skills"];
    }
    EXPECT_GT(speed[0], 1) << "the gas alone drives off";
    EXPECT_GT(speed[1], speed[0] * 1.15f)
        << "half a second in: gas " << speed[0] << ", nitro " << speed[1];
    EXPECT_GT(distance[1], distance[0] * 1.5f)
        << "flight: gas " << distance[0] << ", nitro " << distance[1];
}

TEST(SkillRun, TheTanksFirstShotKnocksTheSpecialBoxOffForItsPoints) {
    SkillRun run("car_tank", "3.3 press gas\n3.3 tap Skill\n4.3 release gas\n");
    run.runUntil(9);
    nlohmann::json r = run.report();
    const auto& shots = r["special_skills"]["shots"];
    ASSERT_EQ(shots.size(), 1u) << r.dump(2);
    EXPECT_TRUE(shots[0]["fireball"].get<bool>());
    bool hit = false;
    for (const auto& h : r["special_skills"]["fireball_hits"])
        hit = hit || h["object"] == "Special Box";
    EXPECT_TRUE(hit) << r["special_skills"].dump(2);
    EXPECT_EQ(r["events"]["OnNoteRoadMap"], 1);
    EXPECT_GE(r["score"].get<int>(), 50) << "the box's points";
}

TEST(SkillRun, AfterTheFirstVisitsPreviewTheTankIsAsReadyAsAfterAWaitOnTheRamp) {
    // The preview tour of LV0 ends about 12.5 s in; the tank's cooldown is 3 s.
    SkillRun run("car_tank", "13 press gas\n13 tap Skill\n14 release gas\n", true);
    run.runUntil(18);
    nlohmann::json r = run.report();
    EXPECT_EQ(r["special_skills"]["shots"].size(), 1u) << r["special_skills"].dump(2);
}

} // namespace
} // namespace wr
