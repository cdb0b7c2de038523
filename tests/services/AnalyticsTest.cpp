// Analytics: every event of the analytics manager is written as one JSON line to the local
// log, which rotates at its size limit; usage counters count launches and days.
#include "app/App.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/clock/WallClock.h"
#include "platform/runtime/Engine.h"
#include "platform/settings/NullSettingsStore.h"
#include "services/FBManager.h"
#include "services/LocalAnalytic.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wr {
namespace {

// Parses each line on its own, so a torn or merged line throws and fails the test. A file that
// cannot be opened gives an empty list.
std::vector<nlohmann::json> lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);)
        out.push_back(nlohmann::json::parse(l));
    return out;
}

// Runs the analytics manager in a bare engine with a fixed clock and a log in a temporary
// directory. AnalyticsService owns the log; `log` only borrows it and is valid until TearDown puts
// another service in its place, which happens before `dir` is destroyed.
class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.addSystem<NullSettingsStore>();
        WallClock::set(*DateTime::parseIso("2026-12-24T09:00:00+01:00"));
        auto service = std::make_unique<LocalAnalyticsLog>(dir.path() / "analytics.jsonl");
        log = service.get();
        AnalyticsService::setCurrent(std::move(service));
        fb = &engine.createObject("FBManager").addComponent<FBManager>();
    }
    void TearDown() override { AnalyticsService::setCurrent(std::make_unique<NullAnalytics>()); }

    test::TempDir dir;
    Engine engine;
    LocalAnalyticsLog* log = nullptr;
    FBManager* fb = nullptr;
};

TEST_F(AnalyticsTest, EveryEventIsOneJsonLineWithTimeNameValueAndParameters) {
    engine.runFrames(1); // activates the app
    // The event name takes the part after the first underscore, so "Map_12_winter" gives
    // LevelUnlock_12, while the parameter keeps the full map name.
    fb->LogLevelUnLockEvent("Map_3");
    fb->LogLevelUnLockEvent("Map_12_winter");
    fb->FollowChitieu("Level:LV2", "SportCar");
    fb->FollowWatchVideo("video.Reward_Home");
    fb->FollowCheckWall("Wall:LV0_true");
    fb->FollowResetLevel("LV4");
    auto got = lines(log->file());
    // Six calls and the ActivateApp event of the first frame make seven lines.
    ASSERT_EQ(got.size(), 7u);
    struct Expected {
        const char* name;
        nlohmann::json value;
        nlohmann::json parameters;
    } expected[] = {
        {"ActivateApp", nullptr, nlohmann::json::object()},
        {"LevelUnlock_3", nullptr, {{"Unlock", "Map_3"}}},
        {"LevelUnlock_12", nullptr, {{"Unlock", "Map_12_winter"}}},
        {"Buy_Level:LV2_SportCar", 1.0, nlohmann::json::object()},
        {"video.Reward_Home", 1.0, nlohmann::json::object()},
        {"Wall:LV0_true", 1.0, nlohmann::json::object()},
        {"Re_LevelUnlock_LV4", 1.0, nlohmann::json::object()},
    };
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i]["name"], expected[i].name);
        EXPECT_EQ(got[i]["value"], expected[i].value) << expected[i].name;
        EXPECT_EQ(got[i]["parameters"], expected[i].parameters) << expected[i].name;
        // Times are written in UTC: 09:00 at +01:00 becomes 08:00. The first 19 characters end at
        // the seconds and leave out whatever follows.
        EXPECT_EQ(got[i]["time"].get<std::string>().substr(0, 19), "2026-12-24T08:00:00");
        EXPECT_EQ(got[i].size(), 4u) << "nothing else goes into a line: " << got[i].dump();
    }
}

TEST_F(AnalyticsTest, TheLogRotatesAtItsSizeLimit) {
    auto file = dir.path() / "small.jsonl";
    LocalAnalyticsLog small(file, 400);
    for (int i = 0; i < 10; ++i)
        small.logEvent("Re_LevelUnlock_LV" + std::to_string(i), 1.0, {});
    auto old = file;
    // Appends to the file name itself, giving small.jsonl.1; the / operator would name an entry
    // below it.
    old += ".1";
    EXPECT_LE(std::filesystem::file_size(file), 400u);
    EXPECT_LE(std::filesystem::file_size(old), 400u);
    auto newest = lines(file);
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back()["name"], "Re_LevelUnlock_LV9");
    // Both files together hold fewer than the ten events logged, so the log keeps its newest lines
    // within two files of 400 bytes at most.
    EXPECT_EQ(lines(old).size() + newest.size() < 10, true) << "older lines were dropped";
}

TEST_F(AnalyticsTest, LaunchesAndDaysAreCounted) {
    // Adding the component already counts one launch, so the single CountLaunch call below brings
    // the number to 2.
    auto& counters = engine.createObject("LocalAnalytic").addComponent<LocalAnalytic>();
    EXPECT_TRUE(counters.IsFirstPlayInDay());
    // 30 frames are about 0.5 s of play; the limit of 0.4 leaves room for rounding.
    engine.runFrames(30);
    EXPECT_GT(counters.timeInGameToDay(), 0.4f);
    counters.CountLaunch();
    EXPECT_FALSE(counters.IsFirstPlayInDay()) << "the second launch of the day";
    EXPECT_EQ(counters.logAppNumber(), 2);
    EXPECT_EQ(counters.logAppDay(), 1);

    // Only 23 hours later, but on the next date: the calendar day decides, not 24 elapsed hours.
    // The counters of the day start again, while the total time and the number of days carry on.
    WallClock::set(*DateTime::parseIso("2026-12-25T08:00:00+01:00"));
    counters.CountLaunch();
    EXPECT_TRUE(counters.IsFirstPlayInDay());
    EXPECT_EQ(counters.logAppNumberInDay(), 1);
    EXPECT_EQ(counters.timeInGameToDay(), 0);
    EXPECT_GT(counters.timeInGame(), 0.4f);
    EXPECT_EQ(counters.logAppDay(), 2);
    EXPECT_EQ(counters.LastDayValue(), "2026-12-25");
}

} // namespace
} // namespace wr

namespace wr {
namespace {

// Either the launch flag or the stored setting is enough to turn the log off, and then the file is
// not even created.
TEST(AnalyticsSwitch, NoAnalyticsAndTheSettingWriteNoEvents) {
    struct Case {
        const char* what;
        bool flag;
        int setting;
        bool written;
    } cases[] = {{"on by default", false, 1, true},
                 {"--no-analytics", true, 1, false},
                 {"the setting", false, 0, false}};
    for (const Case& c : cases) {
        test::TempDir dir;
        LaunchOptions o;
        o.scene = "Loading";
        o.dataDir = (dir.path() / "data").string();
        o.noAnalytics = c.flag;
        {
            // This session is never started; it opens the store of the data directory so that the
            // setting can be saved. The inner scope ends it before the session under test opens
            // the same directory.
            GameSession pre(o);
            SettingsStore::current().setInt("analytics-enabled", c.setting);
            SettingsStore::current().save();
        }
        GameSession session(o);
        ASSERT_TRUE(session.start());
        session.run(2, false);
        EXPECT_EQ(std::filesystem::exists(dir.path() / "data" / "analytics.jsonl"), c.written)
            << c.what;
    }
    // The current service is shared by the whole process and the directories of the rows are gone
    // by now, so later tests get one that does not point there.
    AnalyticsService::setCurrent(std::make_unique<NullAnalytics>());
}

} // namespace
} // namespace wr
