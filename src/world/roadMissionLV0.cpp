/*
 * Rewards three distance steps in order, driven by the rider's `maxXPos`. The rider is fetched at
 * start and again on each `OnInitial` event, and until one is found `onUpdate` does nothing. Each
 * frame `stepAt` picks at most one step and `reach` marks it and posts its events.
 */
#include "world/roadMissionLV0.h"

#include "core/EventDispatcher.h"
#include "core/RunState.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Log.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"

namespace wr {

void roadMissionLV0::onCreate() {
    RegisterListener(this, EventID::OnInitial, &roadMissionLV0::OnInitialEvent);
}

void roadMissionLV0::onDestroy() {
    RemoveEvent(this, EventID::OnInitial, &roadMissionLV0::OnInitialEvent);
}

void roadMissionLV0::fetchRider() {
    p.reset(RunLink::stickmanPlayer());
    if (!p) log("not get player");
}

void roadMissionLV0::onStart() {
    fetchRider();
    if (auto* map = LogicManager::instance()->CurrrentMap) mymap = map;
}

void roadMissionLV0::OnInitialEvent(const EventParam&) {
    fetchRider();
}

// With thresholds 200, 300 and 400, x = 250 gives step 1; once `state1` is set, it gives 0 until x
// reaches 300.
int roadMissionLV0::stepAt(float x) const {
    if (x < kMinX) return 0;
    if (!state1 && x >= targetDistance && x < targetDistance1) return 1;
    if (state1 && !state2 && x >= targetDistance1 && x < targetDistance2) return 2;
    if (state1 && state2 && !state3 && x >= targetDistance2) return 3;
    return 0;
}

void roadMissionLV0::onUpdate() {
    if (!p) return;
    if (int step = stepAt(p->maxXPos)) reach(step);
}

void roadMissionLV0::reach(int step) {
    // Setting the flag is what stops `stepAt` from returning this step again next frame.
    bool* states[] = {nullptr, &state1, &state2, &state3};
    *states[step] = true;
    // Without a map the step still completes and posts its events, with a reward of 0.
    int32_t reward = 0;
    if (mymap) {
        const auto& m = mymap->MapMission.MissionMap;
        int32_t values[] = {0, m.MissionVal1, m.MissionVal2, m.MissionVal3};
        reward = values[step];
    }
    PostEvent(this, EventID::OnNoteRoadMap);
    PostEvent(this, EventID::OnPostScore, EventParam(reward));
}

WR_REGISTER_COMPONENT(roadMissionLV0);

} // namespace wr
