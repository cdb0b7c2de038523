/*
 * Copies the target's position in the late update; without a target the object stays where it is.
 */
#include "world/props/Follow.h"

namespace wr {

void Follow::onLateUpdate() {
    if (GameObject* t = target.get()) transform().setPosition(t->transform().position() + offset);
}

WR_REGISTER_COMPONENT(Follow);

} // namespace wr
