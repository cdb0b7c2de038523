// Every game engine gets the analytics service (the local event log in the data folder, unless
// switched off by --no-analytics or the setting "analytics-enabled"), the analytics manager and
// the usage counters.
#include "services/AnalyticsInstaller.h"

#include "platform/analytics/AnalyticsService.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/SettingsStore.h"
#include "services/FBManager.h"
#include "services/LocalAnalytic.h"
#include "services/ServiceSettings.h"

namespace wr {
namespace {

constexpr const char* kAnalyticsFile = "analytics.jsonl";

std::unique_ptr<AnalyticsService> serviceFor(const LaunchOptions& o) {
    if (o.noAnalytics || ServiceKeys::analyticsEnabled.get() != 1)
        return std::make_unique<NullAnalytics>();
    if (std::string why = SettingsStore::current().readOnlyReason(); !why.empty()) {
        logWarning("analytics: " + why + "; no events are written");
        return std::make_unique<NullAnalytics>();
    }
    auto dir = dataDirectory(o.dataDir);
    if (dir.empty()) {
        logWarning("analytics: no data folder; no events are written");
        return std::make_unique<NullAnalytics>();
    }
    return std::make_unique<LocalAnalyticsLog>(dir / kAnalyticsFile);
}

} // namespace

void installAnalytics(Engine& e, const LaunchOptions& o) {
    AnalyticsService::setCurrent(serviceFor(o));
    e.createObject("FBManager").addComponent<FBManager>();
    e.createObject("LocalAnalytic").addComponent<LocalAnalytic>();
}

} // namespace wr
