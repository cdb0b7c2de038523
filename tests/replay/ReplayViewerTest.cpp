// The instant replay inside a running game: it reaches the recorded end state, seeking (which
// re-simulates without drawing) lands on the same state as watching, pause, step and slow
// speeds hold the run, and leaving gives the player's own settings back.
#include "replay/ReplayViewer.h"
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "economy/LogicManager.h"
#include "economy/SettingsKeys.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/ProcessState.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIText.h"
#include "race/CurrentScoreListener.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayRecorder.h"
#include "services/LocalAnalytic.h"
#include "support/SeenTours.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace wr {
namespace {

class ReplayViewerTest : public ::testing::Test {
  protected:
    void SetUp() override { recordLevel(0); }
    /// A new session on the test's data folder plays LV`number` with the gas held from half a
    /// second in, through to the end of the run, and keeps its recording in replay_. The run
    /// starts with `carried` points (a restarted try keeps those of the one before).
    void recordLevel(int number, int32_t carried = 0) {
        session_.reset();
        ProcessState::reset(); // as at a launch
        CurrentScoreListener::numScore = carried;
        LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.ads = "none";
        o.scene = "LV" + std::to_string(number);
        o.dataDir = (dir_.path() / "data").string();
        o.inputScript = dir_.write("gas.txt", "0.5 press gas\n").string();
        if (number != 0) test::markToursSeen(o.dataDir); // about the play, not the preview
        session_ = std::make_unique<GameSession>(o);
        ASSERT_TRUE(session_->start());
        session_->run(60 * 60, true);
        ASSERT_NE(ReplayLibrary::current(), nullptr);
        ASSERT_TRUE(ReplayLibrary::current()->lastRun());
        replay_ = *ReplayLibrary::current()->lastRun();
        ASSERT_EQ(replay_.level, o.scene);
        viewer_ = ReplayViewer::current();
        ASSERT_NE(viewer_, nullptr);
    }
    void TearDown() override { session_.reset(); }

    /// Runs display frames until the viewer shows `frame` (at most `limit` of them).
    void runUntil(long frame, long limit = 5000) {
        for (long i = 0; i < limit && viewer_->frame() < frame; ++i)
            session_->engine().frame();
        // Equality catches both running out of the limit and asking for a frame already passed. A
        // failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(viewer_->frame(), frame);
    }
    // Looks up the current world on each call rather than keeping a pointer, as a replay that
    // starts over may bring a new one.
    uint64_t hash() const { return PhysicsWorld::current()->stateHash(); }
    std::string hex() const {
        // Sixteen hex digits and the terminating zero; padding with zeros gives the same form as
        // the recorded endStateHash.
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash()));
        return buf;
    }

    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
    Replay replay_;
    ReplayViewer* viewer_ = nullptr;
};

TEST_F(ReplayViewerTest, PlaysTheRunToItsRecordedEndAndStaysThere) {
    // Only the address is kept, to tell whether the current store is the player's own or another
    // one.
    SettingsStore* players = &SettingsStore::current();
    viewer_->play(replay_);
    runUntil(200);
    viewer_->panCamera({300, -120}); // the free camera moves the picture, never the run
    viewer_->zoomCamera(2);
    // Frames count from 0, so a run of 600 frames ends on frame 599.
    long last = static_cast<long>(replay_.frames()) - 1;
    runUntil(last);
    EXPECT_EQ(hex(), replay_.endStateHash);
    EXPECT_NE(&SettingsStore::current(), players) << "the replay plays against a copy";
    session_->engine().runFrames(30);
    EXPECT_EQ(viewer_->frame(), last) << "held on the last frame";

    viewer_->leave();
    // Leaving is finished by the engine's next frames, not by the call itself.
    session_->engine().runFrames(2);
    EXPECT_FALSE(viewer_->active());
    EXPECT_EQ(&SettingsStore::current(), players) << "the player's own settings are back";
}

TEST_F(ReplayViewerTest, WatchingAGoldEarningRunToItsEndPaysNothing) {
    SettingsStore& players = SettingsStore::current();
    const int32_t stored = players.getInt(Keys::money.key, -1);
    ASSERT_GT(stored, Keys::money.defaultValue) << "the first run of a new player earned gold";
    ASSERT_EQ(Economy::instance()->money(), stored);
    const MapsInfoScriptObjectAble* chosen = nullptr; // as in the start menu of a new launch
    LogicManager::instance()->CurrrentMap = chosen;
    ASSERT_TRUE(LocalAnalytic::Instance);
    const float played = LocalAnalytic::Instance->timeInGame();
    viewer_->play(replay_, "MainGamePlay");
    runUntil(static_cast<long>(replay_.frames()) - 1);
    session_->engine().runFrames(120); // the results screen of the replayed run
    viewer_->leave();
    session_->engine().runFrames(2);
    ASSERT_EQ(session_->engine().activeScene().name(), "MainGamePlay");
    EXPECT_EQ(players.getInt(Keys::money.key, -1), stored);
    EXPECT_EQ(Economy::instance()->money(), stored) << "the balance in memory too";
    EXPECT_EQ(LogicManager::instance()->CurrrentMap, chosen) << "the map the player chose";
    EXPECT_LT(LocalAnalytic::Instance->timeInGame() - played, 0.5f)
        << "watching is not play time: " << replay_.seconds() << " s watched";
    constexpr int32_t kPrice = 100;
    ASSERT_TRUE(Economy::instance()->Purchase(kPrice, {}));
    EXPECT_EQ(players.getInt(Keys::money.key, -1), stored - kPrice);
}

