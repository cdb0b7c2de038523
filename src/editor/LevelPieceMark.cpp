/*
 * Watches one piece from its starting pose and latches the first hit. onStart records the pose,
 * onUpdate folds hitNow into hit_, and wasHit tests once more so that a hit since the last update
 * still counts.
 */
#include "editor/LevelPieceMark.h"

#include "platform/runtime/GameObject.h"
#include "world/enemies/EnemyController.h"
#include "world/traps/TNTScipts.h"
#include "world/traps/TNTTimeScript.h"

#include <cmath>

namespace wr {

void LevelPieceMark::onStart() {
    start_ = transform().position();
    startAngle_ = transform().angle();
    started_ = true;
}

void LevelPieceMark::onUpdate() {
    hit_ = hit_ || hitNow();
}

bool LevelPieceMark::wasHit() const {
    return hit_ || hitNow();
}

bool LevelPieceMark::hitNow() const {
    if (!gameObject().activeInHierarchy()) return true;
    if (auto* bomb = gameObject().getComponent<TNTScipts>(); bomb && bomb->isActive) return true;
    if (auto* bomb = gameObject().getComponent<TNTTimeScript>(); bomb && bomb->isActive)
        return true;
    if (auto* enemy = gameObject().getComponent<EnemyController>(); enemy && enemy->isdeath)
        return true;
    // The launch bridge tilts under the vehicle by design: only its loss counts.
    if (!started_ || kind == "bridge") return false;
    Vec3 now = transform().position();
    float moved = std::hypot(now.x - start_.x, now.y - start_.y);
    // The remainder takes the shorter way round: from 359 to 1 degree the raw difference is -358,
    // which becomes 2, within the 8 allowed.
    float turned = std::fabs(std::remainder(transform().angle() - startAngle_, 360.0f));
    return moved > kMovedMetres || turned > kTurnedDegrees;
}

WR_REGISTER_COMPONENT(LevelPieceMark);

} // namespace wr
