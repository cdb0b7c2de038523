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

/// The contracts a level is known to break, by level: none today. A break found later may be
/// listed here while the level is reworked; the test fails once it holds again.
const std::map<int, std::set<std::string>> kKnownFailures = {};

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
