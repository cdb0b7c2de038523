// Recorded level runs play back to the same end state, whatever the frame times of the
// recording, through the game's own frame loop; the player refuses replays of other versions.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/SettingsKeys.h"
#include "platform/runtime/ProcessState.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "race/CurrentScoreListener.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayViewer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wr {
namespace {

// Records level runs in headless sessions, plays them back in fresh ones and compares the hash of
// the end state. recordRun() produces the replay, and play() sends a file of it through
// ReplayLaunch::prepare() into a new session; other tests use the viewer inside a running game or
// call runApp() with command-line arguments. The sessions share one process, so both helpers reset
// its state before they build one. Within a test they also share one data folder, so later steps
// find there what the recording saved.
constexpr long kFrameLimit = 60 * 60;

/// Frame times of a windowed run on a busy machine: uneven, with a hitch.
class UnevenClock : public Clock {
  public:
    // Repeats the same six times in a loop, with the 0.4 second hitch on every sixth frame.
    // Nothing is random, so two runs by this clock get identical frame times.
    double advance() override {
        static constexpr double kTimes[] = {1.0 / 60, 1.0 / 144, 1.0 / 45, 0.0213, 1.0 / 30, 0.4};
        return kTimes[next_++ % std::size(kTimes)];
    }

  private:
    size_t next_ = 0;
};

// Calls with the same folder give the same data folder, which is how a playback meets the settings
// of the recording.
LaunchOptions baseOptions(const test::TempDir& dir) {
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.dataDir = (dir.path() / "data").string();
    return o;
}

void resetRunCounters() {
    ProcessState::reset(); // as at a launch
}

/// Plays LV0 with the gas held from half a second on and returns the recording.
Replay recordRun(const test::TempDir& dir, bool unevenFrames) {
    resetRunCounters();
    LaunchOptions o = baseOptions(dir);
    o.scene = "LV0";
    // The seed is fixed so that recordings can be compared with each other; play() sets a
    // different one on purpose.
    o.seed = 11;
    o.inputScript = dir.write("gas.txt", "0.5 press gas\n2.5 tap Direc\n").string();
    GameSession session(o);
    // Set before the session starts, so that the run is timed by this clock from its beginning.
    if (unevenFrames) session.engine().setClock(std::make_unique<UnevenClock>());
    EXPECT_TRUE(session.start());
    session.run(kFrameLimit, true);
    auto* recorder = session.engine().system<ReplayRecorder>();
    EXPECT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder && recorder->lastRecorded()) << "the run ended and was recorded";
    // The function returns a value, so ASSERT macros cannot be used in it. A failed recording
    // gives an empty Replay instead, and callers have to reckon with that.
    return recorder && recorder->lastRecorded() ? *recorder->lastRecorded() : Replay{};
}

/// Plays the replay in `file` headless in a fresh session and returns the report.
nlohmann::json play(const test::TempDir& dir, const std::string& file) {
    resetRunCounters();
    LaunchOptions o = baseOptions(dir);
    o.seed = 999; // the replay's own random state must win
    long frames = -1;
    // prepare() fills in the options and the frame count together; an empty answer means that both
    // are ready to use.
    std::string why = ReplayLaunch::prepare(file, o, frames);
    EXPECT_EQ(why, "");
    if (!why.empty()) return {}; // without a frame count the session would run for ever
    GameSession session(o);
    EXPECT_TRUE(session.start());
    // Runs for the number of frames that prepare() gave, not up to a general limit.
    session.run(frames, false);
    return session.report();
}

TEST(ReplayRun, ARecordedRunPlaysBackToTheSameEndState) {
    for (bool uneven : {false, true}) {
        SCOPED_TRACE(uneven ? "uneven frame times" : "fixed frame time");
        test::TempDir dir;
        Replay recorded = recordRun(dir, uneven);
        // Also catches the empty Replay of a failed recording before it is encoded and played.
        ASSERT_GT(recorded.frames(), 60u);
        EXPECT_FALSE(recorded.inputs.empty());
        EXPECT_EQ(recorded.level, "LV0");
        EXPECT_NE(recorded.endStateHash, "");
        std::string bytes = ReplayFile::encode(recorded);
        EXPECT_LT(bytes.size(), 16u * 1024) << "a few KB per run";
        std::string file = dir.write("run.wrreplay", bytes).string();

        nlohmann::json r = play(dir, file);
        ASSERT_TRUE(r.contains("replay")) << r.dump(2);
        EXPECT_EQ(r["replay"]["finished"], true);
        EXPECT_EQ(r["replay"]["state_hash"], recorded.endStateHash) << r.dump(2);
        // An empty verdict means that the playback agreed with the recording; the command line
        // test further down shows the same check as an exit code.
        EXPECT_EQ(ReplayLaunch::verdict(r), "");
        EXPECT_EQ(r["score"], recorded.result.score);
    }
}

