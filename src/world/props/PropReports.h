#pragma once
// What the scoring props share: completing the level goal, the road-map and score events and
// the floating text they show.
#include "core/RoadType.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Template.h"

#include <cstdint>
#include <string>

namespace wr::PropReports {

/// Sets the level goal to completed and adds `score` to its count (no goal manager: nothing).
void CompleteGoal(int32_t score);
/// Posts the road-map note (without a value) from `sender`.
void NoteRoadMap(const Component& sender);
/// Posts the road-map note for step `road` from `sender`.
void NoteRoadMap(const Component& sender, RoadType road);
/// Posts `OnPostScore` with `points`.
void PostScore(const Component& sender, int32_t points);
/// Makes the floating text `point` at `at` set up with the text and its motion; nullptr when
/// the template is missing (logged by the loader).
GameObject* ShowText(const Template& point, Vec3 at, const std::string& text, float duration,
                     float riseSpeed, float fontSize);

} // namespace wr::PropReports
