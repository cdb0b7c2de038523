// A free-trial run of LV0 in a game session: its score counts up on the screen as in any run,
// and its end panel shows the score and the statistics; no gold, best score, record or
// achievement comes of it, and the next run starts from 0.
#include "core/RaceStats.h"
#include "economy/Economy.h"
#include "economy/LogicManager.h"
#include "economy/SettingsKeys.h"
#include "platform/input/Input.h"
#include "run/GameManager.h"
#include "support/EngineFixture.h"
#include "ui/UIFreeTrailPn.h"

namespace wr::test {

class FreeTrialRunTest : public EngineFixture {
  protected:
    void TearDown() override {
        if (LogicManager* logic = LogicManager::instance()) logic->setIsFreeTrial(false);
        EngineFixture::TearDown();
        Input::reset();
    }
    std::string text(const std::string& path) { return component<UIText>(path).text; }
};

TEST_F(FreeTrialRunTest, ShowsItsScoreAndStatisticsAndKeepsNothing) {
    LaunchOptions o = launchOptions("LV0");
    o.ads = "none";
    o.inputScript = dir_.write("input.txt", "0.5 press gas\n").string();
    startSession(o);
    LogicManager::instance()->setIsFreeTrial(true);
    int32_t gold = Economy::instance()->money();
    bool scoredDuringTheRun = false;
    for (int f = 0; f < 60 * 60 && GameManager::_instance->gameState() != GameState::after_gameplay;
         ++f) {
        runFrames(1);
        scoredDuringTheRun = scoredDuringTheRun || text("Canvas/ScoreBox/Score") != " 0";
    }
    ASSERT_EQ(GameManager::_instance->gameState(), GameState::after_gameplay);
    runSeconds(0.5);
    EXPECT_TRUE(scoredDuringTheRun) << "the score counts up during a trial";
    ASSERT_TRUE(shown("Canvas/FreeTrialPn"));
    EXPECT_FALSE(shown("Canvas/RaceFinish"));
    std::string score = text("Canvas/FreeTrialPn/Card/Score");
    ASSERT_EQ(score.rfind("Score ", 0), 0u) << score;
    EXPECT_GT(std::stoi(score.substr(6)), 0);
    std::string stats = text("Canvas/FreeTrialPn/Card/Stats");
    EXPECT_NE(stats.find("Distance "), std::string::npos) << stats;
    EXPECT_EQ(stats.find("Distance 0.0m"), std::string::npos)
        << "the run's own distance: " << stats;
    // Nothing of it is kept.
    EXPECT_EQ(Economy::instance()->money(), gold);
    EXPECT_EQ(Keys::_Score.get("LV0"), 0) << "no best score";
    EXPECT_EQ(Keys::AirTimeReach.get(), 0.0f) << "no records";
    EXPECT_EQ(Keys::HeightReach.get(), 0.0f);
    EXPECT_EQ(Keys::DistanceReach.get(), 0.0f);
    EXPECT_EQ(CurrentScoreListener::numScore, 0) << "the next run starts from 0";
}

TEST(UIFreeTrailPn, TheStatisticsLineUsesTheEndOfRunFormats) {
    RaceStats s;
    s.airTime = 12.34f;
    s.maxHeight = 8.06f;
    s.maxDistance = 1234.56f;
    s.fracturesCount = 7;
    EXPECT_EQ(
        UIFreeTrailPn::statsLine(s),
        "Air time 12.3s  \u00b7  Height 8.1m  \u00b7  Distance 1,234.6m  \u00b7  Fractures 7");
}

} // namespace wr::test
