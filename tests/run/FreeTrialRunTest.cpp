// A free-trial run of LV0 in a game session: as the map's trial rules say, its score does not
// change, its end shows the free-trial panel instead of the end-of-run screen, and no gold, best
// score or record comes of it.
#include "economy/Economy.h"
#include "economy/LogicManager.h"
#include "economy/SettingsKeys.h"
#include "platform/input/Input.h"
#include "race/CurrentScoreListener.h"
#include "run/GameManager.h"
#include "support/EngineFixture.h"

namespace wr::test {

class FreeTrialRunTest : public EngineFixture {
  protected:
    void TearDown() override {
        if (LogicManager* logic = LogicManager::instance()) logic->setIsFreeTrial(false);
        EngineFixture::TearDown();
    }
};

TEST_F(FreeTrialRunTest, ScoresNothingShowsTheTrialPanelAndKeepsNothing) {
    LaunchOptions o = launchOptions("LV0");
    o.ads = "none";
    o.inputScript = dir_.write("input.txt", "0.5 press gas\n").string();
    startSession(o);
    LogicManager::instance()->setIsFreeTrial(true);
    int32_t gold = Economy::instance()->money();
    for (int f = 0; f < 60 * 60 && GameManager::_instance->gameState() != GameState::after_gameplay;
         ++f) {
        runFrames(1);
        ASSERT_EQ(CurrentScoreListener::numScore, 0) << "frame " << f;
    }
    ASSERT_EQ(GameManager::_instance->gameState(), GameState::after_gameplay);
    runSeconds(0.5);
    EXPECT_TRUE(shown("Canvas/FreeTrialPn"));
    EXPECT_FALSE(shown("Canvas/RaceFinish"));
    EXPECT_EQ(Economy::instance()->money(), gold);
    EXPECT_EQ(Keys::_Score.get("LV0"), 0) << "no best score";
    EXPECT_EQ(Keys::DistanceReach.get(), 0.0f) << "no records";
}

} // namespace wr::test
