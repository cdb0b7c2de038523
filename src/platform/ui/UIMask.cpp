#include "platform/ui/UIMask.h"

namespace wr {
WR_REGISTER_COMPONENT(UIMask);
} // namespace wr
