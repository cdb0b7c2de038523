#include "effects/BloodParticle.h"

namespace wr {

WR_REGISTER_COMPONENT(BloodParticle);

} // namespace wr
