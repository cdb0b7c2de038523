#pragma once
// Reading and writing the animated properties of an object.
#include "platform/anim/AnimationClip.h"

namespace wr {

class GameObject;

/// The object's current value of `p`; false when it has nothing that `p` can drive.
bool readProperty(GameObject& o, AnimProperty p, AnimValue& out);
/// Writes the first `width` numbers of `v` to the object's `p` (others stay as they are).
void writeProperty(GameObject& o, AnimProperty p, const AnimValue& v, int width);

} // namespace wr
