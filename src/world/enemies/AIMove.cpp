/*
 * Puts enemies to sleep and wakes them by their distance from a followed point. A start routine
 * waits for the rider, gathers the enemies and switches them off, and only then lets the per-frame
 * update act. Each update refreshes the followed point, drops gone or dead enemies from the list,
 * then switches the rest.
 */
#include "world/enemies/AIMove.h"

#include "platform/camera/CameraCinematic.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "world/enemies/EnemyController.h"

#include <algorithm>
#include <cmath>

namespace wr {

float AIMove::ActivationDistance(float orthographicSize, float aspect) {
    return orthographicSize * aspect;
}

void AIMove::onStart() {
    Camera* cam = Camera::main();
    // Without a camera the distance is 0, which no enemy can be below, so none is woken.
    distanceToActivate = ActivationDistance(cam ? cam->orthographicSize : 0, kViewAspect);
    startRoutine(waitForRider());
}

Routine AIMove::waitForRider() {
    while (!engine().findWithTag("Player"))
        co_await Wait::frames(1);
    Camera* cam = Camera::main();
    if (cam) mainCar.reset(&cam->gameObject());
    if (mainCar) followerPosition = mainCar->transform().position();
    for (GameObject* e : engine().findGameObjectsWithTag("Enemy")) {
        Listenemies.emplace_back(e);
        e->setActive(false);
    }
    inited = true;
}

bool AIMove::CameraTouring() const {
    const auto* tour = mainCar ? mainCar->getComponent<CameraCinematic>() : nullptr;
    return tour && tour->isPlaying();
}

void AIMove::onUpdate() {
    if (!inited || engine().time().timeScale == 0) return;
    if (CameraTouring()) {
        // The level's preview shows enemies far from the rider: they stay asleep, and those
        // near the rider wake as usual.
        if (GameObject* rider = engine().findWithTag("Player"))
            followerPosition = rider->transform().position();
    } else if (mainCar) {
        followerPosition = mainCar->transform().position();
    }
    // Dead enemies leave the list so that distance no longer switches them; gone ones must leave
    // before the loop below dereferences each entry.
    std::erase_if(Listenemies, [](const Ref<GameObject>& e) {
        if (!e) return true;
        auto* c = e->getComponent<EnemyController>();
        return c && c->isdeath;
    });
    for (auto& e : Listenemies)
        switchByDistance(*e);
}

// Compares x only. With a half-height of 4.5 the activation distance is 8: an enemy wakes below 8,
// sleeps beyond 18 and in between keeps its state, so it does not flicker at the edge.
void AIMove::switchByDistance(GameObject& enemy) const {
    float d = std::abs(enemy.transform().position().x - followerPosition.x);
    if (d < distanceToActivate) {
        if (!enemy.activeSelf()) enemy.setActive(true);
    } else if (d > distanceToActivate + kSleepMargin && enemy.activeSelf()) {
        enemy.setActive(false);
    }
}

WR_REGISTER_COMPONENT(AIMove);

} // namespace wr
