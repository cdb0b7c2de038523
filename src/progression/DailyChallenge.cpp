#include "progression/DailyChallenge.h"

#include "core/SceneNames.h"
#include "economy/Catalogue.h"
#include "economy/Economy.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/WallClock.h"
#include "platform/runtime/Log.h"

#include <numeric>

namespace wr {
namespace {

constexpr int64_t kTicksPerDay = 24 * DateTime::kTicksPerHour;
/// Levels advance by a step that shares no factor with the number of levels, so neighbouring
/// days never share a level and every level comes round within as many days as there are.
constexpr int64_t kLevelSteps[] = {7, 11, 13, 17, 19, 23};
constexpr int64_t kLevelOffset = 5;
constexpr uint64_t kFnvOffset = 14695981039346656037ull, kFnvPrime = 1099511628211ull;

/// Days since 1970-01-01 of "YYYY-MM-DD" (UTC); empty when it is no such date.
std::optional<int64_t> dayNumber(const std::string& day) {
    if (day.size() != 10) return std::nullopt;
    std::optional<DateTime> t = DateTime::parseIso(day + "T00:00:00Z");
    if (!t || t->toIso().substr(0, 10) != day) return std::nullopt;
    int64_t d = t->ticks / kTicksPerDay;
    return t->ticks % kTicksPerDay < 0 ? d - 1 : d;
}

/// A fixed hash of the day's text (the same on every machine and build).
uint64_t hashOf(const std::string& text) {
    uint64_t h = kFnvOffset;
    for (unsigned char c : text) {
        h ^= c;
        h *= kFnvPrime;
    }
    return h;
}

int64_t levelStep(size_t levels) {
    for (int64_t step : kLevelSteps)
        if (std::gcd(step, static_cast<int64_t>(levels)) == 1) return step;
    return 1;
}

/// `n` mod `size` in 0..size-1 for negative `n` too.
size_t wrap(int64_t n, size_t size) {
    int64_t s = static_cast<int64_t>(size);
    return static_cast<size_t>(((n % s) + s) % s);
}

} // namespace

std::optional<DailyChallenge> DailyChallenge::forDay(const std::string& day,
                                                     const Catalogue& catalogue) {
    std::optional<int64_t> number = dayNumber(day);
    const auto& maps = catalogue.maps();
    const auto& cars = catalogue.cars();
    const auto& skins = catalogue.skins();
    if (!number || maps.empty() || cars.empty() || skins.empty()) return std::nullopt;
    // The vehicle and the skin follow a hash of the date.
    uint64_t h = hashOf("daily " + day);
    DailyChallenge c;
    c.day = day;
    c.mapId = maps[wrap(*number * levelStep(maps.size()) + kLevelOffset, maps.size())]->ID;
    c.level = scenes::kLevelPrefix + std::to_string(c.mapId);
    c.vehicle = cars[(h >> 16) % cars.size()];
    c.skin = skins[(h >> 40) % skins.size()];
    return c;
}

std::string DailyChallenge::today() {
    DateTime now = WallClock::now();
    return DateTime{now.ticks, 0}.localDate();
}

std::string DailyChallenge::shiftDay(const std::string& day, int days) {
    if (!dayNumber(day)) return {};
    DateTime t = *DateTime::parseIso(day + "T00:00:00Z");
    return t.plusHours(int64_t{24} * days).localDate();
}

std::optional<DailyChallenge> DailyChallenge::active(const Catalogue& catalogue) {
    std::string day = kActiveDay.get();
    if (day.empty()) return std::nullopt;
    std::optional<DailyChallenge> c = forDay(day, catalogue);
    if (!c)
        logError("setting \"" + std::string(kActiveDay.key) + "\": \"" + day +
                 "\" is no challenge day (YYYY-MM-DD); the run is an ordinary one");
    return c;
}

std::optional<DailyChallenge> DailyChallenge::ridden(const std::string& level,
                                                     const std::string& activeDay,
                                                     const Catalogue& catalogue) {
    if (activeDay.empty()) return std::nullopt;
    std::optional<DailyChallenge> c = forDay(activeDay, catalogue);
    return c && c->level == level ? c : std::nullopt;
}

std::optional<DailyChallenge> DailyChallenge::riddenNow(const std::string& level,
                                                        const Catalogue& catalogue) {
    std::optional<DailyChallenge> c = active(catalogue);
    return c && c->level == level ? c : std::nullopt;
}

int32_t DailyChallenge::payReward(const std::string& day, const std::string& today) {
    if (day.empty() || day != today || kPaidDay.get() == today) return 0;
    Economy* economy = Economy::instance();
    if (!economy) return 0;
    kPaidDay.set(today); // saved with the new balance in the same save
    if (!economy->AddMoney(kRewardGold)) return 0;
    return kRewardGold;
}

} // namespace wr
