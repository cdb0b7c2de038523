#pragma once
// Effects the level's hazards place: an instance from the effects pool put at a position and
// switched on, or nothing when the pool has none to give.
#include "platform/runtime/GameObject.h"

#include <string>

namespace wr::WorldEffects {

/// An instance of effect `name` at `position` with `rotationDegrees`, activated; nullptr when
/// none is available (with `onlyPooled`, no fresh copy is made).
GameObject* Place(const std::string& name, Vec3 position, float rotationDegrees = 0,
                  bool onlyPooled = true);

} // namespace wr::WorldEffects
