/*
 * The flag is set before reporting, so the first object with the player tag scores and later
 * entries do nothing.
 */
#include "world/props/basketball.h"

#include "world/props/PropReports.h"

namespace wr {

void basketball::onTriggerBegin(Collider& other) {
    if (isGoal || !other.gameObject().compareTag(kPlayerTag)) return;
    isGoal = true;
    PropReports::NoteRoadMap(*this);
    PropReports::PostScore(*this, numStar);
    PropReports::CompleteGoal(numStar);
}

WR_REGISTER_COMPONENT(basketball);

} // namespace wr
