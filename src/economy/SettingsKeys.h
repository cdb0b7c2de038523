#pragma once
// Every key the game keeps in the settings store, with its type and default: the one place
// where key names are spelled. Booleans are stored as the integers 1 and 0.
#include "platform/settings/SettingsStore.h"
#include "platform/text/Translations.h"
#include "platform/ui/UiSystem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wr {

/// An integer setting under a fixed key.
struct IntSetting {
    std::string_view key;
    int32_t defaultValue;
    /// The stored value, or the default.
    int32_t get() const { return SettingsStore::current().getInt(key, defaultValue); }
    void set(int32_t value) const { SettingsStore::current().setInt(key, value); }
};

/// A float setting under a fixed key.
struct FloatSetting {
    std::string_view key;
    float defaultValue;
    float get() const { return SettingsStore::current().getFloat(key, defaultValue); }
    void set(float value) const { SettingsStore::current().setFloat(key, value); }
};

/// A string setting under a fixed key.
struct StringSetting {
    std::string_view key;
    std::string_view defaultValue;
    std::string get() const { return SettingsStore::current().getString(key, defaultValue); }
    void set(std::string_view value) const { SettingsStore::current().setString(key, value); }
};

/// Integer settings, one per identifier: the key is prefix + identifier + suffix (a number
/// is written in decimal).
struct IntSettingFamily {
    std::string_view prefix;
    std::string_view suffix;
    int32_t defaultValue;
    std::string key(std::string_view id) const {
        std::string k;
        k.reserve(prefix.size() + id.size() + suffix.size());
        return k.append(prefix).append(id).append(suffix);
    }
    std::string key(int32_t id) const { return key(std::to_string(id)); }
    int32_t get(std::string_view id) const {
        return SettingsStore::current().getInt(key(id), defaultValue);
    }
    int32_t get(int32_t id) const { return get(std::to_string(id)); }
    void set(std::string_view id, int32_t value) const {
        SettingsStore::current().setInt(key(id), value);
    }
    void set(int32_t id, int32_t value) const { set(std::to_string(id), value); }
};

namespace Keys {

// ---- gold, scenes and run state ----
inline constexpr IntSetting money{"money", 1000};
inline constexpr IntSetting isInMenu{"isInMenu", 1};
/// Name of the scene the loading scene opens next.
inline constexpr StringSetting CurrentLevel{"CurrentLevel", "LV0"};
inline constexpr IntSetting ISFREETRIAL{"ISFREETRIAL", 0};
/// + build index: the level's cinematic preview has been shown.
inline constexpr IntSettingFamily CameraCenimatic_{"CameraCenimatic_", "", 0};

// ---- options ----
inline constexpr IntSetting sound_{"sound-", 1};
inline constexpr FloatSetting SizeCamera{"SizeCamera", 15.0f};
inline constexpr FloatSetting camera_size{"camera-size", 10.0f};
inline constexpr IntSetting blood_enabled{"blood-enabled", 1};
/// 1: no screen or camera shakes and no flashes.
inline constexpr IntSetting reduce_motion{"reduce-motion", 0};
/// 1: the damage tint runs blue -> orange -> white and heavier hits blink more often.
inline constexpr IntSetting colour_safe_damage{"colour-safe-damage", 0};
/// "system" (the environment's language) or a shipped language code ("de").
inline constexpr StringSetting language{Translations::kLanguageKey, Translations::kSystem};
/// Text size in percent: 100, 125 or 150.
inline constexpr IntSetting text_size{UiSystem::kTextSizeKey, 100};

// ---- best records over all runs ----
inline constexpr FloatSetting AirTimeReach{"AirTimeReach", 0.0f};
inline constexpr FloatSetting HeightReach{"HeightReach", 0.0f};
inline constexpr FloatSetting DistanceReach{"DistanceReach", 0.0f};
inline constexpr FloatSetting FracturesReach{"FracturesReach", 0.0f};

// ---- rating prompt ----
inline constexpr IntSetting RatedUs{"RatedUs", 0};
inline constexpr IntSetting CanRatedUs{"CanRatedUs", 1};
inline constexpr IntSetting NumShowRateUs{"NumShowRateUs", 0};
/// + build index: the prompt may still be shown after a run there (when 1).
inline constexpr IntSettingFamily RateMap_{"RateMap_", "", 1};

// ---- scores and the catalogue's flags ----
/// + level name: the level's stored score ("_ScoreLV3").
inline constexpr IntSettingFamily _Score{"_Score", "", 0};
/// + vehicle id.
inline constexpr IntSettingFamily Car_isBuyed{"Car_isBuyed", "", 0};
/// + vehicle id; a vehicle counts as equipped until its key is written.
inline constexpr IntSettingFamily Car_Equip{"Car_Equip", "", 1};
/// skin key +.
inline constexpr IntSettingFamily SkinIsBuyed{"", "IsBuyed", 0};
/// skin key +.
inline constexpr IntSettingFamily SkinEquiped{"", "Equiped", 0};
/// + map name + "_" + map id.
inline constexpr IntSettingFamily Maps_{"Maps_", "", 0};
/// + achievement id.
inline constexpr IntSettingFamily Achievement_isEndMission{"Achievement_isEndMission", "", 0};
/// + achievement id.
inline constexpr IntSettingFamily Achievement_IsGivedGift{"Achievement_IsGivedGift", "", 0};

// ---- level options ----
inline constexpr IntSetting ishaswall{"ishaswall", 1};
/// The bridge wall's strength as the bridge reads it.
inline constexpr FloatSetting RateBigWall{"RateBigWall", 10.0f};
/// The same key as the wall slider reads it.
inline constexpr FloatSetting RateBigWallSlider{"RateBigWall", 0.0f};

// ---- ghost ----
/// 1: a level run shows the ghost of the level's best run (when there is one).
inline constexpr IntSetting ghost{"ghost", 1};

// ---- daily rewards ----
inline constexpr IntSetting LastReward{"LastReward", 0};
/// Time of the last claim as ISO 8601 text; empty before the first claim.
inline constexpr StringSetting LastRewardTime{"LastRewardTime", ""};
/// Whole hours added to the clock (development aid).
inline constexpr IntSetting DebugTime{"DebugTime", 0};

// ---- usage counters ----
inline constexpr FloatSetting KORVID_APP_TIME_KEY{"KORVID_APP_TIME_KEY", 0.0f};
inline constexpr FloatSetting KORVID_APP_TIME_IN_DAY_KEY{"KORVID_APP_TIME_IN_DAY_KEY", 0.0f};
inline constexpr IntSetting KORVID_LOG_APP_NUMBER_KEY{"KORVID_LOG_APP_NUMBER_KEY", 0};
inline constexpr IntSetting KORVID_LOG_APP_NUMBER_IN_DAY_KEY{"KORVID_LOG_APP_NUMBER_IN_DAY_KEY", 0};
inline constexpr IntSetting KORVID_LOG_APP_DAY_KEY{"KORVID_LOG_APP_DAY_KEY", 0};
inline constexpr StringSetting KORVID_LAST_DAY_KEY{"KORVID_LAST_DAY_KEY", "lastDay"};

} // namespace Keys
} // namespace wr
