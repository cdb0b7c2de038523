#include "world/props/TargetScript.h"

namespace wr {
WR_REGISTER_COMPONENT(TargetScript);
} // namespace wr
