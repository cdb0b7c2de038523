// The ghost of a level's best run: kept when a run becomes the best, shown in the next runs of
// the level, and never a cause of any difference in the live run.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "core/RunState.h"
#include "economy/SettingsKeys.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"
#include "race/CurrentScoreListener.h"
#include "replay/GhostPlayer.h"
#include "replay/GhostTrack.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayRecorder.h"
#include "run/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// One minute at 60 frames per second, so a run that never ends fails the check in playLevel
// instead of looping forever.
constexpr long kFrameLimit = 60 * 60;

// What playLevel gathers from a session, held by value because the session is gone when it
// returns.
struct LiveRun {
    Replay replay;
    bool ghostLoaded = false;
    bool ghostShown = false; ///< drawn in at least one frame
    size_t lastGhostFrame = 0;
};

/// A headless, muted LV0 launch in `dir`'s data folder with `script` (written to `file`).
LaunchOptions lv0Launch(const test::TempDir& dir, const std::string& file,
                        const std::string& script) {
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.dataDir = (dir.path() / "data").string();
    o.scene = "LV0";
    // A fixed seed lets runs with the same script be compared exactly.
    o.seed = 11;
    o.inputScript = dir.write(file, script).string();
    return o;
}

/// Plays LV0 headless with `script` as input, building every frame's draw list (as a window
/// would), with the setting "ghost" at `ghost`.
LiveRun playLevel(const test::TempDir& dir, const std::string& script, int ghost) {
    ProcessState::reset(); // as at a launch
    LaunchOptions o = lv0Launch(dir, "input.txt", script);
    GameSession session(o);
    // Set before the start, so the choice is in place when the level begins.
    Keys::ghost.set(ghost);
    EXPECT_TRUE(session.start());
    LiveRun out;
    auto* recorder = session.engine().system<ReplayRecorder>();
    // Ends as soon as the recorder has a finished run, or at the frame limit.
    for (long f = 0; f < kFrameLimit && recorder && !recorder->lastRecorded(); ++f) {
        session.run(1, false);
        // Collected even without a window, so that any effect of drawing the ghost on the run
        // would show up in the end state.
        if (auto* render = RenderSystem::current()) render->collect();
        if (GhostPlayer* g = GhostPlayer::current()) {
            // Loaded and shown stay true once seen in any frame, while the frame number keeps the
            // latest value.
            out.ghostLoaded = out.ghostLoaded || g->loaded();
            out.ghostShown = out.ghostShown || g->showing();
            out.lastGhostFrame = g->frame();
        }
    }
    EXPECT_TRUE(recorder && recorder->lastRecorded()) << "the run ended and was recorded";
    if (recorder && recorder->lastRecorded()) out.replay = *recorder->lastRecorded();
    return out;
}

// The two scripts differ by a tap at 2.5 s, so the live run is not simply a repeat of the ghost's
// ride.
constexpr const char* kBestRun = "0.5 press gas\n2.5 tap Direc\n";
constexpr const char* kOtherRun = "0.5 press gas\n";

TEST(GhostRun, TheBestRunIsKeptAsTheLevelsGhost) {
    test::TempDir dir;
    LiveRun first = playLevel(dir, kBestRun, 1);
    EXPECT_FALSE(first.ghostLoaded) << "no best run yet, so no ghost";
    std::string error;
    // Read from disk after the session has ended, so the ghost must have been written by then.
    auto track = GhostTrack::load(GhostTrack::fileFor(dir.path() / "data", "LV0"), error);
    ASSERT_TRUE(track) << error;
    EXPECT_EQ(track->level, "LV0");
    EXPECT_EQ(track->runDate, first.replay.date);
    EXPECT_EQ(track->runScore, first.replay.result.score);
    EXPECT_EQ(track->frames.size(), first.replay.frames()) << "one sample per frame";
    EXPECT_GE(track->parts.size(), 5u) << "rider and vehicle sprites";
    EXPECT_GT(track->frames.back().distance, 1.0f) << "the rider got somewhere";
}

TEST(GhostRun, AGhostThatCannotBeWrittenIsReportedOnceAndTheRunStillEnds) {
    test::TempDir dir;
    // A file where the ghosts' folder belongs: the ghost's write fails off the frame thread.
    std::filesystem::create_directories(dir.path() / "data");
    dir.write("data/ghosts", "not a folder");
    LogCapture::setEcho(false);
    // Emptied first so that the count below covers this session alone; turning the echo off only
    // keeps the expected message out of the test output.
    LogCapture::clear();
    LiveRun first = playLevel(dir, kBestRun, 1);
    LogCapture::setEcho(true);
    EXPECT_FALSE(first.replay.endStateHash.empty());
    EXPECT_EQ(LogCapture::count("ghost of LV0"), 1) << "reported by the time the session ends";
    // The failed write leaves no ghost for the next launch to load.
    EXPECT_FALSE(playLevel(dir, kOtherRun, 1).ghostLoaded);
}

