// The level contracts judged on hand-made run results: each contract fails on the fault it
// guards against and holds on a level without it; the economy decides which vehicles count.
#include "tune/LevelContract.h"
#include "tune/TuneSummary.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

/// Three maps (free, 1000, 3000 gold) and three vehicles (free, 1000, 5000 gold).
TuneEconomy economy() {
    TuneEconomy e;
    e.maps = {{0, "Zero", 0, {"a", "b", "c"}, {1, 2, 3}},
              {1, "One", 1000, {"a", "b", "c"}, {1, 2, 3}},
              {2, "Two", 3000, {"a", "b", "c"}, {1, 2, 3}}};
    e.vehicles = {{"starter", "Starter", 0, true},
                  {"mid", "Mid", 1000, false},
                  {"pricey", "Pricey", 5000, false}};
    return e;
}

nlohmann::json run(const char* style, const char* vehicle, std::vector<int> reached, int gold,
                   bool goal = true) {
    return {{"level", 1},           {"style", style},
            {"vehicle", vehicle},   {"seed", 1},
            {"preview_seen", true}, {"reached", reached},
            {"gold", gold},         {"goal", goal && !reached.empty() ? "completed" : "none"},
            {"ended", true}};
}

/// A level that keeps every contract: no input does nothing, the gas reaches step 1, aiming
/// step 2, the mid vehicle's skill all three; the good runs pay 500 gold (2000 for LV2: four runs).
std::vector<nlohmann::json> soundLevel() {
    return {run("none", "starter", {}, 0), run("gas", "starter", {1}, 400),
            run("aim-0.6", "starter", {1, 2}, 500), run("skill-4", "mid", {1, 2, 3}, 600),
            run("aim-1.2", "starter", {1, 2}, 500)};
}

std::map<std::string, ContractVerdict> verdicts(const std::vector<nlohmann::json>& results) {
    std::vector<const nlohmann::json*> runs;
    for (const auto& r : results)
        runs.push_back(&r);
    LevelContract c{1, "", {{2, {1, "starter", "aim-0.6", 1, true}}}, {}};
    std::map<std::string, ContractVerdict> out;
    for (auto& v : checkLevel(1, runs, &c, economy()))
        out[v.name] = v;
    return out;
}

TEST(LevelContract, ASoundLevelKeepsEveryContract) {
    for (const auto& [name, v] : verdicts(soundLevel()))
        EXPECT_TRUE(v.holds) << name << ": " << v.detail;
}

struct Fault {
    const char* what;
    const char* contract;
    std::function<void(std::vector<nlohmann::json>&)> spoil;
};

const Fault kFaults[] = {
    {"the last step only with a vehicle not ownable yet", Contract::stepsReachable,
     [](auto& rs) { rs[3]["vehicle"] = "pricey"; }},
    {"no run completes the goal", Contract::goalReachable,
     [](auto& rs) {
         for (auto& r : rs)
             r["goal"] = "none";
     }},
    {"the stated witness misses its step", Contract::witnessesHold,
     [](auto& rs) { rs[2]["reached"] = {1}; }},
    {"no input reaches a step", Contract::noInputNothing, [](auto& rs) { rs[0]["reached"] = {1}; }},
    {"no input earns gold", Contract::noInputNothing, [](auto& rs) { rs[0]["gold"] = 5; }},
    {"no run without input", Contract::noInputNothing, [](auto& rs) { rs.erase(rs.begin()); }},
    {"the gas alone with the starter reaches the last step", Contract::gasNotLastStep,
     [](auto& rs) {
         rs[1]["reached"] = {1, 2, 3};
     }},
    {"steps 2 and 3 exclude each other", Contract::stepsCompatible,
     [](auto& rs) {
         rs[3]["reached"] = {1, 3};
     }},
    {"one run pays more than three good runs", Contract::payCap,
     [](auto& rs) { rs[4]["gold"] = 2000; }},
    {"the next map takes more than eight good runs", Contract::curve,
     [](auto& rs) {
         for (auto& r : rs)
             if (r["gold"] > 0) r["gold"] = 300;
     }},
    {"the next map takes fewer than three good runs", Contract::curve,
     [](auto& rs) {
         for (auto& r : rs)
             if (r["gold"] > 0) r["gold"] = 1600;
     }},
};

TEST(LevelContract, EachContractFailsOnItsFault) {
    for (const auto& f : kFaults) {
        SCOPED_TRACE(f.what);
        auto results = soundLevel();
        f.spoil(results);
        auto v = verdicts(results);
        EXPECT_FALSE(v.at(f.contract).holds) << v.at(f.contract).detail;
    }
}

TEST(LevelContract, AFailedRunIsNoWitnessAndNoGoodRun) {
    auto results = soundLevel();
    results[2] = {{"level", 1}, {"style", "aim-0.6"},   {"vehicle", "starter"},
                  {"seed", 1},  {"preview_seen", true}, {"error", "the worker died"}};
    auto v = verdicts(results);
    EXPECT_FALSE(v.at(Contract::witnessesHold).holds);
    EXPECT_NE(v.at(Contract::witnessesHold).detail.find("the worker died"), std::string::npos);
}

TEST(LevelContract, OwnableVehiclesCostNoMoreThanTheMap) {
    TuneEconomy e = economy();
    EXPECT_TRUE(e.ownable("starter", 0));
    EXPECT_FALSE(e.ownable("mid", 0));
    EXPECT_TRUE(e.ownable("mid", 1));
    EXPECT_FALSE(e.ownable("pricey", 2));
    EXPECT_FALSE(e.ownable("unknown", 2));
    EXPECT_EQ(e.starter(), "starter");
}

TEST(LevelContract, RunsToTheNextMapRoundUp) {
    TuneEconomy e = economy();
    EXPECT_EQ(runsToNextMap(1, 1000, e), 3);
    EXPECT_EQ(runsToNextMap(1, 999, e), 4);
    EXPECT_EQ(runsToNextMap(2, 1000, e), 0) << "no next map";
    EXPECT_EQ(runsToNextMap(1, 0, e), 0) << "no good run";
}

TEST(TuneSummary, PercentilesInterpolateBetweenRanks) {
    struct Case {
        std::vector<double> values;
        double p, expected;
    };
    const Case cases[] = {
        {{}, 50, 0},       {{7}, 90, 7},       {{1, 2, 3, 4, 5}, 50, 3}, {{5, 1, 4, 2, 3}, 10, 1.4},
        {{1, 2}, 50, 1.5}, {{1, 2, 3}, 100, 3}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(percentile(c.values, c.p), c.expected) << c.p;
}

TEST(TuneSummary, StepsNameTheSimplestStyleWithAnOwnableVehicle) {
    auto results = soundLevel();
    results.push_back(run("gas", "pricey", {1, 2, 3}, 900)); // simpler, but not ownable yet
    std::vector<LevelContract> contracts;
    nlohmann::json s = summarize(results, contracts, economy());
    const auto& steps = s["levels"][0]["steps"];
    EXPECT_EQ(steps[0]["simplest"]["style"], "gas");
    EXPECT_EQ(steps[2]["simplest"]["style"], "skill-4");
    EXPECT_EQ(steps[2]["simplest"]["vehicle"], "mid");
    EXPECT_NEAR(steps[2]["share"].get<double>(), 0.333, 1e-9) << "two of six runs";
}

} // namespace
} // namespace wr
