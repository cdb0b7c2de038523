#include "services/AdsManager.h"

namespace wr {

WR_REGISTER_COMPONENT(AdsManager);

} // namespace wr
