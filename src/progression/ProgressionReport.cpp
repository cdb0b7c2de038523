// The headless report's account of progression: the daily-reward calendar's stored state and
// the achievements reached and collected.
#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"
#include "platform/runtime/Launch.h"

namespace wr {
namespace {

[[maybe_unused]] const bool reported = ReportSections::add("progression", [](nlohmann::json& r) {
    r["daily_reward"] = {{"LastReward", Keys::LastReward.get()},
                         {"LastRewardTime", Keys::LastRewardTime.get()}};
    nlohmann::json reached = nlohmann::json::array();
    nlohmann::json collected = nlohmann::json::array();
    for (const AchievementScriptObjectable* a : Catalogue::current().achievements()) {
        if (a->IsEndMission()) reached.push_back(a->id);
        if (a->IsGivedGift()) collected.push_back(a->id);
    }
    r["achievements"] = {{"reached", reached}, {"collected", collected}};
});

} // namespace
} // namespace wr
