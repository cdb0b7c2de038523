/*
 * Finds the view's camera by searching the current engine's cameras anew on every call, with
 * nothing cached.
 */
#include "platform/render/Camera.h"

#include "platform/runtime/Engine.h"

namespace wr {

Camera* Camera::main() {
    Engine* e = Engine::currentIfAny();
    if (!e) return nullptr;
    for (Camera* c : e->findObjectsOfType<Camera>())
        if (c->enabled()) return c;
    return nullptr;
}

WR_REGISTER_COMPONENT(Camera);

} // namespace wr
