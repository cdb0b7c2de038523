/*
 * Rebuilds the shark list at start; clearing it first keeps a repeated start from doubling
 * entries.
 */
#include "world/water/SharkController.h"

#include "world/water/SharkMovement.h"

namespace wr {

void SharkController::onStart() {
    Sharks.clear();
    for (SharkMovement* shark : gameObject().getComponentsInChildren<SharkMovement>(true))
        Sharks.emplace_back(shark);
}

WR_REGISTER_COMPONENT(SharkController);

} // namespace wr