TEST_F(ReplayViewerTest, TheEndShowsTheRecordedRunsOwnScore) {
    const struct Case {
        const char* name;
        int level;
        int32_t carried;
    } cases[] = {{"LV3, whose missions pay", 3, 0}, {"a restarted try of LV0", 0, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(recordLevel(c.level, c.carried));
        EXPECT_EQ(replay_.startScore, c.carried);
        // Watched from the start menu of a new launch: no map chosen, no score counted yet.
        LogicManager::instance()->CurrrentMap = nullptr;
        CurrentScoreListener::numScore = 0;
        viewer_->play(replay_, "MainGamePlay");
        const long last = static_cast<long>(replay_.frames()) - 1;
        runUntil(last - 60);
        viewer_->seek(10); // back: the points scored so far are not counted twice
        runUntil(last);
        session_->engine().runFrames(120); // the results screen of the replayed run
        GameObject* shown = session_->engine().find("Canvas/RaceFinish/Card/ScoreRow/Value");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getComponent<UIText>()->text, std::to_string(replay_.result.score));
    }
}

/// Clicks at frames 20, 40 and 60 that open the start menu's replays list and delete its first
/// two rows.
std::vector<ReplayInput> deletingClicks() {
    const std::string rows = "Canvas/Replays/List/Card/Rows/";
    auto click = [](uint32_t frame, std::string path) {
        return ReplayInput{frame, InputEvent{InputEvent::Kind::Click, false, 1, {}, path}};
    };
    return {click(20, "Canvas/ReplaysButton"), click(40, rows + "Row1/Delete"),
            click(60, rows + "Row0/Delete")};
}

TEST_F(ReplayViewerTest, AReplayOfAnythingButALevelIsRefused) {
    ASSERT_NE(ReplayLibrary::current()->saveLastRun(), ""); // two replays on disk
    const size_t kept = ReplayLibrary::current()->list().size();
    ASSERT_EQ(kept, 2u);
    SettingsStore* players = &SettingsStore::current();
    Replay hostile = replay_;
    hostile.level = "MainGamePlay";
    hostile.inputs = deletingClicks();
    hostile.frameTimes.assign(120, 1.0 / 60);
    EXPECT_FALSE(viewer_->play(hostile));
    EXPECT_FALSE(viewer_->active());
    session_->engine().runFrames(120);
    EXPECT_EQ(ReplayLibrary::current()->list().size(), kept) << "nothing was deleted";
    EXPECT_EQ(&SettingsStore::current(), players);
    EXPECT_NE(session_->engine().activeScene().name(), "MainGamePlay");
}

TEST_F(ReplayViewerTest, InputsThatLeaveTheLevelEndThePlaybackBeforeTheyReachAnything) {
    ASSERT_NE(ReplayLibrary::current()->saveLastRun(), "");
    const size_t kept = ReplayLibrary::current()->list().size();
    SettingsStore* players = &SettingsStore::current();
    Replay hostile = replay_;
    hostile.inputs = deletingClicks();
    ASSERT_TRUE(viewer_->play(hostile, "SelectMap"));
    runUntil(10);
    session_->engine().loadScene("MainGamePlay"); // where a recorded click of the run led
    session_->engine().runFrames(80);
    EXPECT_FALSE(viewer_->active()) << "the playback ended";
    EXPECT_EQ(session_->engine().activeScene().name(), "SelectMap") << "where leaving goes";
    EXPECT_EQ(&SettingsStore::current(), players);
    EXPECT_EQ(ReplayLibrary::current()->list().size(), kept) << "nothing was deleted";
}

