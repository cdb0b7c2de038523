// The headless report lists how many of each effect was placed in the session.
#include "effects/EffectsReport.h"

#include "effects/SimplePool.h"
#include "platform/runtime/Launch.h"

namespace wr {
namespace {

std::map<std::string, int> g_placed;

[[maybe_unused]] const bool reported = ReportSections::add("effects", [](nlohmann::json& r) {
    nlohmann::json counts = nlohmann::json::object();
    for (const auto& [key, n] : g_placed)
        counts[key] = n;
    r["effects"] = counts;
});

} // namespace

void installEffectsReport(Engine&, const LaunchOptions&) {
    g_placed.clear();
    SimplePool::resetErrors();
}

void EffectsReport::placed(const std::string& key) {
    g_placed[key] += 1;
}

const std::map<std::string, int>& EffectsReport::counts() {
    return g_placed;
}

} // namespace wr
