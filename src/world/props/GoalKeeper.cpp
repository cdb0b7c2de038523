/*
 * A latch lets one tagged object through; if it carries a FootBall that has not scored, the goal
 * is reported, and its body is slowed either way.
 */
#include "world/props/GoalKeeper.h"

#include "platform/physics/Rigidbody2D.h"
#include "world/props/FootBall.h"
#include "world/props/PropReports.h"

namespace wr {

void GoalKeeper::onTriggerBegin(Collider& other) {
    if (isChecked || !other.gameObject().compareTag(kBallTag)) return;
    isChecked = true;
    auto* ball = other.gameObject().getComponent<FootBall>();
    // The flag lives on the ball, so one that has already scored in another goal isn't counted
    // again.
    if (ball && !ball->isgoal) {
        ball->isgoal = true;
        score();
    }
    Rigidbody2D* body = other.attachedRigidbody();
    // Rate divides the velocity: 2 halves it, 1 leaves it unchanged, and 0 is skipped to avoid
    // dividing by zero.
    if (body && Rate != 0) body->setVelocity(body->velocity() * (1 / Rate));
}

void GoalKeeper::score() {
    PropReports::CompleteGoal(Score);
    PropReports::NoteRoadMap(*this);
    PropReports::PostScore(*this, Score);
    Vec3 p = transform().position();
    PropReports::ShowText(Point, {p.x + kTextOffsetX, p.y, 0}, "Goal", 0, 0.5f, 150);
}

WR_REGISTER_COMPONENT(GoalKeeper);

} // namespace wr
