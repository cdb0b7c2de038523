// Whole openings of the first level through the game's own loop and screenshot path: every
// half second of game time of a full run (its preview included) the picture shows sky and
// landscape, never a screen that is mostly one flat colour; the preview plays on the first
// opening of the level only.
#include "app/App.h"
#include "camera/CameraCenimaticController.h"
#include "core/EventDispatcher.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/ProcessState.h"
#include "platform/ui/ScreenCapture.h"
#include "race/CurrentScoreListener.h"
#include "run/GameManager.h"
#include "support/TempDir.h"
#include "ui/GUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>

namespace wr {
namespace {

// Ninety seconds at 60 frames a second. It only bounds the loop: a run that never ends fails the
// check after the loop instead of hanging the test.
constexpr long kFrameLimit = 60 * 90;
constexpr double kShotEvery = 0.5; // seconds of game time
// A picture with a plain sky may still have one colour over much of its area, so the limit is a
// share and not a count of colours.
constexpr double kLargestFlatShare = 0.6;
constexpr const char* kGasAfterPreview = "13 press gas\n"; // the LV0 tour lasts about 12.5 s

// The data folder lies inside `dir`, so sessions started with the same directory share what is
// stored and a new directory means a first opening. Tests that take no pictures clear
// screenshotFile.
LaunchOptions levelOptions(const test::TempDir& dir) {
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.seed = 5;
    o.dataDir = (dir.path() / "data").string();
    o.inputScript = dir.write("gas.txt", kGasAfterPreview).string();
    o.screenshotFile = (dir.path() / "last.png").string();
    return o;
}

/// Share of the picture taken by its most common colour.
double largestFlatShare(const std::vector<uint32_t>& px) {
    // Only the low 24 bits count as the colour, so pixels that differ in the top byte alone are
    // the same. With three of four pixels alike the share is 0.75.
    std::unordered_map<uint32_t, size_t> counts;
    for (uint32_t p : px)
        ++counts[p & 0xFFFFFF];
    size_t most = 0;
    for (auto& [colour, n] : counts)
        most = std::max(most, n);
    // An empty picture counts as completely flat, so a frame without pixels fails the limit
    // instead of passing it.
    return px.empty() ? 1.0 : static_cast<double>(most) / static_cast<double>(px.size());
}

// Despite its name, isNeverPlay is read here as the sign that the preview has played. A scene
// without the controller counts as not played.
bool previewPlayed(GameSession& s) {
    auto* p = s.engine().findObjectOfType<CameraCenimaticController>();
    return p && p->isNeverPlay;
}

TEST(LevelBackdrop, EveryHalfSecondOfAFullRunShowsSkyAndLandscape) {
    ProcessState::reset(); // as at a launch
    test::TempDir dir;
    GameSession session(levelOptions(dir));
    ASSERT_TRUE(session.start());
    double nextShot = 0;
    int shots = 0;
    bool sawPreview = false;
    for (long f = 0; f < kFrameLimit; ++f) {
        session.run(1, false);
        // The flag is kept once seen, so the check at the end does not depend on the controller's
        // state in the last frame.
        sawPreview = sawPreview || previewPlayed(session);
        if (session.engine().time().time < nextShot) continue;
        // The next time is counted from the planned one and not from the current frame, so small
        // overruns do not add up and the pictures stay half a second apart on average.
        nextShot += kShotEvery;
        auto file = dir.path() / ("shot" + std::to_string(shots++) + ".png");
        ASSERT_TRUE(ScreenCapture::request(file));
        // No frame runs between the request and this check: the file has to be written before
        // request() returns. The pixels read below belong to the same frame.
        ASSERT_TRUE(std::filesystem::exists(file));
        int w = 0, h = 0;
        auto px = RenderSystem::current()->framePixels(w, h);
        EXPECT_LE(largestFlatShare(px), kLargestFlatShare)
            << "frame " << session.engine().time().frameCount << " at "
            << session.engine().time().time << " s";
        if (RunSignal::hasEnded()) break;
    }
    EXPECT_TRUE(RunSignal::hasEnded()) << "the run ended by itself";
    EXPECT_TRUE(sawPreview) << "the first opening plays the preview";
    // The pictures start at time 0, so more than 40 of them mean at least 20 s of play, well
    // beyond the 13 s at which the gas is pressed.
    EXPECT_GT(shots, 40) << "the preview and the run";
}

TEST(LevelBackdrop, OnlyTheFirstOpeningOfTheLevelPlaysItsPreview) {
    test::TempDir dir;
    LaunchOptions o = levelOptions(dir);
    o.screenshotFile.clear();
    // Both sessions use the same data folder, and the first is destroyed before the second starts.
    // The first stops as soon as the preview has begun, so an opening counts even if its tour was
    // not watched to the end.
    for (bool first : {true, false}) {
        GameSession session(o);
        ASSERT_TRUE(session.start());
        bool played = false;
        for (int f = 0; f < 60 * 4 && !played; ++f) {
            session.run(1, false);
            played = previewPlayed(session);
        }
        EXPECT_EQ(played, first) << (first ? "first opening" : "second opening");
    }
}

TEST(LevelBackdrop, TheSkipButtonEndsThePreviewAndHandsBackTheControls) {
    test::TempDir dir;
    LaunchOptions o = levelOptions(dir);
    o.screenshotFile.clear();
    o.inputScript = dir.write("skip.txt", "3 click Canvas/BtnSkip\n").string();
    GameSession session(o);
    ASSERT_TRUE(session.start());
    // The click comes at 3 s, and the extra 30 frames give the skip half a second to take effect.
    session.run(60 * 3 + 30, false);
    auto* preview = session.engine().findObjectOfType<CameraCenimaticController>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isNeverPlay);
    EXPECT_TRUE(preview->issKiped);
    EXPECT_FALSE(preview->ProCamCine->isPlaying());
    GameObject* controls = session.engine().find("Canvas/botomButton");
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->activeInHierarchy());
}

TEST(LevelBackdrop, GasDuringTheWaitOrTheTourSkipsThePreviewAndStartsTheRun) {
    // One press comes in the wait before the tour and one while the tour plays. The two moments
    // need separate runs because either press ends the preview for good.
    for (const char* script : {"0.5 press gas\n", "3 press gas\n"}) {
        SCOPED_TRACE(script);
        test::TempDir dir;
        LaunchOptions o = levelOptions(dir);
        o.screenshotFile.clear();
        o.inputScript = dir.write("gas-early.txt", script).string();
        GameSession session(o);
        ASSERT_TRUE(session.start());
        session.run(60 * 4, false);
        auto* preview = session.engine().findObjectOfType<CameraCenimaticController>();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->issKiped) << "the player's gas ends the preview";
        EXPECT_FALSE(preview->ProCamCine->isPlaying()) << "and no tour takes the camera";
        ASSERT_NE(GameManager::_instance.get(), nullptr);
        EXPECT_EQ(GameManager::_instance->gameState(), GameState::gameplay);
        GUIManager* gui = GUIManager::Instance.get();
        ASSERT_NE(gui, nullptr);
        // A scene without the OptionSlash object passes too; what matters is that no such options
        // are visible once the run has started.
        EXPECT_FALSE(gui->OptionSlash && gui->OptionSlash->activeInHierarchy())
            << "the wall and shop options stay away";
    }
}

} // namespace
} // namespace wr
