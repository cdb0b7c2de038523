/*
 * Turns the number of dead enemies into mission steps. The enemy list and the current map are
 * taken once at start; CheckMission then recounts that list on each call, maps the count to a step
 * and posts the step if it is new. Reaching step 3 ends all further checks.
 */
#include "world/enemies/EnemyControllerMission.h"

#include "core/EventDispatcher.h"
#include "core/RoadType.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Engine.h"
#include "world/enemies/EnemyController.h"

namespace wr {

EnemyControllerMission* EnemyControllerMission::instance() {
    if (!cached_) cached_.reset(Engine::current().findObjectOfType<EnemyControllerMission>());
    return cached_.get();
}

void EnemyControllerMission::onStart() {
    Enemies.clear();
    for (GameObject* e : engine().findGameObjectsWithTag("Enemy"))
        Enemies.emplace_back(e);
    mymap = LogicManager::instance()->CurrrentMap;
}

void EnemyControllerMission::onDestroy() {
    if (cached_.get() == this) cached_.reset();
}

int32_t EnemyControllerMission::getCountEnemiesIsDeath() const {
    int32_t n = 0;
    for (const auto& e : Enemies)
        if (e)
            if (auto* c = e->getComponent<EnemyController>(); c && c->isdeath) ++n;
    return n;
}

// With counts of 3, 6 and 10, 1 to 3 dead give step 1, 4 to 6 give step 2, and 10 or more give
// step 3; 0 and 7 to 9 give 0.
int EnemyControllerMission::TierFor(int32_t n) const {
    if (n >= 1 && n <= ValEnemyDie1) return 1;
    if (n > ValEnemyDie1 && n <= ValEnemyDie2) return 2;
    if (n >= ValEnemyDie3) return 3;
    return 0;
}

void EnemyControllerMission::CheckMission() {
    if (isEnd) return;
    Count = getCountEnemiesIsDeath();
    int tier = TierFor(Count);
    bool* reported[] = {nullptr, &val1, &val2, &val3};
    // Slot 0 holds no flag, so tier 0 must be ruled out before the pointer is followed.
    if (tier == 0 || *reported[tier]) return;
    *reported[tier] = true;
    if (tier == 3) isEnd = true;
    report(tier);
}

void EnemyControllerMission::report(int tier) {
    PostEvent(this, EventID::OnNoteRoadMap, EventParam(static_cast<RoadType>(tier)));
    // Without a map the step is still announced, but no score is posted.
    if (!mymap) return;
    const auto& m = mymap->MapMission.MissionMap;
    int32_t values[] = {0, m.MissionVal1, m.MissionVal2, m.MissionVal3};
    PostEvent(this, EventID::OnPostScore, EventParam(values[tier]));
}

WR_REGISTER_COMPONENT(EnemyControllerMission);

} // namespace wr
