/*
 * Takes an effect from the pool and places it, or returns nullptr when there is no pool or no
 * instance.
 */
#include "world/WorldEffects.h"

#include "effects/SimplePool.h"

namespace wr::WorldEffects {

GameObject* Place(const std::string& name, Vec3 position, float rotationDegrees, bool onlyPooled) {
    SimplePool* pool = SimplePool::Instance();
    GameObject* fx = pool ? pool->GetObjectForType(name, onlyPooled) : nullptr;
    if (!fx) return nullptr;
    // Placed first, so that activation happens at the new position.
    fx->transform().setPosition(position);
    fx->transform().setRotation(Quat::fromZ(rotationDegrees));
    fx->setActive(true);
    return fx;
}

} // namespace wr::WorldEffects
