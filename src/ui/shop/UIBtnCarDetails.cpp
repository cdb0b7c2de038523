#include "ui/shop/UIBtnCarDetails.h"

namespace wr {

WR_REGISTER_COMPONENT(UIBtnCarDetails);

} // namespace wr
