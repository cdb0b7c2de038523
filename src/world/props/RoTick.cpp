#include "world/props/RoTick.h"

namespace wr {
WR_REGISTER_COMPONENT(RoTick);
} // namespace wr
