#pragma once
// Where an achievement stands: the best record it watches, its target and the unit shown.
#include "economy/AchievementScriptObjectable.h"

#include <optional>
#include <string>

namespace wr {

struct AchievementProgress {
    float current = 0;
    float target = 0;
    std::string unit; ///< "s", "m" or none
};

/// The record and target of `a`'s kind; none for kinds that watch no record.
std::optional<AchievementProgress> progressOf(const AchievementScriptObjectable& a);

} // namespace wr
