// The headless report shows the gold balance at the start of the session and now.
#include "economy/GoldReport.h"

#include "economy/SettingsKeys.h"
#include "platform/runtime/Launch.h"

namespace wr {
namespace {

int32_t g_goldAtStart = 0;

[[maybe_unused]] const bool reported = ReportSections::add("gold", [](nlohmann::json& r) {
    r["gold"] = {{"before", g_goldAtStart}, {"after", Keys::money.get()}};
});

} // namespace

void installGoldReport(Engine&, const LaunchOptions&) {
    g_goldAtStart = Keys::money.get();
}

} // namespace wr
