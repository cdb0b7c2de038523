#pragma once
// The end-of-run screen: the run's four statistics, its score against the level's best, the
// gold it earned (counted up), the vehicle's bonus and the level goal's line.
#include "platform/runtime/Reflect.h"
#include "platform/text/Tr.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wr {

struct RaceStats;

class RaceFinishSplash : public Component {
  public:
    static constexpr const char* kAirTimeLabel = trNoop("Air time:");
    static constexpr const char* kHeightLabel = trNoop("Height:");
    static constexpr const char* kDistanceLabel = trNoop("Distance:");
    static constexpr const char* kFracturesLabel = trNoop("Fractures:");
    /// The title of every run; a failed goal is only logged.
    static constexpr const char* kTitle = "LEVEL COMPLETED!";
    static constexpr const char* kFailedGoalLog = "MISSION FAIL !";

    Ref<UIText> airTimeStatText, maxHeightStatText, maxDistanceStatText, fracturesStatText;
    Ref<UIText> airTimeValueText, maxHeightValueText, maxDistanceValueText, fracturesCountValueText;
    Ref<UIText> raceFinishedText;
    Ref<UIText> totalMoneyEarnedText; ///< the final gold, grouped
    Ref<UIText> txtX2;                ///< the final gold, plain digits
    Ref<UIText> TxtCuxtomBonus;       ///< the vehicle's gold bonus percent
    Ref<GameObject> goalGroup;
    Ref<UIText> Goaltxt;
    Ref<UIText> levelGoalRewardText;
    Ref<UIText> goalProgressText; ///< how close the run came to the goal ("— 65 / 100 m")
    Ref<UIImage> BestScoreImg;    ///< the new-best badge
    Ref<UIText> TotalScoreVal;
    std::string FontFinish; ///< font family for every text of the screen ("" keeps theirs)
    /// Real seconds the gold counts up from 0 (0 shows it at once).
    float goldCountSeconds = 1.2f;

    std::vector<Ref<UIText>> AllTextInFinishPopUp;
    bool isCarculatedStats = false; ///< the goal line was written

    /// Fills the screen from the run's record.
    void ShowRaceStats(const RaceStats& Stats);
    /// Shows the run's score and stores it as the level's best when it beats it.
    void SetupScore();

    /// "12.3s": one decimal, thousands grouped with ",".
    static std::string secondsText(float seconds);
    /// "1,234.5m".
    static std::string metresText(float metres);
    /// The bonus percent in its shortest form: "20%", "12.5%".
    static std::string percentText(float percent);
    /// How far the run got towards its goal: "— 65 / 100 m" for a distance goal, "— done" or
    /// "— not yet" for a mission; "" without a goal.
    static std::string goalProgressFor(const RaceStats& stats);
    /// The gold the row shows: the run's final gold, twice that once a double-gold video paid.
    int32_t shownGold() const { return shownGold_; }

    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<RaceFinishSplash>& t);

  private:
    Routine countGold(int32_t gold);
    /// Writes `gold` into the row and the x2 button's amount (counted up when `count`).
    void showGold(int32_t gold, bool count);
    /// A double-gold video that paid doubles the row.
    void listenForDoubleGold();
    RoutineHandle counting_;
    int32_t shownGold_ = 0;
    int videoListener_ = -1;
};

} // namespace wr
