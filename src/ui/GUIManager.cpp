#include "ui/GUIManager.h"

namespace wr {

WR_REGISTER_COMPONENT(GUIManager);

} // namespace wr
