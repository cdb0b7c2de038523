/*
 * Watches the box's speed during gameplay and, the first time it is fast enough, reports a
 * completed goal and posts the score. isGoal stops any later count.
 */
#include "vehicles/skills/WoodBoxSpecial.h"

#include "core/EventDispatcher.h"
#include "core/RunState.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/GameObject.h"
#include "progression/LevelGoalManager.h"

namespace wr {

void WoodBoxSpecial::onUpdate() {
    if (isGoal || !RunLink::isGameplay()) return;
    const auto* body = gameObject().getComponent<Rigidbody2D>();
    // Squares are compared, so no root is needed: a velocity of (6, 8) gives 36 + 64 = 100 and
    // just counts.
    if (body && body->velocity().sqrLength() >= kCountingSqrSpeed) count();
}

void WoodBoxSpecial::count() {
    isGoal = true;
    if (LevelGoalManager* goals = LevelGoalManager::instance.get()) {
        // The level's own goal, named as before, now completed with the box's points.
        LevelGoal done = goals->goal;
        done.progress = GoalProgress::completed;
        done.Stats.numStats += Score;
        goals->GetGoal(done);
    }
    PostEvent(this, EventID::OnNoteRoadMap);
    PostEvent(this, EventID::OnPostScore, EventParam(Score));
}

WR_REGISTER_COMPONENT(WoodBoxSpecial);

} // namespace wr
