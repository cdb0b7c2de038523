#pragma once
// The phases of a run.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

enum class GameState : int32_t { before_gameplay = 0, gameplay = 1, after_gameplay = 2 };

} // namespace wr

WR_ENUM_NAMES(wr::GameState, "before_gameplay", "gameplay", "after_gameplay");
