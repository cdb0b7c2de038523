// The tuner's worker processes: every run gives exactly one result line, named after its run,
// and a run that cannot play says why instead of vanishing.
#include "tune/TunePool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace wr {
namespace {

TEST(TunePool, EveryRunGivesOneResultAndAFailedRunSaysWhy) {
    std::vector<RunSetup> setups = {{1, "car_standart", "gaz", 1, true},
                                    {1, "no_such_car", "gas", 1, true},
                                    {99, "car_standart", "none", 1, true}};
    test::TempDir scratch;
    std::vector<nlohmann::json> results(setups.size());
    int calls = 0;
    runInWorkers(setups, 2, scratch.path(), [&](size_t i, nlohmann::json r) {
        results.at(i) = std::move(r);
        ++calls;
    });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(results[0]["error"], "unknown style \"gaz\"");
    EXPECT_EQ(results[1]["error"], "unknown vehicle \"no_such_car\"");
    EXPECT_EQ(results[2]["error"], "the scene LV99 does not load");
    EXPECT_EQ(results[2]["level"], 99) << "a result names its run";
}

TEST(TunePool, AWorkerThatDiesGivesAnErrorAndKeepsItsOutput) {
    std::vector<RunSetup> setups = {{1, "a", "gas", 1, true}, {2, "b", "gas", 1, true}};
    test::TempDir scratch;
    std::vector<nlohmann::json> results(setups.size());
    runInWorkers(
        setups, 2, scratch.path(),
        [&](size_t i, nlohmann::json r) { results.at(i) = std::move(r); },
        [](const RunSetup& setup, const std::filesystem::path&) -> nlohmann::json {
            if (setup.level == 2) {
                std::fprintf(stderr, "the last words\n");
                std::fflush(stderr);
                std::abort();
            }
            return setupJson(setup);
        });
    EXPECT_FALSE(results[0].contains("error")) << results[0];
    const std::string error = results[1].value("error", "");
    EXPECT_NE(error.find("killed by signal " + std::to_string(SIGABRT)), std::string::npos)
        << error;
    EXPECT_EQ(results[1]["level"], 2);
    std::ifstream log(scratch.path() / "worker-1.log");
    std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find("the last words"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "worker-0.log"))
        << "a clean run's log goes";
}

} // namespace
} // namespace wr
