// The level's panel controller: the layout when a level opens (with and without a preview
// still to be seen), fades in real time, the trophy and the class-wide instance.
#include "ui/LevelUiFixture.h"

#include "economy/StorageLocal.h"

namespace wr::test {

namespace {

// Two scene fragments: a main camera with a one-framing cinematic, and the controller that plays
// it. openLevel() appends them to the level's own objects.
constexpr const char* kPreview = R"([
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"},
        {"type": "CameraRig"}, {"type": "CameraCinematic", "framings": [{"position": [5, 0]}]}]},
    {"name": "Preview", "components": [{"type": "CameraCenimaticController"}]}])";
const char* const kClearedPanels[] = {
    "FreeTrialPn", "PauseSplash", "FixWallSplash",          "OptionSlash", "botomButton",
    "ShopPn",      "SpeedLine",   "SpecialSkillLeftSplash", "BtnSkip"};

} // namespace

class GUIManagerTest : public LevelUiFixture {};

// Nothing is stored as seen here, since SetUp() gives each test an engine with fresh settings.
TEST_F(GUIManagerTest, APreviewStillToBeSeenKeepsTheScreenClear) {
    openLevel("LV0", kPreview);
    for (const char* p : kClearedPanels)
        EXPECT_FALSE(shown(p)) << p;
}

// The seen flag alone must not decide: in the second case it is false, yet the panels show because
// the level holds no preview.
TEST_F(GUIManagerTest, ASeenPreviewOrNoneShowsTheRunsPanels) {
    struct Case {
        const char* what;
        const char* extra;
        bool seen;
    } cases[] = {{"preview seen", kPreview, true}, {"no preview in the level", "[]", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeEngine();
        // Stored between makeEngine(), which starts with fresh settings, and openLevel(), whose
        // first frame lays out the panels. The key is the scene's build index.
        StorageLocal::instance()->SetCameraCinematicMap(engine().buildIndexOf("LV0"), c.seen);
        openLevel("LV0", c.extra);
        for (const char* p : {"btnHomeSplash", "OptionSlash", "botomButton"})
            EXPECT_TRUE(shown(p)) << p;
        for (const char* p : {"PauseSplash", "FixWallSplash", "ShopPn", "RaceFinish", "BtnSkip",
                              "FreeTrialPn", "x2popup", "RateUs", "CountimeEndGamePn"})
            EXPECT_FALSE(shown(p)) << p;
    }
}

TEST_F(GUIManagerTest, PanelsFadeInRealTimeAlsoWhilePaused) {
    openLevel("LV0");
    // With the time scale at 0 a fade driven by scaled time would never advance, so any change in
    // opacity below comes from real time.
    engine().setTimeScale(0);
    gui().SetPause(true);
    auto& title = uiComponent<UIText>("PauseSplash/Card/Title");
    // Six frames of 1/60 s catch the fade half way; the nine frames after them bring it to 0.25 s,
    // where it must be complete.
    runSeconds(0.1);
    EXPECT_TRUE(shown("PauseSplash"));
    EXPECT_GT(title.opacity(), 0.2f);
    EXPECT_LT(title.opacity(), 0.8f);
    runSeconds(0.15);
    EXPECT_FLOAT_EQ(title.opacity(), 1);
    gui().SetPause(false);
    runSeconds(0.35);
    EXPECT_FALSE(shown("PauseSplash"));
    // Shown again at once, a panel faded out before is visible again.
    GUIManager::SetPanelAtOnce(&panel("PauseSplash"), true);
    EXPECT_FLOAT_EQ(title.opacity(), 1);
}

TEST_F(GUIManagerTest, OneTrophyPlaysAtATime) {
    openLevel("LV0");
    PostEvent(nullptr, EventID::OnActiveEffectAchievement);
    runSeconds(1);
    EXPECT_TRUE(shown("CupAchievement"));
    EXPECT_TRUE(gui().isCuping);
    float scale = panel("CupAchievement").transform().localScale().x;
    // Posted one second in, with the trophy still up. A restart would show as a different scale
    // six frames later.
    PostEvent(nullptr, EventID::OnActiveEffectAchievement); // must not restart it
    runSeconds(0.1);
    EXPECT_FLOAT_EQ(panel("CupAchievement").transform().localScale().x, scale);
    // Ends 3.1 s after the first post, by when the trophy is hidden and the flag cleared.
    runSeconds(2);
    EXPECT_FALSE(shown("CupAchievement"));
    EXPECT_FALSE(gui().isCuping);
}

TEST_F(GUIManagerTest, TheInstanceIsFoundInTheScene) {
    openLevel("LV0");
    GUIManager* first = GUIManager::Instance.get();
    ASSERT_NE(first, nullptr);
    // Clears only the stored reference; the component stays in the scene, so the next get() must
    // return the same address.
    GUIManager::Instance.reset();
    EXPECT_EQ(GUIManager::Instance.get(), first) << "searched for and stored again";
}

} // namespace wr::test
