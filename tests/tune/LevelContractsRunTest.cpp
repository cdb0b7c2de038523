// Every level's contract on the small grid (its runs without input and with the gas alone on
// the starter, as a first visit and not, and the runs its script names), played through the
// tuner's own worker processes. Contracts a level breaks today are listed below; the list only
// shrinks: a listed contract that holds fails the test until it is taken off.
#include "support/BuildList.h"
#include "support/TempDir.h"
#include "tune/TuneGrid.h"
#include "tune/TunePool.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace wr {
namespace {

/// One worker: ctest already runs the levels side by side.
constexpr int kWorkers = 1;

/// The contracts each level is known to break today, by level: the first map has no road map,
/// kill steps ask for more kills than any run makes, steps exclude each other, no input wakes
/// the enemies on a first visit, the gas alone completes whole levels, and no level pays
/// for the next map in 3 to 8 good runs.
const std::map<int, std::set<std::string>> kKnownFailures = {
    {0, {Contract::payCap}},
    {1, {Contract::stepsReachable, Contract::stepsCompatible, Contract::payCap, Contract::curve}},
    {2, {Contract::stepsReachable, Contract::stepsCompatible, Contract::payCap, Contract::curve}},
    {3, {Contract::stepsReachable, Contract::curve}},
    {4, {Contract::payCap, Contract::curve}},
    {5, {Contract::gasNotLastStep, Contract::payCap, Contract::curve}},
    {6, {Contract::curve}},
    {7, {Contract::payCap, Contract::curve}},
    {8, {Contract::stepsReachable, Contract::stepsCompatible, Contract::payCap, Contract::curve}},
    {9, {Contract::stepsReachable, Contract::stepsCompatible, Contract::payCap, Contract::curve}},
    {10, {Contract::stepsReachable, Contract::stepsCompatible, Contract::payCap, Contract::curve}},
    {11, {Contract::payCap, Contract::curve}},
    {12, {Contract::payCap, Contract::curve}},
    {13, {Contract::gasNotLastStep, Contract::curve}},
    {14, {Contract::payCap}},
};

std::vector<LevelContract> contracts() {
    std::string error;
    auto out = loadContracts(std::string(WR_RESOURCES_DIR) + "/" + kContractsFile, error);
    EXPECT_EQ(error, "");
    return out;
}

std::vector<nlohmann::json> play(const std::vector<RunSetup>& setups) {
    test::TempDir scratch;
    std::vector<nlohmann::json> results(setups.size());
    runInWorkers(setups, kWorkers, scratch.path(),
                 [&](size_t i, nlohmann::json r) { results[i] = std::move(r); });
    return results;
}

class LevelContracts : public ::testing::TestWithParam<int> {};

TEST_P(LevelContracts, HoldOnTheSmallGrid) {
    int level = GetParam();
    auto all = contracts();
    const LevelContract* contract = nullptr;
    for (const auto& c : all)
        if (c.level == level) contract = &c;
    TuneEconomy economy = TuneEconomy::fromCatalogue();
    auto results = play(smallGrid({level}, all, economy.starter()));
    std::vector<const nlohmann::json*> runs;
    for (const auto& r : results)
        runs.push_back(&r);
    auto known = kKnownFailures.count(level) ? kKnownFailures.at(level) : std::set<std::string>{};
    for (const auto& v : checkLevel(level, runs, contract, economy)) {
        if (known.count(v.name))
            EXPECT_FALSE(v.holds) << v.name << " holds now (" << v.detail
                                  << "): take it off the known failures";
        else
            EXPECT_TRUE(v.holds) << v.name << ": " << v.detail;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelContracts, ::testing::ValuesIn(test::levelNumbers()),
                         [](const auto& info) { return "LV" + std::to_string(info.param); });

} // namespace
} // namespace wr