TEST(ReplayRun, UnevenFramesChangeTheRunSoTheirTimesMatter) {
    test::TempDir dir;
    // Both runs have the same seed and input script, so the clock is the one thing that can make
    // their end states differ.
    EXPECT_NE(recordRun(dir, false).endStateHash, recordRun(dir, true).endStateHash);
}

TEST(ReplayRun, AReplayOfAnotherVersionIsRefusedWithAClearMessage) {
    test::TempDir dir;
    Replay r = recordRun(dir, false);
    struct Case {
        const char* name;
        void (*change)(Replay&);
        const char* says;
    } cases[] = {
        {"game version", [](Replay& x) { x.gameVersion = "0.0.1"; },
         "recorded with Wreckride 0.0.1"},
        {"content", [](Replay& x) { x.contentVersion = "0123456789abcdef"; }, "other game content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a fresh copy, so one altered field at a time is the cause of the
        // refusal.
        Replay foreign = r;
        c.change(foreign);
        std::string file =
            dir.write(std::string(c.name) + ".wrreplay", ReplayFile::encode(foreign));
        LaunchOptions o = baseOptions(dir);
        long frames = -1;
        std::string why = ReplayLaunch::prepare(file, o, frames);
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_NE(why.find(file), std::string::npos) << "names the file: " << why;
        EXPECT_TRUE(o.replayFile.empty()) << "nothing is set up to play it";
    }
}

TEST(ReplayRun, OnlyALevelOfTheBuildListIsPlayed) {
    // The list mixes levels with other scenes, so being in it is not enough: MainGamePlay and
    // Loading are refused. LV15 has the form of a level but is not listed, and the remaining names
    // show that the match is exact, including upper and lower case.
    const std::vector<std::string> list = {"MainGamePlay", "SelectMap", "LV0", "LV14", "Loading"};
    struct Case {
        const char* level;
        bool plays;
    } cases[] = {{"LV0", true},         {"LV14", true},  {"MainGamePlay", false},
                 {"Loading", false},    {"LV15", false}, {"LV", false},
                 {"LV1/../LV0", false}, {"lv0", false},  {"", false}};
    for (const Case& c : cases) {
        std::string why = ReplayLaunch::levelProblem(c.level, list);
        EXPECT_EQ(why.empty(), c.plays) << c.level << ": " << why;
        if (!c.plays) {
            // The message quotes the name as given, so the empty one appears as a pair of quotes.
            EXPECT_NE(why.find(std::string("\"") + c.level + "\""), std::string::npos) << why;
        }
    }
}

TEST(ReplayRun, AWindowedLaunchWithAReplayLeavesThePlayersProgressAsItWas) {
    test::TempDir dir;
    Replay recorded = recordRun(dir, false); // a gold-earning run of LV0
    std::string file = dir.write("run.wrreplay", ReplayFile::encode(recorded)).string();
    auto data = dir.path() / "data";
    // The gold, the level current and the free-trial flag, as the store holds them.
    auto progress = [](const SettingsStore& s) {
        // The defaults of -1 and "" make a value that was never stored differ from a stored 0.
        // Joined in one string, the three values are compared at once.
        return std::to_string(s.getInt(Keys::money.key, -1)) + " " +
               s.getString(Keys::CurrentLevel.key, "") + " " +
               std::to_string(s.getInt(Keys::ISFREETRIAL.key, -1));
    };
    std::string stored;
    {
        // The block closes this store before the session below opens the same file.
        SqliteSettingsStore store(data / "settings.sqlite3", false);
        // A level other than the replay's LV0, so a playback that wrote its own level here would
        // show up in the comparison.
        store.setString(Keys::CurrentLevel.key, "LV3"); // played since
        store.setInt(Keys::isInMenu.key, 1);
        ASSERT_TRUE(store.save());
        stored = progress(store);
    }
    resetRunCounters();
    LaunchOptions o = baseOptions(dir);
    o.headless = false; // as the command line sets a windowed game up
    long frames = -1;
    // prepare() must see the options of a windowed launch, so headless is turned back on only
    // after this call.
    ASSERT_EQ(ReplayLaunch::prepare(file, o, frames), "");
    EXPECT_FALSE(o.memorySettings) << "the viewer plays it against a copy";
    o.headless = true; // run by the fixed clock
    {
        GameSession session(o);
        ASSERT_TRUE(session.start());
        ReplayLaunch::startViewer(file);
        ReplayViewer* viewer = ReplayViewer::current();
        ASSERT_NE(viewer, nullptr);
        // Stops on the replay's last frame; the cap of 5000 ends the loop should the viewer not
        // advance.
        for (int i = 0; i < 5000 && viewer->frame() + 1 < viewer->frames(); ++i)
            session.engine().frame();
        session.run(120, false); // its results screen
        viewer->leave();
        session.run(2, false);
        EXPECT_EQ(session.engine().activeScene().name(), "MainGamePlay");
        // Finishing comes before the comparison, so anything the session still had to save is on
        // disk by then.
        EXPECT_TRUE(session.finish());
    }
    // Opens the file anew, so the values compared are the stored ones and not some session's
    // memory.
    EXPECT_EQ(progress(SqliteSettingsStore(data / "settings.sqlite3", false)), stored);
}

TEST(ReplayRun, TheCommandLineRefusesAReplayOfTheStartScene) {
    test::TempDir dir;
    Replay hostile = recordRun(dir, false);
    hostile.level = "MainGamePlay";
    std::string file = dir.write("menu.wrreplay", ReplayFile::encode(hostile)).string();
    LaunchOptions o = baseOptions(dir);
    long frames = -1;
    std::string why = ReplayLaunch::prepare(file, o, frames);
    EXPECT_NE(why.find("\"MainGamePlay\" is not a level"), std::string::npos) << why;
    EXPECT_NE(why.find(file), std::string::npos) << "names the file: " << why;
    // A refusal leaves the options as they were, with neither a scene nor a replay chosen.
    EXPECT_TRUE(o.scene.empty() && o.replayFile.empty()) << "nothing is set up to play it";
}

// args is taken by value because argv needs pointers to writable characters. The strings are not
// changed after the pointers are taken, so these stay valid for the whole call.
int runCommandLine(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return runApp(static_cast<int>(argv.size()), argv.data());
}

TEST(ReplayRun, PlayingAReplayFromTheCommandLineWritesNothingInTheDataFolder) {
    test::TempDir dir;
    Replay recorded = recordRun(dir, false);
    auto data = dir.path() / "data";
    std::string file = dir.write("run.wrreplay", ReplayFile::encode(recorded)).string();
    auto analytics = data / "analytics.jsonl";
    ASSERT_TRUE(std::filesystem::exists(analytics)) << "the recorded run logged its events";
    // The event log grows with each event written, so an unchanged size shows that the playback
    // added none to it.
    const auto logged = std::filesystem::file_size(analytics);
    resetRunCounters();
    // The playback is pointed at the very folder of the recording, where a stray write would land
    // in the same log.
    EXPECT_EQ(runCommandLine({"wreckride", "--headless", "--mute", "--replay", file, "--data-dir",
                              data.string()}),
              0);
    EXPECT_EQ(std::filesystem::file_size(analytics), logged) << "no event of the playback";
}

TEST(ReplayRun, TheBestRunIsKeptAndTheCommandLineChecksIt) {
    test::TempDir dir;
    Replay recorded = recordRun(dir, true);
    // Opened on the folder the recording session used, so the row it finds was written by the game
    // itself at the end of the run.
    ReplayLibrary library(dir.path() / "data");
    auto best = library.bestReplay("LV0");
    ASSERT_FALSE(best.empty()) << "the run was ranked and its replay kept";
    std::string report = (dir.path() / "check.json").string();
    EXPECT_EQ(
        runCommandLine({"wreckride", "--headless", "--replay", best.string(), "--report", report}),
        0);
    std::ifstream in(report);
    nlohmann::json r = nlohmann::json::parse(in);
    EXPECT_EQ(r["replay"]["matches"], true) << r["replay"].dump();
    EXPECT_EQ(r["replay"]["state_hash"], recorded.endStateHash);

    // A replay whose end differs from what this build plays is reported as such.
    Replay wrongEnd = *ReplayFile::load(best).replay;
    // Just the expected hash is replaced. The inputs still play to the end, so the failure comes
    // from the comparison and not from reading the file.
    wrongEnd.endStateHash = "0000000000000000";
    std::string file = dir.write("wrong.wrreplay", ReplayFile::encode(wrongEnd)).string();
    EXPECT_EQ(runCommandLine({"wreckride", "--headless", "--replay", file, "--report", report}), 1);
    std::string damaged = dir.write("damaged.wrreplay", "WRREPLAY garbage").string();
    // A file that cannot be read gives the same exit code 1 as a playback that ends differently.
    EXPECT_EQ(runCommandLine({"wreckride", "--headless", "--replay", damaged}), 1);
}

} // namespace
} // namespace wr
