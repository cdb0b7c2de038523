// The tuner's worker processes: every run gives exactly one result line, named after its run,
// and a run that cannot play says why instead of vanishing.
#include "tune/TunePool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(TunePool, EveryRunGivesOneResultAndAFailedRunSaysWhy) {
    std::vector<RunSpec> specs = {{1, "car_standart", "gaz", 1, true},
                                  {1, "no_such_car", "gas", 1, true},
                                  {99, "car_standart", "none", 1, true}};
    test::TempDir scratch;
    std::vector<nlohmann::json> results(specs.size());
    int calls = 0;
    runInWorkers(specs, 2, scratch.path(), [&](size_t i, nlohmann::json r) {
        results.at(i) = std::move(r);
        ++calls;
    });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(results[0]["error"], "unknown style \"gaz\"");
    EXPECT_EQ(results[1]["error"], "unknown vehicle \"no_such_car\"");
    EXPECT_EQ(results[2]["error"], "the scene LV99 does not load");
    EXPECT_EQ(results[2]["level"], 99) << "a result names its run";
}

} // namespace
} // namespace wr
