/*
 * Keeps a running score total that outlives the component and mirrors it into a text. The handler
 * registered in onCreate adds the points of a post, then refreshes the text through show();
 * onDestroy removes the same registration.
 */
#include "race/CurrentScoreListener.h"

#include "core/EventDispatcher.h"
#include "economy/LogicManager.h"

#include <string>

namespace wr {

void CurrentScoreListener::onCreate() {
    if (!CurrentScore) CurrentScore.reset(gameObject().getComponent<UIText>());
    if (CurrentScore) CurrentScore->text = " 0";
    if (!anim) anim.reset(gameObject().getComponent<Animator>());
    RegisterListener(this, EventID::OnPostScore, &CurrentScoreListener::OnPostScoreEvent);
}

void CurrentScoreListener::onDestroy() {
    RemoveEvent(this, EventID::OnPostScore, &CurrentScoreListener::OnPostScoreEvent);
}

void CurrentScoreListener::OnPostScoreEvent(const EventParam& obj) {
    // A free trial scores nothing.
    if (LogicManager::instance()->isFreeTrial()) return;
    // The points.
    if (auto points = obj.get<int32_t>()) {
        numScore += *points;
        if (anim) {
            // Reset comes before set; the other way round it would clear the trigger just fired.
            anim->resetTrigger(kPointsTrigger);
            anim->setTrigger(kPointsTrigger);
        }
    } else {
        numScore += 1;
    }
    // The text.
    show();
}

void CurrentScoreListener::show() {
    if (CurrentScore) CurrentScore->text = std::to_string(numScore);
}

WR_REGISTER_COMPONENT(CurrentScoreListener);

} // namespace wr
