// A game session started in a level named at launch: set up as the map selection's play button
// sets a level up, so the level's missions pay and its HUD shows the level's own best score. A
// second instance on a data folder another one holds writes nothing there.
#include "app/App.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "economy/SettingsKeys.h"
#include "economy/StorageLocal.h"
#include "platform/settings/DataFolderLock.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/UIText.h"
#include "replay/ReplayLibrary.h"
#include "support/LevelRun.h"

#include <gtest/gtest.h>

#include <map>

namespace wr {
namespace {

constexpr long kRunFrames = 60 * 60;

/// The score of a gas-held run of LV3 launched with --scene, its map made current by hand
/// before the first frame (as the map selection leaves it) or not.
int gasHeldScore(bool mapMadeCurrent) {
    test::resetRunCounters();
    test::TempDir dir;
    GameSession session(test::gasHeldOptions(3, dir));
    EXPECT_TRUE(session.start());
    if (mapMadeCurrent) test::makeMapCurrent(3);
    session.run(kRunFrames, true);
    return session.report().value("score", -1);
}

TEST(GameSession, ALevelNamedAtLaunchStartsAsFromTheMapSelection) {
    test::resetRunCounters();
    test::TempDir dir;
    LaunchOptions o = test::gasHeldOptions(3, dir);
    {
        // Stored from earlier play: another level current, a free trial, both best scores.
        SqliteSettingsStore store(std::filesystem::path(o.dataDir) / "settings.sqlite3", false);
        store.setString(Keys::CurrentLevel.key, "LV0");
        store.setInt(Keys::ISFREETRIAL.key, 1);
        store.setInt(Keys::_Score.key("LV0"), 12);
        store.setInt(Keys::_Score.key("LV3"), 4321);
        ASSERT_TRUE(store.save());
    }
    GameSession session(o);
    ASSERT_TRUE(session.start());
    session.run(2, false);
    const MapsInfoScriptObjectAble* map = LogicManager::instance()->CurrrentMap;
    ASSERT_NE(map, nullptr) << "the level's map is the current one";
    EXPECT_EQ(map->ID, 3);
    EXPECT_FALSE(LogicManager::instance()->isFreeTrial());
    EXPECT_EQ(StorageLocal::instance()->GetCurrentLevel(), "LV3");
    GameObject* best = session.engine().find("Canvas/Best/Value");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->getComponent<UIText>()->text, "4321") << "the HUD's BEST is LV3's";
}

TEST(GameSession, ALevelNamedAtLaunchPaysItsMissionsAsFromTheMapSelection) {
    EXPECT_EQ(gasHeldScore(false), gasHeldScore(true));
}

/// Every file under `dir` with its size.
std::map<std::string, uintmax_t> filesUnder(const std::filesystem::path& dir) {
    std::map<std::string, uintmax_t> out;
    for (const auto& f : std::filesystem::recursive_directory_iterator(dir))
        if (f.is_regular_file()) out[f.path().string()] = f.file_size();
    return out;
}

TEST(GameSession, ASecondInstanceWritesNothingInTheDataFolder) {
    test::resetRunCounters();
    test::TempDir dir;
    LaunchOptions o = test::gasHeldOptions(0, dir);
    const std::filesystem::path data = o.dataDir;
    // The instance already running: it holds the folder and has its store open.
    SqliteSettingsStore first(data / "settings.sqlite3", DataFolderLock(data));
    ASSERT_EQ(first.readOnlyReason(), "");
    const auto before = filesUnder(data);
    {
        GameSession second(o);
        ASSERT_TRUE(second.start());
        second.run(kRunFrames, true);
        ReplayLibrary* lib = ReplayLibrary::current();
        ASSERT_NE(lib, nullptr);
        ASSERT_TRUE(lib->lastRun()) << "the run can still be watched";
        EXPECT_EQ(lib->lastRank(), 0);
        EXPECT_TRUE(lib->highscores("LV0").empty()) << "no highscore row";
        EXPECT_EQ(lib->saveLastRun(), "");
        EXPECT_FALSE(ScreenCapture::request(data / "screenshots" / "shot.png"));
        second.finish();
    }
    EXPECT_EQ(filesUnder(data), before) << "no replay, event, screenshot or setting written";
}

} // namespace
} // namespace wr
