#pragma once
// Keeps the run's statistics and turns them into gold when the run ends.
#include "core/EventParam.h"
#include "core/RaceStats.h"
#include "platform/runtime/Reflect.h"

#include <functional>

namespace wr {

class RaceStatsManager : public Component {
  public:
    /// Weights of the gold formula (points per metre, second or fracture).
    static constexpr float kHeightWeight = 20;
    static constexpr float kDistanceWeight = 10;
    static constexpr float kAirTimeWeight = 50;
    static constexpr float kFractureWeight = 150;
    static constexpr float kGoldExponent = 1.3f;
    static constexpr float kGoldDivisor = 200;
    /// Gold is paid in whole steps of this many coins.
    static constexpr float kGoldStep = 5;
    /// Steps of a level's road map.
    static constexpr int32_t kRoadSteps = 3;

    /// The scene's statistics manager (set at creation).
    static inline Ref<RaceStatsManager> instance;
    RaceStats currentRaceStats;
    /// Scales the level's gold (scene setting).
    float levelMoneyModifier = 1;
    /// When 0 or more, every run pays exactly this gold and its goal pays nothing (scene
    /// setting of custom levels, which must never be a gold mine); -1: the gold formula.
    int32_t fixedGold = -1;
    /// The gold formula; the default one is set at creation.
    std::function<int32_t(const RaceStats&)> defaultStatsSumizer;

    /// The scene's manager, or nullptr when the scene has none.
    static RaceStatsManager* Instance();
    void SetFracturesCount(int32_t n) { currentRaceStats.fracturesCount = n; }
    /// Fills the record at the end of a run (positions in world units) and computes the gold.
    void CalculateStats(float airTime, float maxXPos, float maxYPos, int32_t fracturesCount);
    /// `value` minus the remainder of value / percistance, rounded to the nearest integer.
    static int32_t RoundToPercistence(float value, float percistance);
    /// The default gold formula for `stats` with this level's money modifier.
    int32_t DefaultGold(const RaceStats& stats) const;
    /// Notes a road-map step the run reached: the step the event names, or the one after the
    /// furthest so far when it names none. The furthest step stays; one past the last is ignored.
    void OnNoteRoadEvent(const EventParam& obj);
    /// The gold the road map pays for `step` (1 to 3): that step's reward on the current map;
    /// 0 for no step or without a current map.
    static int32_t StepGold(int32_t step);

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<RaceStatsManager>& t) {
        t.field("levelMoneyModifier", &RaceStatsManager::levelMoneyModifier)
            .field("fixedGold", &RaceStatsManager::fixedGold);
    }

  private:
    Vec3 rampPosition() const;
    /// Grades the goal; with `pay`, adds its reward to the gold.
    void addGoalReward(RaceStats& s, bool pay) const;
};

} // namespace wr
