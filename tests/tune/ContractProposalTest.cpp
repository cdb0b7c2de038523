// A contract proposed from measured runs names, per step, the simplest run with input and an
// ownable vehicle (never a run without input or one that failed), and the best-paying run.
#include "tune/ContractProposal.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(ContractProposal, NamesTheSimplestWitnessesAndTheTopEarner) {
    TuneEconomy e;
    e.maps = {{1, "One", 1000, {"a", "b", "c"}, {1, 2, 3}}};
    e.vehicles = {{"starter", "S", 0, true}, {"pricey", "P", 5000, false}};
    auto run = [](const char* style, const char* vehicle, std::vector<int> reached, int gold,
                  int seed = 1, bool seen = true) {
        return nlohmann::json{{"level", 1},
                              {"style", style},
                              {"vehicle", vehicle},
                              {"seed", seed},
                              {"preview_seen", seen},
                              {"reached", reached},
                              {"gold", gold},
                              {"frames", 900},
                              {"goal", reached.empty() ? "none" : "completed"}};
    };
    std::vector<nlohmann::json> results = {
        run("none", "starter", {1}, 0),       // no input is no witness
        run("gas", "pricey", {1, 2, 3}, 900), // not owned by then, but the top earner
        run("aim-0.6", "starter", {1, 2}, 300, 2, false),
        run("gas", "starter", {1}, 100, 3),
        run("random-1", "starter", {1, 2, 3}, 200),
    };
    nlohmann::json failed = run("gas", "starter", {1, 2, 3}, 5000);
    failed["error"] = "the worker died";
    results.push_back(failed);
    std::vector<const nlohmann::json*> runs;
    for (const auto& r : results)
        runs.push_back(&r);
    const char* indent = ",\n                    ";
    EXPECT_EQ(proposeContract(1, runs, e),
              std::string("CONTRACT = contract(witness(0, \"gas\", \"starter\", seed=3)") + indent +
                  "witness(1, \"gas\", \"starter\", seed=3)" + indent +
                  "witness(2, \"aim-0.6\", \"starter\", seed=2, preview_seen=False)" + indent +
                  "witness(3, \"random-1\", \"starter\")" + indent +
                  "earners=[top_earner(\"gas\", \"pricey\")])\n");
}

} // namespace
} // namespace wr