TEST(GhostRun, ALiveRunEndsTheSameWithTheGhostOnAndOff) {
    test::TempDir dir;
    // This run only provides the ghost; the two compared runs follow in the same data folder with
    // the same script and seed, and differ in the setting alone.
    playLevel(dir, kBestRun, 1);
    LiveRun on = playLevel(dir, kOtherRun, 1);
    LiveRun off = playLevel(dir, kOtherRun, 0);
    EXPECT_TRUE(on.ghostLoaded && on.ghostShown) << "the best run's ghost rode along";
    EXPECT_GT(on.lastGhostFrame, 60u) << "and moved on with the run";
    EXPECT_TRUE(off.ghostLoaded && !off.ghostShown) << "loaded, but switched off";
    // Two empty hashes would compare equal, so this makes sure there is something to compare.
    EXPECT_NE(on.replay.endStateHash, "");
    EXPECT_EQ(on.replay.endStateHash, off.replay.endStateHash);
    EXPECT_EQ(on.replay.result.score, off.replay.result.score);
    EXPECT_EQ(on.replay.frames(), off.replay.frames());
}

// The best run presses the gas at 0.5 s and this one at 2.5 s, so a ghost that played from its
// load would be well ahead by the time the live rider leaves.
TEST(GhostRun, TheGhostSetsOffWhenTheLiveRunDoes) {
    test::TempDir dir;
    playLevel(dir, kBestRun, 1);
    std::string error;
    auto track = GhostTrack::load(GhostTrack::fileFor(dir.path() / "data", "LV0"), error);
    ASSERT_TRUE(track) << error;
    ASSERT_GT(track->runStart, 0) << "the best run started after its load";
    LaunchOptions o = lv0Launch(dir, "late.txt", "2.5 press gas\n"); // two seconds later
    GameSession session(o);
    ASSERT_TRUE(session.start());
    double atLiveStart = -1;
    // Ten seconds at most. If the live run never starts, the value stays at -1 and the last check
    // fails, since runStart is above 0.
    for (int f = 0; f < 600 && atLiveStart < 0; ++f) {
        session.run(1, false);
        GhostPlayer* ghost = GhostPlayer::current();
        ASSERT_TRUE(ghost && ghost->loaded());
        // Turns the ghost's frame number into seconds of its own recorded run, which can be
        // compared with runStart.
        double shown = track->frames[ghost->frame()].seconds;
        if (RunLink::isGameplay())
            atLiveStart = shown;
        else
            EXPECT_LE(shown, track->runStart + 1e-9) << "it waits at its start, frame " << f;
    }
    // The ghost moves in whole recorded frames, so the tolerance leaves room for about one frame.
    EXPECT_NEAR(atLiveStart, track->runStart, 0.021) << "both set off together";
}

TEST(GhostRun, NoGhostRidesOnceTheBestRunsReplayIsDeleted) {
    test::TempDir dir;
    playLevel(dir, kBestRun, 1);
    {
        // The library is opened between two sessions and closed before the next launch. The test
        // removes the replay and does not touch the ghost's file itself, so the game has to see to
        // it that the ghost no longer rides.
        ReplayLibrary library(dir.path() / "data");
        auto best = library.bestReplay("LV0");
        ASSERT_FALSE(best.empty());
        ASSERT_TRUE(library.remove(best.filename().string()));
    }
    EXPECT_FALSE(playLevel(dir, kOtherRun, 1).ghostLoaded);
}

TEST(GhostRun, APausedRunHoldsItsGhostWhereItWas) {
    test::TempDir dir;
    playLevel(dir, kBestRun, 1);
    LaunchOptions o = lv0Launch(dir, "input.txt", kOtherRun);
    GameSession session(o);
    ASSERT_TRUE(session.start());
    // Two seconds, well past the gas at 0.5 s, so the ghost is on its way when the pause comes.
    session.run(120, false);
    GhostPlayer* ghost = GhostPlayer::current();
    GameManager* gm = GameManager::_instance.get();
    ASSERT_TRUE(ghost && ghost->loaded() && gm);
    gm->Pause(true);
    // Two frames let the pause take hold before the ghost's place is noted.
    session.run(2, false);
    size_t atPause = ghost->frame();
    session.run(90, false);
    EXPECT_EQ(ghost->frame(), atPause) << "a second and a half of pause";
    gm->Pause(false);
    session.run(30, false);
    EXPECT_GT(ghost->frame(), atPause) << "and on again after it";
}

} // namespace
} // namespace wr
