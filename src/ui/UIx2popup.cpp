#include "ui/UIx2popup.h"

namespace wr {

WR_REGISTER_COMPONENT(UIx2popup);

} // namespace wr
