/*
 * Passes the countdown's end on to RunLink, but only when requireRunController accepts the call.
 */
#include "ui/UICountimeEnd.h"

#include "core/RunCommands.h"
#include "ui/UIRunControllerLink.h"

namespace wr {

void UICountimeEnd::EndGame() {
    if (UIRunControllerLink::requireRunController("UICountimeEnd.EndGame")) RunLink::EndGame();
}

WR_REGISTER_COMPONENT(UICountimeEnd);

} // namespace wr
