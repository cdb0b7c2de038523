// The headless report shows the gold balance at the start of the session and now.
#include "economy/SettingsKeys.h"
#include "platform/runtime/Launch.h"

namespace wr {
namespace {

/// After the settings store is installed, so the balance it read is known.
constexpr int kGoldReportInstallPriority = -90;

int32_t g_goldAtStart = 0;

[[maybe_unused]] const bool installed =
    Installers::add(kGoldReportInstallPriority, "gold report",
                    [](Engine&, const LaunchOptions&) { g_goldAtStart = Keys::money.get(); });

[[maybe_unused]] const bool reported = ReportSections::add("gold", [](nlohmann::json& r) {
    r["gold"] = {{"before", g_goldAtStart}, {"after", Keys::money.get()}};
});

} // namespace
} // namespace wr
