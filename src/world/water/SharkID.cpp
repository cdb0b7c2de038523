#include "world/water/SharkID.h"

namespace wr {
WR_REGISTER_COMPONENT(SharkID);
} // namespace wr
