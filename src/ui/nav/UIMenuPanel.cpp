#include "ui/nav/UIMenuPanel.h"

namespace wr {

WR_REGISTER_COMPONENT(UIMenuPanel);

} // namespace wr
