/*
 * Rebuilds three strings every update from the level's goal manager, the enemy mission and the
 * road map, and writes them into three text elements. An empty string hides its element, so each
 * source that is absent simply removes its line. The title and progress need a goal manager, while
 * the step line needs only a road map and a current map entry. No progress is kept here between
 * frames.
 */
#include "ui/UILevelGoal.h"

#include "core/RunState.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Engine.h"
#include "platform/text/Tr.h"
#include "platform/ui/RectTransform.h"
#include "progression/Level0GoalManager.h"
#include "progression/roadmapmission.h"
#include "race/MapEditorManager.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"
#include "world/enemies/EnemyControllerMission.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

constexpr float kRoadMapRowHeight = 74; ///< reference pixels the road map takes with its gap
// Must stay in ascending order, because NextDistanceGrade returns the first grade above the
// metres.
constexpr float kGrades[] = {Level0GoalManager::kCoin1From, Level0GoalManager::kCoin2From,
                             Level0GoalManager::kCoin3From};

/// Metres past the ramp the rider has reached, as the run's statistics will count them.
float metresFlown() {
    const StickmanPlayer* rider = RunLink::stickmanPlayer();
    if (!rider) return 0;
    MapEditorManager* map = MapEditorManager::instance.get();
    // Without a map or ramp the distance counts from x = 0.
    float rampX = map && map->ramp ? map->ramp->transform().position().x : 0;
    // A rider still short of the ramp reads 0, not a negative distance.
    return std::max(0.0f, rider->maxXPos - rampX);
}

roadmapmission* roadMap() {
    return engine().findObjectOfType<roadmapmission>();
}

} // namespace

// Metres round down, so 99.9 against a target of 100 reads "99 / 100 m" and a whole-number target
// is not shown as reached early.
std::string UILevelGoal::DistanceProgress(float metres, float target) {
    return tr("{1} / {2} m", {std::to_string(static_cast<int>(std::floor(std::max(0.0f, metres)))),
                              std::to_string(static_cast<int>(std::lround(target)))});
}

std::string UILevelGoal::KillProgress(int32_t kills, int32_t target) {
    return tr("{1} / {2} kills", {std::to_string(kills), std::to_string(target)});
}

std::string UILevelGoal::StepProgress(int32_t done, int32_t steps) {
    return tr("{1} / {2} steps", {std::to_string(done), std::to_string(steps)});
}

float UILevelGoal::NextDistanceGrade(float metres, float scale) {
    // The comparison is strict, so metres exactly on a scaled grade already aim at the following
    // one.
    for (float g : kGrades)
        if (metres < g * scale) return g * scale;
    return kGrades[std::size(kGrades) - 1] * scale;
}

std::string UILevelGoal::progressText() const {
    LevelGoalManager* goal = LevelGoalManager::instance.get();
    if (!goal) return {};
    if (auto* distance = dynamic_cast<Level0GoalManager*>(goal)) {
        float m = metresFlown();
        return DistanceProgress(m, NextDistanceGrade(m, distance->gradeScale()));
    }
    // The distance goal was tried first; after it an enemy mission wins over a road map, so a
    // level with both shows kills.
    if (EnemyControllerMission* kills = EnemyControllerMission::instance())
        return KillProgress(kills->getCountEnemiesIsDeath(), kills->ValEnemyDie3);
    if (roadmapmission* road = roadMap())
        return StepProgress(std::clamp(road->roadtype, 0, roadmapmission::kSteps),
                            roadmapmission::kSteps);
    return {};
}

std::string UILevelGoal::stepText() const {
    roadmapmission* road = roadMap();
    const MapsInfoScriptObjectAble* map = LogicManager::instance()->CurrrentMap;
    if (!road || !map) return {};
    const MapsMission& m = map->MapMission.MissionMap;
    int done = std::clamp(road->roadtype, 0, roadmapmission::kSteps);
    // Returning here keeps the index below kSteps; the array holds three texts, so kSteps must not
    // grow past three without adding one.
    if (done >= roadmapmission::kSteps) return tr("Road map done!");
    const std::string* steps[] = {&m.Mission1, &m.Mission2, &m.Mission3};
    // The finished count doubles as a zero-based index: with 1 step done this shows "Step 2" and
    // Mission2's text.
    return tr("Step {1}: {2}", {std::to_string(done + 1), tr(*steps[done])});
}

void UILevelGoal::show(const Ref<UIText>& text, const std::string& value) {
    if (!text) return;
    if (text->text != value) text->text = value;
    // True when visibility disagrees with the content, either shown while empty or hidden while
    // filled, so setActive runs only on a real change.
    if (text->gameObject().activeSelf() == value.empty())
        text->gameObject().setActive(!value.empty());
}

void UILevelGoal::onStart() {
    // Without a road map the goal takes the road map's place under the home button.
    if (roadMap()) return;
    // The shift is added to the laid-out position, so it must run once per object; a second run
    // would move the goal another 74.
    if (auto* rect = gameObject().getComponent<RectTransform>())
        rect->anchoredPosition.y += kRoadMapRowHeight;
}

void UILevelGoal::onUpdate() {
    LevelGoalManager* goal = LevelGoalManager::instance.get();
    show(Title, goal ? goal->goal.goalDisplayName : std::string());
    show(Progress, progressText());
    show(Step, stepText());
}

WR_REGISTER_COMPONENT(UILevelGoal);

} // namespace wr
