/*
 * Counts the distinct objects that enter a trigger and pays a one-time reward at each of three
 * thresholds. An entering collider is resolved to its root object, and only a root not yet in
 * `counted_` raises `CountBox`. The tier for that count goes to `reach`, which updates the goal,
 * road map, score and text. `onStart` must come first, as it loads the scores `reach` pays.
 */
#include "world/props/Ro.h"

#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/GameObject.h"
#include "progression/LevelGoalManager.h"
#include "world/props/PropReports.h"

namespace wr {

void Ro::onStart() {
    goal = LevelGoal{};
    counted_.clear();
    LogicManager* logic = LogicManager::instance();
    const MapsInfoScriptObjectAble* map = logic ? logic->CurrrentMap : nullptr;
    // Without a manager or map the scores keep their present values, 0 by default, so tiers still
    // complete but add no points.
    if (!map) return;
    const auto& m = map->MapMission.MissionMap;
    Score1 = m.MissionVal1;
    Score2 = m.MissionVal2;
    Score3 = m.MissionVal3;
}

// Thresholds are tested from the highest down: with 1, 2 and 3, a count of 2 fails `Num3` and
// gives tier 2.
int Ro::Tier(int32_t count) const {
    if (count >= Num3) return 3;
    if (count >= Num2) return 2;
    if (count >= Num1) return 1;
    return 0;
}

GameObject& Ro::ThingOf(Collider& other) {
    Rigidbody2D* body = other.attachedRigidbody();
    GameObject* thing = body ? &body->gameObject() : &other.gameObject();
    while (thing->parent())
        thing = thing->parent();
    return *thing;
}

std::optional<RoadType> Ro::StepOf(int tier) const {
    if (road == RoadType::None) return RoadType::None;
    int step = static_cast<int>(road) + tier - 1;
    if (step > static_cast<int>(RoadType::Ms3Cpl)) return std::nullopt;
    return static_cast<RoadType>(step);
}

void Ro::onTriggerBegin(Collider& other) {
    GameObject& thing = ThingOf(other);
    for (const auto& seen : counted_)
        if (seen.get() == &thing) return;
    counted_.emplace_back(&thing);
    ++CountBox;
    int tier = Tier(CountBox);
    if (tier > 0) reach(tier);
}

void Ro::reach(int tier) {
    bool* reached[] = {nullptr, &isdavao1, &isdavao2, &isdavao3};
    int32_t scores[] = {0, Score1, Score2, Score3};
    // Counts between two thresholds give the same tier again: with 1, 5 and 9, counts 2 to 4 stop
    // here.
    if (*reached[tier]) return;
    *reached[tier] = true;
    goal.Stats.numStats += scores[tier];
    if (LevelGoalManager* goals = LevelGoalManager::instance.get()) {
        // The level's own goal (its name and reward), completed with the tier's points.
        LevelGoal done = goals->goal;
        done.progress = GoalProgress::completed;
        done.Stats.numStats += scores[tier];
        goals->GetGoal(done);
    }
    // An empty result posts no note, while `None` posts one without a step.
    if (auto step = StepOf(tier)) {
        if (*step == RoadType::None)
            PropReports::NoteRoadMap(*this);
        else
            PropReports::NoteRoadMap(*this, *step);
    }
    PropReports::PostScore(*this, scores[tier]);
    Vec3 p = transform().position();
    PropReports::ShowText(Point, {p.x + kTextOffsetX, p.y + kTextOffsetY, 0}, "Goal", 0, 0.5f, 150);
}

WR_REGISTER_COMPONENT(Ro);

} // namespace wr
