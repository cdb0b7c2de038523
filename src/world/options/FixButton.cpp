#include "world/options/FixButton.h"

#include "core/RunLink.h"

namespace wr {

void FixButton::FixWallButtonAction() {
    RunLink::FixWall();
}

WR_REGISTER_COMPONENT(FixButton);

} // namespace wr