TEST_F(ReplayViewerTest, TheRunAfterLeavingIsRecordedFromThePlayersOwnSettings) {
    ASSERT_TRUE(
        Economy::instance()->Purchase(100, {})); // the player's gold differs from the copy's
    const int32_t gold = Economy::instance()->money();
    viewer_->play(replay_); // leaving restarts its level live
    runUntil(static_cast<long>(replay_.frames()) - 1);
    session_->engine().runFrames(120); // the replayed run pays its copy
    viewer_->leave();
    session_->engine().runFrames(30);
    ASSERT_EQ(session_->engine().activeScene().name(), "LV0");
    Input::scriptButton("gas", true);
    RunSignal::reset();
    session_->run(60 * 60, true);
    auto* recorder = session_->engine().system<ReplayRecorder>();
    ASSERT_TRUE(recorder && recorder->lastRecorded());
    const Replay& live = *recorder->lastRecorded();
    ASSERT_NE(live.date + live.endStateHash, replay_.date + replay_.endStateHash);
    auto money = live.settings.find(Keys::money.key);
    ASSERT_NE(money, live.settings.end());
    EXPECT_EQ(std::get<int32_t>(money->second), gold) << "the gold the run started with";
}

TEST_F(ReplayViewerTest, AReplayStartedFromTheListLeavesToTheStartScene) {
    // The second argument names the scene to go to on leaving; the replay itself still plays in
    // its own level, as the check at frame 50 shows.
    viewer_->play(replay_, "MainGamePlay");
    runUntil(50);
    EXPECT_EQ(session_->engine().activeScene().name(), "LV0");
    viewer_->leave();
    session_->engine().runFrames(2);
    EXPECT_EQ(session_->engine().activeScene().name(), "MainGamePlay");
}

