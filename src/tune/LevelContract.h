#pragma once
// Level contracts: what every level promises its player, stated in its scene script
// (tools/content/scenes/lvN.py, written into resources/scenes/level_contracts.json) and checked
// against the results of tuner runs, a small grid in the tests or the full one in a sweep.
#include "tune/TuneEconomy.h"
#include "tune/TuneRun.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace wr {

/// A run the level's script names as one that reaches a step (1 to 3) or the goal (step 0).
struct ContractWitness {
    int step = 0;
    RunSetup run;
};

/// One level's contract as its script states it.
struct LevelContract {
    int level = 0;
    std::string about; ///< what the level asks of the player, in words
    std::vector<ContractWitness> witnesses;
    /// The best-paying runs the tuner found: kept in the small grid for the pay cap.
    std::vector<RunSetup> earners;
};

/// Where the contracts live, relative to the resources.
inline constexpr const char* kContractsFile = "scenes/level_contracts.json";

/// The contracts of `path`. On a broken file: none, with `error` naming the file and field.
std::vector<LevelContract> loadContracts(const std::string& path, std::string& error);

/// Whether a tuner run's result line reached road-map step `step` (1 to 3), or for step 0
/// completed the level's goal.
bool runReaches(const nlohmann::json& run, int step);

/// The names of the contracts, in checking order.
namespace Contract {
inline constexpr const char* stepsReachable = "steps-reachable";
inline constexpr const char* goalReachable = "goal-reachable";
inline constexpr const char* witnessesHold = "witnesses-hold";
inline constexpr const char* noInputNothing = "no-input-earns-nothing";
inline constexpr const char* gasNotLastStep = "gas-alone-not-last-step";
inline constexpr const char* stepsCompatible = "steps-compatible";
inline constexpr const char* payCap = "pay-cap";
inline constexpr const char* curve = "curve";
} // namespace Contract

/// One contract's verdict on one level.
struct ContractVerdict {
    std::string name;
    bool holds = true;
    std::string detail; ///< what was measured, or why it fails
};

/// A run counts as good when its vehicle is ownable by then, it had input and reached a step.
bool goodRun(const nlohmann::json& run, const TuneEconomy& economy);

/// The median gold of the level's good runs (0 when there is none).
double goodRunMedianGold(const std::vector<const nlohmann::json*>& runs,
                         const TuneEconomy& economy);

/// How many good runs pay for the next map: ceil(next price / median), 0 without a next map
/// or without a median.
int runsToNextMap(int level, double medianGold, const TuneEconomy& economy);

/// Every contract's verdict on `level`, from the results of its runs (the tuner's result lines;
/// lines with "error" are ignored). A contract whose runs are missing from the grid fails.
std::vector<ContractVerdict> checkLevel(int level, const std::vector<const nlohmann::json*>& runs,
                                        const LevelContract* contract, const TuneEconomy& economy);

} // namespace wr
