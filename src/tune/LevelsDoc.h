#pragma once
// docs/levels.md: the gold curve and, per level, what it asks of the player and what the tuner
// measured, written from a tuner summary.
#include <nlohmann/json.hpp>

#include <string>

namespace wr {

/// The page as Markdown; `command` is the tuner command line that produced the summary.
std::string levelsDoc(const nlohmann::json& summary, const std::string& command);

} // namespace wr
