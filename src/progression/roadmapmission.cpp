/*
 * Animates the road map as mission steps are reported during a run. Each OnNoteRoadMap event is
 * turned into a step number; a higher one is stored in roadtype and starts a fillTo routine, which
 * runs the segment fills one after another.
 */
#include "progression/roadmapmission.h"

#include "core/EventDispatcher.h"
#include "core/RoadType.h"
#include "economy/LogicManager.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Engine.h"

namespace wr {

void roadmapmission::onCreate() {
    RegisterListener(this, EventID::OnNoteRoadMap, &roadmapmission::OnNoteRoadEvent);
}

void roadmapmission::onDestroy() {
    RemoveEvent(this, EventID::OnNoteRoadMap, &roadmapmission::OnNoteRoadEvent);
    for (RoutineHandle h : running_)
        stopRoutine(h);
}

void roadmapmission::onStart() {
    setState(roadtype);
    setonStart();
}

void roadmapmission::setonStart() {
    CurrentMap = LogicManager::instance()->CurrrentMap;
    for (auto* list : {&rds, &ChildOn})
        for (auto& img : *list)
            if (img) img->fillAmount = 0;
    for (auto& a : anims)
        if (a) a->setActive(false);
}

void roadmapmission::OnNoteRoadEvent(const EventParam& obj) {
    // With step 1 shown, an event that names no road asks for step 2, while one naming step 3 goes
    // straight there.
    int32_t next = roadtype + 1;
    if (auto road = obj.get<RoadType>()) next = static_cast<int32_t>(*road);
    // A step already shown (a board hit again, a lower step after a higher one) or one past
    // the last changes nothing: the road map never goes back and each step sounds once.
    if (next <= roadtype || next > kSteps) return;
    roadtype = next;
    setState(roadtype);
}

void roadmapmission::setState(int32_t road) {
    if (road < 0 || road > kSteps) return;
    // The handle is kept so that onDestroy can stop a fill still under way.
    running_.push_back(startRoutine(fillTo(road)));
}

Routine roadmapmission::fill(Ref<UIImage> image) {
    while (image && image->fillAmount < 1) {
        co_await Wait::realSeconds(kFillTickSeconds);
        // The image may have gone during the wait, so it is tested again before use.
        if (!image) co_return;
        image->fillAmount =
            std::min(1.0f, image->fillAmount + speed * engine().time().unscaledDeltaTime);
    }
}

Routine roadmapmission::fillTo(int32_t step) {
    // Step 0 is the empty road: no fill, sound or badge.
    if (step == 0) {
        co_await Wait::frames(1);
        co_return;
    }
    // Starts from the first segment each time; those already full end their fill at once, so only
    // the new stretch is seen moving.
    for (size_t i = 0; i < static_cast<size_t>(step); ++i) {
        if (i < rds.size()) co_await Wait::routine(startRoutine(fill(rds[i])));
        if (i < ChildOn.size()) co_await Wait::routine(startRoutine(fill(ChildOn[i])));
    }
    Audio::playEffect("Win");
    size_t badge = static_cast<size_t>(step - 1);
    if (badge < anims.size() && anims[badge]) anims[badge]->setActive(true);
}

WR_REGISTER_COMPONENT(roadmapmission);

} // namespace wr
