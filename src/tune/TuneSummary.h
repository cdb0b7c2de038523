#pragma once
// The tuner's summary of a set of run results: per level and style the spread of every measure,
// per road-map step how often it is reached and by the simplest style, the contracts' verdicts
// and the gold curve across the maps.
#include "tune/LevelContract.h"
#include "tune/TuneEconomy.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace wr {

/// The measures summarised per level and style, as named in the result lines.
inline constexpr const char* kTuneMeasures[] = {"gold",     "score",     "distance", "height",
                                                "air_time", "fractures", "kills",    "steps"};

/// The `p`-th percentile (0 to 100) of `values`, interpolated between the closest ranks; 0 for
/// no values.
double percentile(std::vector<double> values, double p);

/// The summary: "runs", "failed_runs" (result lines with "error"), "unfinished_runs" (runs with
/// input that had not ended at the frame limit),
/// "levels" (per level: "level", "name", "price", "about", "missions", "runs", "styles" (per
/// style: "runs" and p10/p50/p90 of every measure), "steps" and "goal" (share of runs reaching
/// it, simplest style and vehicle), "good_runs", "good_median_gold", "contracts"), and "curve"
/// (per level: price, next price, good-run median gold, runs needed).
nlohmann::json summarize(const std::vector<nlohmann::json>& results,
                         const std::vector<LevelContract>& contracts, const TuneEconomy& economy);

/// True when every contract of every level in the summary holds.
bool allContractsHold(const nlohmann::json& summary);

} // namespace wr
