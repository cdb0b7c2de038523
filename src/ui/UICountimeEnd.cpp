/*
 * Passes the countdown's end to the run controller; without one, an error is logged and nothing
 * ends.
 */
#include "ui/UICountimeEnd.h"

#include "run/GameManager.h"
#include "ui/UIRunControllerLink.h"

namespace wr {

void UICountimeEnd::EndGame() {
    if (GameManager* gm = UIRunControllerLink::runController("UICountimeEnd.EndGame"))
        gm->EndGame();
}

WR_REGISTER_COMPONENT(UICountimeEnd);

} // namespace wr
