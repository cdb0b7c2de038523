#pragma once
// The enumerations of the stickman model shared by the player's and the enemies' ragdolls.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

/// The three entries of IDamageable.
enum class DamageType : int32_t { collision = 0, bullet = 1, other = 2 };

/// Where a limb sits in its ragdoll (an editor value of each physics limb).
enum class PhysicsLimbType : int32_t { none = 0, root = 1, child = 2 };

/// Named joint stiffness levels (a vocabulary only; no operation reads it).
enum class JointsFrequencyState : int32_t {
    weak_4_joint = 0,
    weak_3_joint = 1,
    weak_2_joint = 2,
    weak_1_joint = 3,
    weak_0_joint = 4,
    default_joint = 5,
    strong_0_joint = 6,
    strong_1_joint = 7,
    strong_2_joint = 8,
};

enum class StickmanPlayerState : int32_t { alive = 0, dead = 1 };

} // namespace wr

WR_ENUM_NAMES(wr::DamageType, "collision", "bullet", "other");
WR_ENUM_NAMES(wr::PhysicsLimbType, "none", "root", "child");
WR_ENUM_NAMES(wr::JointsFrequencyState, "weak_4_joint", "weak_3_joint", "weak_2_joint",
              "weak_1_joint", "weak_0_joint", "default_joint", "strong_0_joint", "strong_1_joint",
              "strong_2_joint");
WR_ENUM_NAMES(wr::StickmanPlayerState, "alive", "dead");
