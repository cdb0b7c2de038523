#pragma once
// A level contract proposed from measured runs, written as the Python its scene script states
// (tools/content/scenes/contract.py), so a level redesign can take the tuner's witnesses.
#include "tune/TuneEconomy.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace wr {

/// `CONTRACT = contract(...)` for `level` from its runs: for the goal and each step the
/// simplest run with input and a vehicle owned by then that reaches it (lowest style rank, then
/// cheapest vehicle, then fewest frames), and the best-paying run as the top earner.
std::string proposeContract(int level, const std::vector<const nlohmann::json*>& runs,
                            const TuneEconomy& economy);

} // namespace wr
