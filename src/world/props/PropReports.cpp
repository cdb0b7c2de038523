/*
 * Gives the props one place for changing the level goal, posting events and spawning text. The
 * goal is written directly on its manager, while road-map notes and scores go out through
 * PostEvent with the calling component as sender.
 */
#include "world/props/PropReports.h"

#include "core/EventDispatcher.h"
#include "platform/runtime/Engine.h"
#include "progression/LevelGoalManager.h"
#include "world/props/FloatingText.h"

namespace wr::PropReports {

// Adds to the count on each call without looking at the current progress, so callers guard against
// repeats with their own flags.
void CompleteGoal(int32_t score) {
    LevelGoalManager* goals = LevelGoalManager::instance.get();
    if (!goals) return;
    goals->goal.progress = GoalProgress::completed;
    goals->goal.Stats.numStats += score;
}

void NoteRoadMap(const Component& sender) {
    PostEvent(&sender, EventID::OnNoteRoadMap);
}

void NoteRoadMap(const Component& sender, RoadType road) {
    PostEvent(&sender, EventID::OnNoteRoadMap, EventParam(road));
}

void PostScore(const Component& sender, int32_t points) {
    PostEvent(&sender, EventID::OnPostScore, EventParam(points));
}

GameObject* ShowText(const Template& point, Vec3 at, const std::string& text, float duration,
                     float riseSpeed, float fontSize) {
    if (point.empty()) return nullptr;
    GameObject* shown = Engine::current().instantiate(point, at, Quat{});
    if (!shown) return nullptr;
    // A template without FloatingText is still placed and returned, just without the text
    // settings.
    if (auto* floating = shown->getComponent<FloatingText>())
        floating->Setup(text, duration, riseSpeed, fontSize);
    return shown;
}

} // namespace wr::PropReports
