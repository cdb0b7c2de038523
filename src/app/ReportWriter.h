#pragma once
// Writing the headless JSON report: always valid JSON, whatever bytes the log holds.
#include <nlohmann/json.hpp>

#include <string>

namespace wr {

/// The report as indented JSON text; bytes that are not UTF-8 are written as "\xHH".
std::string reportText(nlohmann::json report);

/// Writes reportText(report) to `path`; false (with an error line) when it cannot.
bool writeReport(const std::string& path, const nlohmann::json& report);

} // namespace wr
