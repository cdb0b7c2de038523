// The local advert stand-in: settings and --ads decide readiness and how a video ends; the
// overlays count down in real time; the skip and close buttons end them; one at a time.
#include "platform/ui/UiFixture.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdOverlay.h"
#include "platform/settings/NullSettingsStore.h"

#include <optional>

namespace wr::test {

class AdStandInTest : public UiFixture {
  protected:
    // Hands the configuration straight to the system, bypassing the stored settings. The engine
    // keeps the system; tests hold just a reference.
    AdNetworks& install(AdStandInConfig c) { return engine().addSystem<AdNetworks>(&engine(), c); }
    static AdStandInConfig config(float videoSeconds, bool autoClose) {
        AdStandInConfig c;
        // Videos and interstitials get the same length, so one number sets the countdown for
        // either kind.
        c.videoSeconds = c.interstitialSeconds = videoSeconds;
        c.autoClose = autoClose;
        return c;
    }
};

TEST_F(AdStandInTest, SettingsAndTheLaunchModeDecide) {
    struct Case {
        int readySetting;
        const char* endSetting;
        const char* launch;
        bool ready;
        AdVideoEnd end;
        const char* mode;
    } cases[] = {
        {1, "finish", "", true, AdVideoEnd::Finish, "ready"},
        {0, "finish", "", false, AdVideoEnd::Finish, "none"},
        {1, "skip", "", true, AdVideoEnd::Skip, "skip"},
        {1, "fail", "", true, AdVideoEnd::Fail, "fail"},
        {0, "finish", "ready", true, AdVideoEnd::Finish, "ready"},
        {1, "finish", "none", false, AdVideoEnd::Finish, "none"},
        {0, "finish", "fail", true, AdVideoEnd::Fail, "fail"},
        {1, "fail", "skip", true, AdVideoEnd::Skip, "skip"},
    };
    for (const Case& c : cases) {
        // Each case gets its own store, so no value is left over from the row before.
        NullSettingsStore store;
        store.setInt(AdStandInConfig::kReadyKey, c.readySetting);
        store.setString(AdStandInConfig::kVideoEndKey, c.endSetting);
        AdStandInConfig got = AdStandInConfig::load(c.launch, true);
        EXPECT_EQ(got.ready, c.ready) << c.launch;
        if (c.ready) {
            EXPECT_EQ(got.videoEnd, c.end) << c.launch;
        }
        EXPECT_EQ(got.modeName(), c.mode) << c.launch;
    }
}

TEST_F(AdStandInTest, BadSettingsAreNamedAndReplaced) {
    NullSettingsStore store;
    store.setString(AdStandInConfig::kVideoEndKey, "sometimes");
    store.setFloat(AdStandInConfig::kVideoSecondsKey, -3);
    AdStandInConfig got = AdStandInConfig::load("maybe", true);
    // Each bad value is replaced on its own by its default, and the log names the key, so a player
    // can find the setting to correct.
    EXPECT_EQ(got.videoEnd, AdVideoEnd::Finish);
    EXPECT_FLOAT_EQ(got.videoSeconds, AdStandInConfig::kDefaultVideoSeconds);
    EXPECT_TRUE(LogCapture::contains("ads-video-end"));
    EXPECT_TRUE(LogCapture::contains("ads-video-seconds"));
    EXPECT_TRUE(LogCapture::contains("--ads: unknown mode \"maybe\""));
}

TEST_F(AdStandInTest, AVideoCountsDownInRealTimeAndEndsFinished) {
    AdNetworks& ads = install(config(1, true));
    std::optional<AdShowResult> result;
    // The optional stays empty until the callback runs, which tells "still showing" apart from any
    // real result.
    ASSERT_TRUE(ads.play(AdKind::RewardedVideo, "test", [&](AdShowResult r) { result = r; }));
    engine().setTimeScale(0); // the game is paused: the video still runs
    runFrames(30);
    ASSERT_TRUE(ads.isShowing());
    // Half of the one second has passed, and the label still reads 1: the remaining time is
    // rounded up, so it doesn't show 0 while the video runs.
    EXPECT_EQ(ads.overlay()->findChild("Card/Ring/Count")->getComponent<UIText>()->text, "1");
    EXPECT_FALSE(ads.play(AdKind::Interstitial, "second", {})) << "one advert at a time";
    // 30 + 35 frames make about 1.08 s, just past the one-second video.
    runFrames(35);
    EXPECT_EQ(result, AdShowResult::Finished);
    EXPECT_FALSE(ads.isShowing());
    // The refused interstitial leaves no trace here; the one finished video is counted.
    EXPECT_EQ(ads.rewardedShown(), 1);
}

TEST_F(AdStandInTest, TheButtonsEndTheOverlays) {
    struct Case {
        AdKind kind;
        const char* button;
        AdShowResult result;
    } cases[] = {{AdKind::RewardedVideo, "AdOverlay/Card/Skip", AdShowResult::Skipped},
                 {AdKind::Interstitial, "AdOverlay/Card/Close", AdShowResult::Finished}};
    // Five seconds without autoClose is far longer than the few frames each case runs, so a result
    // can only come from the button.
    AdNetworks& ads = install(config(5, false));
    for (const Case& c : cases) {
        std::optional<AdShowResult> result;
        ads.play(c.kind, "test", [&](AdShowResult r) { result = r; });
        runFrames(2);
        EXPECT_FALSE(result.has_value());
        EXPECT_TRUE(ui().scriptedClick(c.button)) << c.button;
        runFrames(1);
        EXPECT_EQ(result, c.result) << c.button;
    }
    // Without a player to press close, an interstitial waits for it; with autoClose it goes.
    bool closed = false;
    ads.setConfig(config(0.1f, false));
    ads.play(AdKind::Interstitial, "test", [&](AdShowResult) { closed = true; });
    // Thirty frames are 0.5 s, well past the 0.1 s countdown, so the overlay is now waiting for
    // the button alone.
    runFrames(30);
    EXPECT_FALSE(closed);
    // The waiting advert has to be closed, and given a frame to go, before the next play, since a
    // second advert is refused while one is showing.
    ui().scriptedClick("AdOverlay/Card/Close");
    ads.setConfig(config(0.1f, true));
    runFrames(1);
    ads.play(AdKind::Interstitial, "test", [&](AdShowResult) { closed = true; });
    // The click above has already set the flag, so it is cleared before waiting for the advert
    // that closes by itself.
    closed = false;
    runFrames(30);
    EXPECT_TRUE(closed);
}

TEST_F(AdStandInTest, SkipAndFailEndAVideoAtOnceAndNothingWithoutTheStandIn) {
    AdStandInConfig c = config(5, true);
    c.videoEnd = AdVideoEnd::Fail;
    AdNetworks& ads = install(c);
    std::optional<AdShowResult> result;
    ads.play(AdKind::RewardedVideo, "test", [&](AdShowResult r) { result = r; });
    // No frame has run since play, so the callback was called from inside it. A caller must be
    // ready for the result before play returns.
    EXPECT_EQ(result, AdShowResult::Failed);
    EXPECT_FALSE(ads.isShowing());
    // Without an engine there is nothing to show an overlay on: play returns false and must not
    // call back, which the FAIL in the callback checks.
    AdNetworks none(nullptr, c);
    EXPECT_FALSE(none.ready());
    EXPECT_FALSE(none.play(AdKind::RewardedVideo, "test", [&](AdShowResult) { FAIL(); }));
}

} // namespace wr::test
