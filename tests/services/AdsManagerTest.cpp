// The advert manager over the local stand-in: what each kind of video pays and posts, how a
// video that is not ready is handled, the ad-unit network's request cycle and the ids.
#include "ui/LevelUiFixture.h"

#include "services/ServiceSettings.h"

#include <optional>

namespace wr::test {

class AdsManagerTest : public LevelUiFixture {
  protected:
    void SetUp() override {
        LevelUiFixture::SetUp();
        RegisterListener(&probe_, EventID::OnFreeTrial, &TrialProbe::onFreeTrial);
    }
    void TearDown() override {
        RemoveEvent(&probe_, EventID::OnFreeTrial, &TrialProbe::onFreeTrial);
        LevelUiFixture::TearDown();
    }
    // Records the free trial events. An empty `granted` means that no event came, which differs
    // from false, a trial withdrawn; `posts` also tells silence from a repeated answer.
    struct TrialProbe {
        std::optional<bool> granted;
        int posts = 0;
        void onFreeTrial(const EventParam& p) {
            granted = p.get<bool>();
            posts += 1;
        }
    };
    // Builds an engine whose videos end as `end` says, then opens the level that creates the
    // manager. The probe is registered after makeEngine and cleared last, so events posted while
    // the level opens do not count towards the test.
    void openWith(AdVideoEnd end, bool ready = true) {
        AdStandInConfig c = quickAds(ready);
        c.videoEnd = end;
        makeEngine(c);
        RegisterListener(&probe_, EventID::OnFreeTrial, &TrialProbe::onFreeTrial);
        openLevel("LV0");
        probe_ = {};
    }
    AdsManager& manager() { return *AdsManager::Instance.get(); }
    TrialProbe probe_;
};

// The type decides the pay only when the video finishes: 500 for coins, totalCoinx2 for double
// gold, and an event with true for a trial. A skip pays nothing and posts false whatever the type,
// while a failed video pays nothing but posts true, even for ForCoin.
TEST_F(AdsManagerTest, APlacementVideoPaysByItsTypeAndEnd) {
    struct Case {
        const char* what;
        AdVideoEnd end;
        RewardType type;
        int32_t gold;
        std::optional<bool> trial;
    } cases[] = {
        {"finished for coins", AdVideoEnd::Finish, RewardType::ForCoin, 500, std::nullopt},
        {"finished for double gold", AdVideoEnd::Finish, RewardType::Forx2Coin, 777, std::nullopt},
        {"finished for a free trial", AdVideoEnd::Finish, RewardType::ForFreeTrial, 0, true},
        {"skipped", AdVideoEnd::Skip, RewardType::ForCoin, 0, false},
        {"skipped double gold", AdVideoEnd::Skip, RewardType::Forx2Coin, 0, false},
        {"failed", AdVideoEnd::Fail, RewardType::ForCoin, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(c.end);
        // Set in every row, so the coin rows also show that this amount is left out of their pay.
        manager().totalCoinx2 = 777;
        int32_t before = gold();
        manager().ShowReward(c.type);
        runSeconds(1);
        EXPECT_EQ(gold() - before, c.gold);
        EXPECT_EQ(probe_.granted, c.trial);
        EXPECT_FALSE(ads().isShowing());
    }
}

TEST_F(AdsManagerTest, TheAdUnitVideoPaysAndTheNextOneIsRequested) {
    openWith(AdVideoEnd::Finish);
    RewardBasedVideoAd& video = *manager().rewardBase;
    ASSERT_TRUE(manager().IsRewardLoaded()) << "the first video is asked for at creation";
    int observed = 0;
    manager().OnRewarded.addListener([&] { ++observed; });
    // Taken after the first video has loaded, so the count below sees only the request that
    // follows this showing.
    int requests = video.loadRequests();
    int32_t before = gold();
    manager().ShowReward(RewardType::Forx2Coin, 2468);
    EXPECT_TRUE(ads().isShowing());
    // Showing uses up the loaded video. IsRewardLoaded turns true again only once the next
    // request, made during the second below, has loaded.
    EXPECT_FALSE(manager().IsRewardLoaded());
    runSeconds(1);
    // The amount passed to ShowReward is what gets paid, here 2468.
    EXPECT_EQ(gold(), before + 2468);
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(video.loadRequests(), requests + 1);
    EXPECT_TRUE(manager().IsRewardLoaded());
    EXPECT_EQ(video.lastAdUnitId(), ServiceKeys::rewardID.defaultValue);
    auto extras = video.lastRequest().mediationExtras();
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(extras.begin()->second,
              (std::vector<std::string>{"ANDROID_PLACEMENT_1", "ANDROID_PLACEMENT_2"}));
}

// The video is set to finish, but the click comes before it can, so the skip decides the outcome:
// the event carries false, and one frame is enough to deliver it and close the overlay.
TEST_F(AdsManagerTest, SkippingTheOverlayWithdrawsTheTrial) {
    openWith(AdVideoEnd::Finish);
    manager().ShowReward(RewardType::ForFreeTrial);
    ASSERT_TRUE(ads().isShowing());
    EXPECT_TRUE(ui().scriptedClick("AdOverlay/Card/Skip"));
    engine().frame();
    EXPECT_EQ(probe_.granted, false);
    EXPECT_FALSE(ads().isShowing());
}

// Unlike a skip, a video that cannot be shown posts no event at all, which is why the number of
// posts is checked and not the value.
TEST_F(AdsManagerTest, NothingReadyMeansNoVideoNoRewardNoEvent) {
    openWith(AdVideoEnd::Finish, false);
    int32_t before = gold();
    EXPECT_FALSE(manager().IsRewardLoaded());
    manager().ShowReward(RewardType::Forx2Coin, 900);
    manager().ShowReward(RewardType::ForFreeTrial);
    manager().ShowVideoReward();
    manager().ShowIntertitial();
    runSeconds(1);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(probe_.posts, 0);
    EXPECT_EQ(ads().rewardedShown() + ads().interstitialsShown(), 0);
}

TEST_F(AdsManagerTest, TheNetworksGetTheIdsOfTheSettingsAndTheConsent) {
    makeEngine();
    // The ids are stored before the level opens, because the manager asks for its first video when
    // it is created and lastAdUnitId reports the id that request used.
    ServiceKeys::appID.set("app-42");
    ServiceKeys::gameId.set("game-42");
    ServiceKeys::rewardID.set("unit-42");
    openLevel("LV0");
    EXPECT_EQ(ads().adUnit().appId(), "app-42");
    EXPECT_EQ(ads().placements().gameId(), "game-42");
    EXPECT_EQ(manager().rewardBase->lastAdUnitId(), "unit-42");
    EXPECT_TRUE(ads().adUnit().consent().accepted());
    EXPECT_EQ(manager().consentMessageVersion, "1.0.0");
}

// The first manager outlives the change to LV2. The second scene then brings its own manager on
// the object "Again", and after one frame that whole object is gone, not just its component, while
// Instance still points at the first.
TEST_F(AdsManagerTest, TheFirstManagerStaysAndALaterOneGoes) {
    openLevel("LV0");
    AdsManager* first = &manager();
    ASSERT_TRUE(engine().loadSceneNow("LV2"));
    ASSERT_TRUE(engine().loadSceneJson(
        nlohmann::json::parse(
            R"({"objects": [{"name": "Again", "components": [{"type": "AdsManager"}]}]})"),
        "LV2"));
    engine().frame();
    EXPECT_EQ(&manager(), first);
    EXPECT_EQ(engine().find("Again"), nullptr);
    EXPECT_EQ(engine().findObjectsOfType<AdsManager>().size(), 1u);
}

} // namespace wr::test
