#include "camera/CameraCenimaticController.h"

namespace wr {

WR_REGISTER_COMPONENT(CameraCenimaticController);

} // namespace wr
