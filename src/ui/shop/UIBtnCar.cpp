#include "ui/shop/UIBtnCar.h"

namespace wr {

WR_REGISTER_COMPONENT(UIBtnCar);

} // namespace wr
