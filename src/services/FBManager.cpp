#include "services/FBManager.h"

#include "platform/runtime/Reflect.h"

namespace wr {

WR_REGISTER_COMPONENT(FBManager);

} // namespace wr
