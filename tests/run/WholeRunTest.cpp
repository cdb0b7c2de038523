// Whole runs of the first level through the game's own frame loop: a script holds the gas from
// half a second on, the run ends by itself, and its report agrees with the gold formulas (the
// flight's gold at the level's rate and the reward of the furthest road-map step) and is the
// same for the same seed.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "platform/runtime/ProcessState.h"
#include "race/CurrentScoreListener.h"
#include "race/RaceStatsManager.h"
#include "run/GameManager.h"
#include "support/Golden.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

/// One minute of game at most.
constexpr long kFrameLimit = 60 * 60;

/// The report of a scripted run in a fresh session, as a new launch of the game would make it;
/// `modifier`, when given, receives the level's gold rate and `stepGold` its furthest step's gold.
nlohmann::json scriptedRun(uint64_t seed, float* modifier = nullptr, int32_t* stepGold = nullptr) {
    ProcessState::reset(); // as at a launch
    test::TempDir dir;
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.seed = seed;
    o.dataDir = (dir.path() / "data").string();
    o.inputScript = dir.write("gas.txt", "0.5 press gas\n").string();
    GameSession session(o);
    EXPECT_TRUE(session.start());
    session.run(kFrameLimit, true);
    if (RaceStatsManager* stats = RaceStatsManager::Instance()) {
        if (modifier) *modifier = stats->levelMoneyModifier;
        if (stepGold) *stepGold = RaceStatsManager::StepGold(stats->currentRaceStats.roadStep);
    }
    nlohmann::json r = session.report();
    r.erase("real_seconds");
    r.erase("log");
    return r;
}

TEST(WholeRun, EndsByItselfWithGoldFromTheFormulas) {
    float modifier = 0;
    int32_t stepGold = -1;
    nlohmann::json r = scriptedRun(7, &modifier, &stepGold);
    ASSERT_EQ(r["state"], "after_gameplay") << r.dump(2);
    EXPECT_LT(r["frames"].get<long>(), kFrameLimit);
    const auto& s = r["stats"];
    RaceStats stats;
    stats.maxHeight = s["maxHeight"];
    stats.maxDistance = s["maxDistance"];
    stats.airTime = s["airTime"];
    stats.fracturesCount = s["fracturesCount"];
    RaceStatsManager formula;
    formula.levelMoneyModifier = modifier;
    EXPECT_GE(s["roadStep"].get<int>(), 1) << "the gas alone passes the first flag";
    EXPECT_GT(stepGold, 0);
    int32_t earned = formula.DefaultGold(stats) + stepGold;
    EXPECT_EQ(s["totalMoneyEarned"], earned)
        << "LV0's goal is not reached: the formula and the step";
    int32_t final =
        GameManager::FinalGold(earned, static_cast<int32_t>(s["percentCar"].get<float>()));
    EXPECT_EQ(s["totalMoneyEarnfinal"], final);
    EXPECT_EQ(r["gold_after"].get<int>() - r["gold_before"].get<int>(), final)
        << "no video loaded: the final gold is credited at once";
    EXPECT_GE(r["score"].get<int>(), stats.fracturesCount) << "every fracture scores a point";
}

TEST(WholeRun, TheSameScriptAndSeedGiveTheSameRun) {
    nlohmann::json first = scriptedRun(7);
    nlohmann::json second = scriptedRun(7);
    EXPECT_EQ(first, second) << "first:\n" << first.dump(2) << "\nsecond:\n" << second.dump(2);
    // The normal and the sanitizer (Debug) builds agree on the hash.
    test::expectGolden("LV0 whole run, seed 7", first["state_hash"], first.dump(2));
}

} // namespace
} // namespace wr
