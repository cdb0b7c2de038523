// The headless report's account of progression: the daily-reward calendar's stored state and
// the achievements reached and collected, and today's daily challenge.
#include "economy/CarsInfoObjectsAble.h"
#include "economy/Catalogue.h"
#include "economy/PlayerSkinsObjectsAble.h"
#include "economy/SettingsKeys.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "progression/DailyChallenge.h"

namespace wr {
namespace {

// The constant exists for its initializer, which registers the section during static
// initialization; no other code has to call it. The lambda needs the report object, so it reads
// the settings and achievements when it is called, not at registration.
[[maybe_unused]] const bool reported = ReportSections::add("progression", [](nlohmann::json& r) {
    r["daily_reward"] = {{"LastReward", Keys::LastReward.get()},
                         {"LastRewardTime", Keys::LastRewardTime.get()}};
    nlohmann::json reached = nlohmann::json::array();
    nlohmann::json collected = nlohmann::json::array();
    for (const AchievementScriptObjectable* a : Catalogue::current().achievements()) {
        // The two tests are independent, so an achievement both reached and collected is listed
        // twice, once in each array; an id only under "reached" still has its reward waiting.
        if (a->IsEndMission()) reached.push_back(a->id);
        if (a->IsGivedGift()) collected.push_back(a->id);
    }
    r["achievements"] = {{"reached", reached}, {"collected", collected}};
});

[[maybe_unused]] const bool challenge =
    ReportSections::add("daily_challenge", [](nlohmann::json& r) {
        // Without an engine the section adds no key at all, rather than an empty one; the same
        // holds below when the day yields no challenge.
        if (!Engine::currentIfAny()) return;
        std::string today = DailyChallenge::today();
        auto c = DailyChallenge::forDay(today, Catalogue::current());
        if (!c) return;
        r["daily_challenge"] = {{"day", c->day},
                                {"level", c->level},
                                {"vehicle", c->vehicle->assetPath},
                                {"skin", c->skin->assetPath},
                                {"paid_day", DailyChallenge::kPaidDay.get()}};
    });

} // namespace
} // namespace wr
