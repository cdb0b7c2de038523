#pragma once
// What an achievement watches and what it gives.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

/// The best record an achievement watches.
enum class TypeMission : int32_t {
    none = 0,
    AirTime = 1,
    Height = 2,
    Distance = 3,
    Fractures = 4,
    others = 5,
};

/// The reward kind of an achievement.
enum class TypeAchievement : int32_t {
    none = 0,
    gold = 1,
    gold_skin = 2,
    gold_vehicle = 3,
    gold_skin_vehicle = 4,
    gold_map = 5,
};

} // namespace wr

WR_ENUM_NAMES(wr::TypeMission, "none", "AirTime", "Height", "Distance", "Fractures", "others");
WR_ENUM_NAMES(wr::TypeAchievement, "none", "gold", "gold_skin", "gold_vehicle", "gold_skin_vehicle",
              "gold_map");
