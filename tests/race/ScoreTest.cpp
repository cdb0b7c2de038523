/*
 * Checks the score of a run and the stored best score of a level. Score events pass through the
 * shared dispatcher to a listener in the opened scene, which adds them to a static total and shows
 * it in the text beside it. The best score is kept in the settings by level name.
 */
#include "economy/SettingsKeys.h"
#include "race/ScoreManager.h"
#include "run/RunFixture.h"

namespace wr {
namespace {

using test::RunFixture;

class ScoreTest : public RunFixture {
  protected:
    void SetUp() override {
        RunFixture::SetUp();
        open("LV0", R"([{"name": "Score", "components": [{"type": "UIText"},
                                                         {"type": "CurrentScoreListener"}]}])");
    }
    void post(const EventParam& p = {}) {
        EventDispatcher::instance()->PostEvent(EventID::OnPostScore, p);
    }
    std::string shown() { return component<UIText>("Score").text; }
};

TEST_F(ScoreTest, PostsWithoutPointsCountOneAndPointsCountThemselves) {
    EXPECT_EQ(shown(), " 0");
    post();
    post();
    post();
    post(int32_t{10});
    EXPECT_EQ(CurrentScoreListener::numScore, 13);
    // An explicit 0 must be told apart from an event without points, which counts one.
    post(int32_t{0});
    EXPECT_EQ(CurrentScoreListener::numScore, 13) << "zero points add nothing";
    EXPECT_EQ(shown(), "13");
}

TEST_F(ScoreTest, AFreeTrialScoresNothing) {
    LogicManager::instance()->setIsFreeTrial(true);
    post();
    post(int32_t{10});
    EXPECT_EQ(CurrentScoreListener::numScore, 0);
    EXPECT_EQ(shown(), " 0");
    // The flag lives in a shared instance, so it is put back.
    LogicManager::instance()->setIsFreeTrial(false);
}

TEST_F(ScoreTest, TheBestScoreIsReadAsStoredFromTheFirstReadOn) {
    // The level has to be chosen first, because score() takes no level name.
    StorageLocal::instance()->setCurrentLevel("LV3");
    Keys::_Score.set("LV3", 500);
    ScoreManager* scores = ScoreManager::instance();
    EXPECT_EQ(scores->score(), 500) << "a first read of 0 would let a weak run replace the best";
    scores->setScore(640);
    EXPECT_EQ(Keys::_Score.get("LV3"), 640);
    EXPECT_EQ(scores->LevelScene, "LV3");
    EXPECT_EQ(ScoreManager::GetscoreByLevel("LV3"), "640");
    EXPECT_EQ(ScoreManager::GetscoreByLevel("LV9"), "0");
    SettingsStore::current().deleteKey("_ScoreLV3");
}

} // namespace
} // namespace wr
