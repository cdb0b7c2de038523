/*
 * Plays the star display as one coroutine that waits for each fill to finish before the next piece
 * begins. The waits count real time, so a time scale of 0 does not hold it up.
 */
#include "progression/GoalGroup.h"

#include "platform/runtime/Engine.h"

#include <algorithm>

namespace wr {

void GoalGroup::onStart() {
    for (auto& s : stats)
        if (s) s->setEnabled(false);
    for (auto& t : thangs)
        if (t) t->setEnabled(false);
    for (auto& b : bonuss)
        if (b) b->setEnabled(false);
}

void GoalGroup::setupStarsAndBonus(int num) {
    // A display still running would otherwise fill the same images alongside the new one.
    stopAllRoutines();
    startRoutine(showStars(std::clamp(num, 0, kMaxStars)));
}

Routine GoalGroup::showStars(int num) {
    for (int i = 0; i < num; ++i) {
        if (i < static_cast<int>(stats.size())) co_await fill(stats[i]);
        if (i < static_cast<int>(bonuss.size()) && bonuss[i]) bonuss[i]->setEnabled(true);
        // No connector follows the last star: 2 stars give star, bonus, connector, star, bonus.
        if (i + 1 < num && i < static_cast<int>(thangs.size())) co_await fill(thangs[i]);
    }
}

Routine GoalGroup::fill(Ref<UIImage> image) {
    if (!image) co_return;
    image->setEnabled(true);
    image->fillAmount = 0;
    while (image && image->fillAmount < 1) {
        // At speed 5 a step adds 5 * 0.02 = 0.1, so a fill takes about ten steps or 0.2 seconds;
        // speed has to be above 0 for the loop to end.
        co_await Wait::realSeconds(kFillStepSeconds);
        // The image may have been destroyed during the wait.
        if (!image) co_return;
        image->fillAmount = std::min(1.0f, image->fillAmount + speed * kFillStepSeconds);
    }
}

WR_REGISTER_COMPONENT(GoalGroup);

} // namespace wr
