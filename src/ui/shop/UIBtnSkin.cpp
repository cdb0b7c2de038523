#include "ui/shop/UIBtnSkin.h"

namespace wr {

WR_REGISTER_COMPONENT(UIBtnSkin);

} // namespace wr
