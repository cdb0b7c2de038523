// Whole runs of the levels LV8 to LV14 (water and sharks, mission props, the rocket ride)
// through the game's own frame loop, each with its map current: holding the gas, every run
// ends by itself, completes at least its first road-map step (a ring, the target board or the
// rocket's seat on the usual flight), and the same seed gives the same run.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/Catalogue.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "run/CurrentScoreListener.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

/// A rocket ride is the longest of these runs; each ends well within a minute of game.
constexpr long kFrameLimit = 60 * 60;

struct Level {
    int number;
    int firstStepsDone;     ///< road-map steps the gas-held run completes
    const char* goldenHash; ///< of the gas-held run with seed 7; update from the failure
};

const Level kLevels[] = {
    {8, 2, "05ec20ae9effac19"},  {9, 1, "e71aed388d98b2f8"},  {10, 1, "8ebd5c94c20203b6"},
    {11, 3, "883c9aa85dbc52e0"}, {12, 2, "5c13b38eac2cadae"}, {13, 2, "ac7a02e986e1fd20"},
    {14, 3, "bba72409df3233d6"},
};

nlohmann::json levelRun(int number) {
    EventDispatcher::resetPostCounts();
    CurrentScoreListener::numScore = 0;
    test::TempDir dir;
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV" + std::to_string(number);
    o.seed = 7;
    o.dataDir = (dir.path() / "data").string();
    o.inputScript = dir.write("gas.txt", "0.5 press gas\n").string();
    GameSession session(o);
    EXPECT_TRUE(session.start());
    for (const auto* map : Catalogue::current().maps())
        if (map->ID == number) LogicManager::instance()->CurrrentMap = map;
    session.run(kFrameLimit, true);
    nlohmann::json r = session.report();
    r.erase("real_seconds");
    return r;
}

class LaterLevelRun : public ::testing::TestWithParam<Level> {};

TEST_P(LaterLevelRun, EndsByItselfWithItsFirstStepAndGoldConsistent) {
    const Level& level = GetParam();
    nlohmann::json r = levelRun(level.number);
    for (const auto& line : r["log"])
        EXPECT_EQ(line.get<std::string>().rfind("error", 0), std::string::npos) << line;
    r.erase("log");
    ASSERT_EQ(r["state"], "after_gameplay") << r.dump(2);
    EXPECT_LT(r["frames"].get<long>(), kFrameLimit);
    EXPECT_EQ(r["missions"], level.firstStepsDone) << "holding the gas reaches the first step";
    EXPECT_GE(r["events"].value("OnNoteRoadMap", 0L), level.firstStepsDone)
        << "each step is a prop's note (the target board repeats its own)";
    const auto& s = r["stats"];
    EXPECT_EQ(r["gold_after"].get<int>() - r["gold_before"].get<int>(),
              s["totalMoneyEarnfinal"].get<int>());
    EXPECT_EQ(r["state_hash"], level.goldenHash)
        << "the scripted run changed; if meant, the new golden value is " << r["state_hash"];
}

INSTANTIATE_TEST_SUITE_P(Levels, LaterLevelRun, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "LV" + std::to_string(info.param.number); });

TEST(LaterLevelRunRepeat, TheSameSeedGivesTheSameRocketRide) {
    EXPECT_EQ(levelRun(11), levelRun(11));
}

} // namespace
} // namespace wr
