#pragma once
// The daily challenge: one level, one vehicle and one skin for each UTC day, chosen from the
// date alone, so every player has the same challenge on the same day. Consecutive days never
// share a level. While a challenge is ridden the setting "DailyChallenge" holds its day: the
// level then rides the challenge's vehicle and skin (the player's own stay equipped), and a
// replay of the run, which copies the settings, rides them again.
#include "economy/SettingsKeys.h"

#include <cstdint>
#include <optional>
#include <string>

namespace wr {

class Catalogue;
class CarsInfoObjectsAble;
class PlayerSkinsObjectsAble;

struct DailyChallenge {
    /// The setting that marks a challenge run: the challenge's day, "" outside one.
    static constexpr StringSetting kActiveDay{"DailyChallenge", ""};
    /// The last day whose challenge paid its reward ("" before the first).
    static constexpr StringSetting kPaidDay{"DailyChallengePaid", ""};
    /// Gold paid for the first finished run of the day's own challenge.
    static constexpr int32_t kRewardGold = 150;
    /// The prefix of a challenge's top-ten table and of its replay files: "daily-" + day.
    static constexpr const char* kPrefix = "daily-";

    std::string day; ///< "YYYY-MM-DD", UTC
    int32_t mapId = 0;
    std::string level; ///< the level scene, "LV" + map number
    const CarsInfoObjectsAble* vehicle = nullptr;
    const PlayerSkinsObjectsAble* skin = nullptr;

    /// The challenge of `day` ("YYYY-MM-DD") among the catalogue's maps, vehicles and skins;
    /// empty when the day is no date or the catalogue lacks maps, vehicles or skins.
    static std::optional<DailyChallenge> forDay(const std::string& day, const Catalogue& catalogue);
    /// Today's UTC day as the device clock (--clock) shows it.
    static std::string today();
    /// The day `days` after `day` (before it when negative); "" when `day` is no date.
    static std::string shiftDay(const std::string& day, int days);
    /// The challenge marked by the setting, if any (an error line when it holds no day).
    static std::optional<DailyChallenge> active(const Catalogue& catalogue);
    /// The challenge of the day `activeDay` when `level` is its level: a run of `level` then
    /// rides it. Empty otherwise (an ordinary run).
    static std::optional<DailyChallenge>
    ridden(const std::string& level, const std::string& activeDay, const Catalogue& catalogue);
    /// ridden() with the setting's day: the challenge a run of `level` rides now.
    static std::optional<DailyChallenge> riddenNow(const std::string& level,
                                                   const Catalogue& catalogue);
    /// The table and replay name of `day`'s challenge: "daily-YYYY-MM-DD".
    static std::string tableOf(const std::string& day) { return kPrefix + day; }

    /// A finished run of `day`'s challenge on `today`: pays the reward when it is today's
    /// challenge and today's reward is not paid yet (stored with the gold in one save).
    /// Returns the gold paid (0 for past days and second finishes).
    static int32_t payReward(const std::string& day, const std::string& today);
};

} // namespace wr
