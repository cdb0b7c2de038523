#pragma once
// The level's goal in the HUD during a run: its name, its live progress ("62 / 100 m",
// "3 / 12 kills", "1 / 3 steps") and, in levels with a road map, the step to do next.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <cstdint>
#include <string>

namespace wr {

class UILevelGoal : public Component {
  public:
    Ref<UIText> Title;    ///< the goal's display name
    Ref<UIText> Progress; ///< how far the run is
    Ref<UIText> Step;     ///< the road map's next step (hidden without a road map)

    /// "62 / 100 m": metres flown past the ramp against the next distance grade.
    static std::string DistanceProgress(float metres, float target);
    /// "3 / 12 kills".
    static std::string KillProgress(int32_t kills, int32_t target);
    /// "1 / 3 steps".
    static std::string StepProgress(int32_t done, int32_t steps);
    /// The next distance grade of the distance goal for `metres` (the last once past it), the
    /// grades scaled by `scale` (a level with its own target).
    static float NextDistanceGrade(float metres, float scale = 1);

    /// Takes the road map's place when the level has none.
    void onStart() override;
    /// Shows the goal, its progress and the next road-map step as they are now.
    void onUpdate() override;

    static void reflect(TypeBuilder<UILevelGoal>& t) {
        t.field("Title", &UILevelGoal::Title)
            .field("Progress", &UILevelGoal::Progress)
            .field("Step", &UILevelGoal::Step);
    }

  private:
    std::string progressText() const;
    std::string stepText() const;
    static void show(const Ref<UIText>& text, const std::string& value);
};

} // namespace wr
