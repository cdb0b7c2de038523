// Interstitial pacing: one step per restart or continue shows an interstitial at steps 1, 4,
// 5, 8, 9, 12 ...; a double-gold video blocks only the next step; a free trial or a timed
// block shows none while the counter still advances.
#include "ui/LevelUiFixture.h"

#include "economy/LogicManager.h"

namespace wr::test {

class PacingTest : public LevelUiFixture {
  protected:
    void SetUp() override {
        LevelUiFixture::SetUp();
        openLevel("LV0");
    }
    /// One pacing step; true when it showed an interstitial (closed again before returning).
    bool step() {
        int before = ads().interstitialsShown();
        gm().CanShowAds();
        engine().runFrames(2);
        return ads().interstitialsShown() > before;
    }
};

TEST_F(PacingTest, InterstitialsFallOnSteps1_4_5_8_9_12) {
    std::vector<int> shownAt;
    for (int i = 1; i <= 12; ++i)
        if (step()) shownAt.push_back(i);
    EXPECT_EQ(shownAt, (std::vector<int>{1, 4, 5, 8, 9, 12}));
}

TEST_F(PacingTest, ADoubleGoldVideoBlocksOnlyTheNextStep) {
    step(); // counter 1
    step(); // counter 2
    step(); // counter 3: the next step would show one
    pacing().BlockedByFull = true;
    pacing().BlockedByFull = true; // two double-gold videos in a row
    EXPECT_FALSE(step());
    EXPECT_FLOAT_EQ(pacing().countime, 0) << "the counter went round all the same";
    EXPECT_FALSE(pacing().BlockedByFull);
    EXPECT_TRUE(step());
}

TEST_F(PacingTest, AFreeTrialShowsNoneButCounts) {
    LogicManager::instance()->setIsFreeTrial(true);
    EXPECT_FALSE(step());
    EXPECT_FLOAT_EQ(pacing().countime, 1);
    LogicManager::instance()->setIsFreeTrial(false);
    EXPECT_FALSE(step());
    EXPECT_FALSE(step());
    EXPECT_TRUE(step());
}

TEST_F(PacingTest, ATimedBlockLastsItsRealSeconds) {
    pacing().TimeShow = 1;
    pacing().DelayAds();
    engine().setTimeScale(0); // real time: the block runs out during a pause as well
    EXPECT_FALSE(step());
    runSeconds(1.1);
    EXPECT_FALSE(pacing().Block);
    engine().setTimeScale(1);
    EXPECT_FALSE(step()) << "counter 2: no interstitial due";
    EXPECT_FALSE(step());
    EXPECT_TRUE(step());
}

} // namespace wr::test
