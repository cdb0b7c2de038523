/*
 * Registers the component, whose one operation switches its own object off.
 */
#include "world/traps/SpecialArrowCircleAnimation.h"

namespace wr {
WR_REGISTER_COMPONENT(SpecialArrowCircleAnimation);
} // namespace wr
