#include "ui/UIFreeTrailPn.h"

namespace wr {

WR_REGISTER_COMPONENT(UIFreeTrailPn);

} // namespace wr
