/*
 * Condenses the result lines of many runs into one JSON report. summarize sorts the runs into
 * failed, unfinished and per-level groups, levelSummary works out each level's spreads, step
 * shares and contract verdicts, and curveRow derives the price curve from that finished level
 * entry. The groups hold pointers into the caller's results, so those must stay in place during
 * the call. allContractsHold later reads the verdicts back out of the report, so the key names
 * must match on both sides.
 */
#include "tune/TuneSummary.h"

#include "tune/TuneStyle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace wr {
namespace {

using Runs = std::vector<const nlohmann::json*>;

// Step 0 stands for the goal; other steps are looked up in the run's reached list. A missing field
// counts as not reached.
bool reaches(const nlohmann::json& run, int step) {
    if (step == 0) return run.value("goal", std::string()) == "completed";
    for (const auto& s : run.value("reached", nlohmann::json::array()))
        if (s == step) return true;
    return false;
}

// A run without the measure counts as 0 rather than being left out. Values are rounded to two
// decimals.
nlohmann::json spread(const Runs& runs, const char* measure) {
    std::vector<double> v;
    for (const auto* r : runs)
        v.push_back(r->value(measure, 0.0));
    auto round = [](double x) { return std::round(x * 100) / 100; };
    return {{"p10", round(percentile(v, 10))},
            {"p50", round(percentile(v, 50))},
            {"p90", round(percentile(v, 90))}};
}

nlohmann::json styleSpreads(const Runs& runs) {
    // Keying by rank makes the map iterate from the simplest style to the most demanding. A group
    // exists only once a run is put in it, so taking its front is valid.
    std::map<int, Runs> byStyle;
    for (const auto* r : runs)
        byStyle[tuneStyleRank(r->value("style", std::string()))].push_back(r);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [rank, list] : byStyle) {
        nlohmann::json s = {{"style", list.front()->value("style", std::string())},
                            {"runs", list.size()}};
        for (const char* m : kTuneMeasures)
            s[m] = spread(list, m);
        out.push_back(std::move(s));
    }
    return out;
}

/// Share of runs reaching `step` (0: the goal) and the simplest style with a vehicle owned by then.
nlohmann::json stepReach(int level, int step, const Runs& runs, const TuneEconomy& e) {
    int hits = 0;
    const nlohmann::json* best = nullptr;
    // Pairs compare by style rank first and by vehicle price only on a tie: rank 1 with price 500
    // beats rank 2 with price 0. On equal keys the earlier run stays.
    auto key = [&](const nlohmann::json& r) {
        const TuneVehicle* v = e.vehicle(r.value("vehicle", std::string()));
        return std::make_pair(tuneStyleRank(r.value("style", std::string())), v ? v->price : 0);
    };
    for (const auto* r : runs) {
        if (!reaches(*r, step)) continue;
        ++hits;
        // Every reaching run counts towards the share, but only one with an ownable vehicle can be
        // the simplest. The share can therefore be above zero while simplest stays null.
        if (e.ownable(r->value("vehicle", std::string()), level) && (!best || key(*r) < key(*best)))
            best = r;
    }
    // The share keeps three decimals: 1 hit in 3 runs gives 333.33, rounded to 333, then 0.333. No
    // runs give 0 instead of a division by zero.
    nlohmann::json out = {
        {"step", step},
        {"share", runs.empty() ? 0.0 : std::round(1000.0 * hits / runs.size()) / 1000},
        {"simplest", nullptr}};
    if (best)
        out["simplest"] = {{"style", best->value("style", std::string())},
                           {"vehicle", best->value("vehicle", std::string())}};
    return out;
}

nlohmann::json verdictsJson(const std::vector<ContractVerdict>& verdicts) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& v : verdicts)
        out.push_back({{"name", v.name}, {"holds", v.holds}, {"detail", v.detail}});
    return out;
}

