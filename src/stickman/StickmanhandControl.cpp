/*
 * Registers the hand component; its grip joint hin is not reflected, only breakForce.
 */
#include "stickman/StickmanhandControl.h"

namespace wr {
WR_REGISTER_COMPONENT(StickmanhandControl);
} // namespace wr
