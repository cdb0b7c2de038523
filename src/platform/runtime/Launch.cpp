/*
 * Collects report callbacks in a function-local static list, so add() works even during static
 * initialisation, and runs them on one report in the order they were added.
 */
#include "platform/runtime/Launch.h"

#include <vector>

namespace wr {
namespace {

std::vector<std::pair<std::string, ReportSections::Fn>>& sections() {
    static std::vector<std::pair<std::string, ReportSections::Fn>> v;
    return v;
}

} // namespace

bool ReportSections::add(const char* name, Fn fn) {
    sections().emplace_back(name, std::move(fn));
    return true;
}

void ReportSections::fill(nlohmann::json& report) {
    for (auto& [name, fn] : sections())
        fn(report);
}

} // namespace wr
