// Whole level runs through the game's own loop against a highscore table holding rows of the
// wrong types: the run ends, is ranked, and its gold is saved; the bad rows are kept aside. The
// game that holds the data folder clears what a killed one left at its start.
#include "platform/settings/DataFolderLock.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "replay/ReplayLibrary.h"
#include "support/LevelRun.h"
#include "support/StoreRows.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr long kFrameLimit = 60 * 60;

TEST(ReplayLibraryRun, RowsOfTheWrongTypeNeitherStopTheRunNorCostItsGold) {
    test::TempDir dir;
    LaunchOptions o = test::gasHeldOptions(0, dir);
    auto file = std::filesystem::path(o.dataDir) / "settings.sqlite3";
    { ReplayLibrary create(o.dataDir); }
    test::rawSql(file, R"(INSERT INTO highscores(grp, score, fields) VALUES
        ('LV0', 1, '{"score":"x"}'), ('LV0', 2, '{"replay":5}'), ('LV0', 3, '{"date":7}'),
        ('LV0', 4, '{"distance":"far"}'))");
    test::resetRunCounters();
    {
        GameSession session(o);
        ASSERT_TRUE(session.start());
        test::makeMapCurrent(0);
        session.run(kFrameLimit, true);
        ASSERT_TRUE(RunSignal::hasEnded());
        ASSERT_TRUE(session.finish());
        auto* lib = ReplayLibrary::current();
        ASSERT_NE(lib, nullptr);
        ASSERT_EQ(lib->highscores("LV0").size(), 1u) << "the run is ranked, alone";
        EXPECT_FALSE(lib->highscores("LV0")[0].replayFile.empty());
    }
    SqliteSettingsStore stored(file, false);
    EXPECT_GT(stored.getInt("money", 0), 1000) << "the run's gold was saved";
    EXPECT_EQ(test::sqlRows(file, "SELECT count(*) FROM highscores_kept"),
              std::vector<std::string>{"4"});
}

TEST(ReplayLibraryRun, OnlyTheGameHoldingTheDataFolderTidiesItAtStart) {
    test::TempDir dir;
    LaunchOptions o = test::gasHeldOptions(0, dir);
    auto part = dir.write("data/replays/LV0-20261224-180000.wrreplay.part", "half a replay");
    {
        DataFolderLock first(o.dataDir); // another copy of the game is running
        ASSERT_TRUE(first.held());
        GameSession second(o);
        EXPECT_TRUE(std::filesystem::exists(part)) << "it may be the other copy's file";
    }
    GameSession session(o);
    EXPECT_FALSE(std::filesystem::exists(part));
}

} // namespace
} // namespace wr
