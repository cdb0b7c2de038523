#include "services/TimeControlAds.h"

namespace wr {

WR_REGISTER_COMPONENT(TimeControlAds);

} // namespace wr
