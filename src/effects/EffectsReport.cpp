// The headless report lists how many of each effect was placed in the session.
#include "effects/EffectsReport.h"

#include "effects/SimplePool.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/ProcessState.h"

namespace wr {
namespace {

struct PlacedSlot {
    std::map<std::string, int> placed; ///< how many effects of each key were placed
};

[[maybe_unused]] const bool reported = ReportSections::add("effects", [](nlohmann::json& r) {
    nlohmann::json counts = nlohmann::json::object();
    for (const auto& [key, n] : ProcessState::of<PlacedSlot>().placed)
        counts[key] = n;
    r["effects"] = counts;
});

} // namespace

void installEffectsReport(Engine&, const LaunchOptions&) {
    ProcessState::of<PlacedSlot>().placed.clear();
    SimplePool::resetErrors();
}

void EffectsReport::placed(const std::string& key) {
    ProcessState::of<PlacedSlot>().placed[key] += 1;
}

const std::map<std::string, int>& EffectsReport::counts() {
    return ProcessState::of<PlacedSlot>().placed;
}

} // namespace wr