nlohmann::json levelSummary(int level, const Runs& all, const Runs& runs,
                            const LevelContract* contract, const TuneEconomy& e) {
    const TuneMap* map = e.map(level);
    nlohmann::json out = {{"level", level},
                          {"name", map ? map->name : ""},
                          {"price", map ? map->price : 0},
                          {"about", contract ? contract->about : ""},
                          {"runs", runs.size()}};
    nlohmann::json missions = nlohmann::json::array();
    if (map)
        for (size_t i = 0; i < map->missions.size(); ++i)
            missions.push_back({{"mission", map->missions[i]}, {"reward", map->rewards[i]}});
    out["missions"] = missions;
    out["styles"] = styleSpreads(runs);
    nlohmann::json steps = nlohmann::json::array();
    for (int step = 1; step <= 3; ++step)
        steps.push_back(stepReach(level, step, runs, e));
    out["steps"] = steps;
    out["goal"] = stepReach(level, 0, runs, e);
    out["good_runs"] =
        std::count_if(runs.begin(), runs.end(), [&](const auto* r) { return goodRun(*r, e); });
    out["good_median_gold"] = goodRunMedianGold(runs, e);
    // The contract check receives the runs of all levels, failed ones included, while the figures
    // above use only this level's runs without an error.
    out["contracts"] = verdictsJson(checkLevel(level, all, contract, e));
    return out;
}

nlohmann::json curveRow(const nlohmann::json& level, const TuneEconomy& e) {
    int n = level["level"].get<int>();
    // The next map is the one numbered exactly one higher. Without it, next_price and runs_needed
    // are both null.
    const TuneMap* next = e.map(n + 1);
    double median = level["good_median_gold"].get<double>();
    return {{"level", n},
            {"price", level["price"]},
            {"next_price", next ? nlohmann::json(next->price) : nlohmann::json(nullptr)},
            {"median_gold", median},
            {"runs_needed", next ? nlohmann::json(runsToNextMap(n, median, e)) : nullptr}};
}

/// A run with input that the level never ended (a run without input waits for the player).
bool unfinishedRun(const nlohmann::json& r) {
    // Failed runs are excluded here because they are listed separately.
    return !r.contains("error") && !r.value("ended", false) &&
           r.value("style", std::string()) != "none";
}

} // namespace

// Interpolates between the two nearest sorted values. For 10, 20, 30, 40 and p 50 the position is
// 1.5, halfway between 20 and 30, so the result is 25. The values are taken by copy, so sorting
// leaves the caller's order alone.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    double at = std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(values.size() - 1);
    size_t lo = static_cast<size_t>(std::floor(at));
    // At p 100 the lower index is already the last one, so the upper index must be held inside the
    // list.
    size_t hi = std::min(lo + 1, values.size() - 1);
    return values[lo] + (values[hi] - values[lo]) * (at - static_cast<double>(lo));
}

nlohmann::json summarize(const std::vector<nlohmann::json>& results,
                         const std::vector<LevelContract>& contracts, const TuneEconomy& economy) {
    Runs all;
    std::map<int, Runs> byLevel;
    nlohmann::json failed = nlohmann::json::array();
    nlohmann::json unfinished = nlohmann::json::array();
    for (const auto& r : results) {
        all.push_back(&r);
        if (r.contains("error")) failed.push_back(r);
        if (unfinishedRun(r)) unfinished.push_back(r);
        // A level gets an entry in levels and curve only if at least one of its runs has no error.
        if (!r.contains("error")) byLevel[r.value("level", -1)].push_back(&r);
    }
    nlohmann::json levels = nlohmann::json::array();
    nlohmann::json curve = nlohmann::json::array();
    for (const auto& [level, runs] : byLevel) {
        const LevelContract* contract = nullptr;
        // The loop does not stop at a match, so the last contract for a level is the one used.
        for (const auto& c : contracts)
            if (c.level == level) contract = &c;
        levels.push_back(levelSummary(level, all, runs, contract, economy));
        curve.push_back(curveRow(levels.back(), economy));
    }
    return {{"runs", results.size()},
            {"failed_runs", failed},
            {"unfinished_runs", unfinished},
            {"levels", levels},
            {"curve", curve}};
}

bool allContractsHold(const nlohmann::json& summary) {
    // A verdict without a holds field counts as broken, while a summary without any verdicts
    // passes.
    for (const auto& level : summary.value("levels", nlohmann::json::array()))
        for (const auto& c : level.value("contracts", nlohmann::json::array()))
            if (!c.value("holds", false)) return false;
    return true;
}

} // namespace wr
