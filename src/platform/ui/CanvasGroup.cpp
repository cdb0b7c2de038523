#include "platform/ui/CanvasGroup.h"

namespace wr {
WR_REGISTER_COMPONENT(CanvasGroup);
} // namespace wr