TEST_F(ReplayViewerTest, SavesTheMarkedStretchAsAClipWhileTheGameRuns) {
    viewer_->play(replay_);
    runUntil(120);
    viewer_->markIn();
    runUntil(180);
    viewer_->markOut();
    auto file = dir_.path() / "data" / "clips" / "marked.webp";
    ASSERT_TRUE(viewer_->saveClip(file));
    // The encoder works on its own threads while the game keeps running frames; give it as
    // long as a loaded machine needs.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // The deadline turns an encoder that never finishes into a failed check instead of a hanging
    // test.
    while (viewer_->savingClip() && std::chrono::steady_clock::now() < giveUp) {
        session_->engine().frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(viewer_->savingClip());
    EXPECT_EQ(viewer_->clipResult(), "saved " + file.string());
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(ReplayViewerTest, SeekingLandsOnTheStateWatchingReaches) {
    viewer_->play(replay_);
    runUntil(300);
    uint64_t watched = hash();
    // Going on to 500 first makes the seek to 300 a step backwards, which cannot be done by simply
    // playing on.
    runUntil(500);
    viewer_->seek(300); // behind: the run starts over and re-simulates undrawn
    // A single engine frame covers the whole seek, however many replay frames have to be
    // simulated.
    session_->engine().frame();
    ASSERT_EQ(viewer_->frame(), 300);
    EXPECT_EQ(hash(), watched);

    viewer_->togglePause();
    session_->engine().frame();
    viewer_->seek(420); // ahead, while paused
    session_->engine().frame();
    // Exactly 420: the pause holds after the seek, so the frame that performs it does not also
    // play one more.
    EXPECT_EQ(viewer_->frame(), 420);
    viewer_->seek(300);
    session_->engine().frame();
    EXPECT_EQ(viewer_->frame(), 300);
    EXPECT_EQ(hash(), watched) << "seeking back from a held frame";
}

TEST_F(ReplayViewerTest, PauseStepAndSlowSpeedsHoldTheRun) {
    viewer_->play(replay_);
    runUntil(100);
    viewer_->togglePause();
    session_->engine().frame(); // the frame already asked for
    // Read only after that pending frame; taken earlier, it could be one too low and the pause
    // would seem to leak.
    long at = viewer_->frame();
    session_->engine().runFrames(10);
    EXPECT_EQ(viewer_->frame(), at) << "paused";
    viewer_->step();
    session_->engine().runFrames(5);
    // Five display frames, yet only the one requested step is played.
    EXPECT_EQ(viewer_->frame(), at + 1) << "one frame per step";
    viewer_->togglePause();
    viewer_->setSpeed(0.25f);
    session_->engine().runFrames(40);
    // 40 display frames at 0.25 give 10 replay frames; the later 40 at 0.5 give another 20.
    EXPECT_EQ(viewer_->frame(), at + 1 + 10) << "a quarter of the display frames";
    viewer_->setSpeed(0.5f);
    session_->engine().runFrames(40);
    EXPECT_EQ(viewer_->frame(), at + 1 + 10 + 20);
}

TEST_F(ReplayViewerTest, TheWheelZoomsTheFreeCameraAndFFollowsAgain) {
    viewer_->play(replay_);
    runUntil(60);
    InputEvent wheel{InputEvent::Kind::Wheel, false, 0, {0, 1}, {}};
    viewer_->control(wheel);
    EXPECT_TRUE(viewer_->freeCamera());
    EXPECT_LT(viewer_->freeZoom(), 1) << "turning the wheel away zooms in";
    wheel.at.y = -1;
    viewer_->control(wheel);
    // Two turns back are needed: one against the earlier zoom in, the second to get past 1.
    viewer_->control(wheel);
    EXPECT_GT(viewer_->freeZoom(), 1) << "and towards the player zooms out";
    viewer_->control(InputEvent{InputEvent::Kind::Key, true, 0, {}, "F"});
    EXPECT_FALSE(viewer_->freeCamera());
    EXPECT_EQ(viewer_->freeZoom(), 1);
}

TEST_F(ReplayViewerTest, InAndOutMarksShowOnTheScrubBarAndSetTheClip) {
    viewer_->play(replay_);
    runUntil(120);
    viewer_->togglePause();
    session_->engine().frame(); // the frame already asked for
    auto key = [&](const char* name) {
        viewer_->control(InputEvent{InputEvent::Kind::Key, true, 0, {}, name});
        session_->engine().frame(); // the bar shows what was set
    };
    auto hud = [&](const std::string& path) -> GameObject& {
        GameObject* root = session_->engine().find("ReplayViewer");
        GameObject* o = root ? root->findChild(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return *o;
    };
    auto span = [&](const std::string& path) {
        GameObject& o = hud(path);
        auto* rt = o.getComponent<RectTransform>();
        return o.activeInHierarchy() ? std::vector<float>{rt->anchorMin.x, rt->anchorMax.x}
                                     : std::vector<float>{};
    };
    using Span = std::vector<float>;
    const float last = static_cast<float>(viewer_->frames() - 1);
    const CrashClip::Window unmarked = viewer_->clipWindow();
    EXPECT_EQ(span("Bar/Ticks/In"), Span{}) << "no marks yet";

    key("I");
    long in = viewer_->frame();
    EXPECT_EQ(viewer_->markInFrame(), in);
    EXPECT_EQ(span("Bar/Ticks/In"), Span(2, static_cast<float>(in) / last));
    EXPECT_EQ(span("Bar/Marks/Span"), Span{}) << "no stretch without an out mark";
    viewer_->seek(180);
    runUntil(180);
    // A click on the OUT button, as the mouse or an --input script gives it.
    viewer_->control(
        InputEvent{InputEvent::Kind::Click, false, 1, {}, hud("MarkButtons/Out").path()});
    session_->engine().frame();
    EXPECT_EQ(viewer_->markOutFrame(), 180);
    EXPECT_EQ(span("Bar/Ticks/Out"), Span(2, 180 / last));
    EXPECT_EQ(span("Bar/Marks/Span"), (Span{static_cast<float>(in) / last, 180 / last}));
    CrashClip::Window clip = viewer_->clipWindow();
    EXPECT_NEAR(clip.from, static_cast<double>(in + 1) / 60, 1e-6);
    EXPECT_NEAR(clip.to, 181.0 / 60, 1e-6);

    key("O"); // again at the same frame: cleared
    EXPECT_EQ(viewer_->markOutFrame(), -1);
    EXPECT_EQ(span("Bar/Ticks/Out"), Span{});
    EXPECT_EQ(span("Bar/Marks/Span"), Span{});
    EXPECT_EQ(viewer_->clipWindow().from, unmarked.from) << "one mark: the default clip";
    key("O");
    viewer_->seek(60); // back: the run starts again and catches up undrawn
    for (int i = 0; i < 100 && viewer_->frame() != 60; ++i)
        session_->engine().frame();
    ASSERT_EQ(viewer_->frame(), 60);
    key("O"); // out before in: the in mark goes
    EXPECT_EQ(viewer_->markInFrame(), -1);
    EXPECT_EQ(viewer_->markOutFrame(), 60);
    EXPECT_EQ(span("Bar/Ticks/In"), Span{});
    key("Backspace");
    EXPECT_EQ(viewer_->markOutFrame(), -1);
    EXPECT_EQ(span("Bar/Ticks/Out"), Span{});
    // A press on the IN button marks, and does not pan the camera.
    ClipRect inButton = hud("MarkButtons/In").getComponent<RectTransform>()->screenRect();
    Vec2 centre{inButton.x + inButton.w / 2, inButton.y + inButton.h / 2};
    viewer_->control(InputEvent{InputEvent::Kind::PointerDown, false, 0, centre, {}});
    viewer_->control(InputEvent{InputEvent::Kind::PointerMove, false, 0, centre + Vec2{50, 0}, {}});
    viewer_->control(InputEvent{InputEvent::Kind::PointerUp, false, 0, centre, {}});
    EXPECT_EQ(viewer_->markInFrame(), 60);
    EXPECT_FALSE(viewer_->freeCamera());
    viewer_->play(replay_);
    EXPECT_EQ(viewer_->markInFrame(), -1) << "a replay starts without marks";
}

} // namespace
} // namespace wr
