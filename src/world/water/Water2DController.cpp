/*
 * Shows a splash when a collider enters the water and records the bodies that came in. A splash
 * starts a quiet time, which onUpdate counts down before the next one may show. Entries during
 * that time make no splash, yet a body on one of the chosen layers still joins Targets.
 */
#include "world/water/Water2DController.h"

#include "effects/SimplePool.h"
#include "platform/runtime/Engine.h"

namespace wr {

void Water2DController::onUpdate() {
    // The lock opens on the update after count has passed timeCheck: with 0.25 and frames of 0.1
    // s, count reaches 0.3 on the third and the fourth opens it.
    if (count > timeCheck) {
        isBlock = false;
        count = 0;
    } else {
        count += engine().time().deltaTime;
    }
}

void Water2DController::onTriggerBegin(Collider& other) {
    GameObject& entering = other.gameObject();
    if (!isBlock) {
        count = 0;
        isBlock = true;
        splash(entering);
    }
    if (layers.contains(entering.layer())) Targets.emplace_back(&entering);
}

void Water2DController::splash(GameObject& entering) {
    SimplePool* pool = SimplePool::Instance();
    GameObject* fx = pool ? pool->GetObjectForType(kSplashEffect, true) : nullptr;
    if (!fx) return;
    // Turned -90 degrees about x, a flat 2D effect keeps its z angle of 0.
    fx->transform().setLocalScale({kSplashScale, kSplashScale, 1});
    fx->transform().setPosition(
        {entering.transform().position().x, transform().position().y - kSplashDrop, 0});
    fx->transform().setRotation(Quat::fromZ(0));
    for (auto& child : fx->children())
        child->setActive(true);
    fx->setActive(true);
}

WR_REGISTER_COMPONENT(Water2DController);

} // namespace wr
