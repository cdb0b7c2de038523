/*
 * Registers the component, which holds two references and no behaviour of its own.
 */
#include "progression/BtnGoldAchievement.h"

namespace wr {

WR_REGISTER_COMPONENT(BtnGoldAchievement);

} // namespace wr
