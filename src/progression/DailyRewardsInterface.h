#pragma once
// The daily-reward window: a tile per day of the calendar, the countdown to the next reward,
// and the panel that shows a claimed reward and pays its gold.
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Template.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "progression/DailyRewardUI.h"

#include <vector>

namespace wr {

class DailyRewards;

class DailyRewardsInterface : public Component {
  public:
    Template dailyRewardTemplate; ///< the day tile (carries DailyRewardUI)
    Ref<GameObject> dailyRewardsGroup;
    Ref<UIText> textTimeDue;
    Ref<UIText> textDayReward;
    Ref<UIText> textReward;
    Ref<UIImage> imageReward;
    Ref<GameObject> panelReward;
    Ref<GameObject> claimButton; ///< shown exactly while a reward can be claimed
    bool readyToClaim = false;
    /// Stops the game behind the window while a reward waits (time scale and physics step 0)
    /// until the window closes; off where the scene behind is only scenery.
    bool stopsGameBehind = true;
    std::vector<Ref<DailyRewardUI>> dailyRewardsUI;
    DailyRewards* dailyRewards = nullptr;

    /// The claim button: claims today's reward and refreshes the tiles.
    void BtnClaim_Click();
    /// Shows the claimed reward and pays its gold.
    void OnClaimPrize(int32_t day);
    /// Works out today's reward and gives every tile its look.
    void UpdateUI();
    /// Hides the claimed-reward panel.
    void ClosePanelReward();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<DailyRewardsInterface>& t);

  private:
    void buildTiles();
    void stopGameBehind();
    void resumeGameBehind();
    bool stoppedGame_ = false;
    float timeScaleBefore_ = 1;
    float fixedStepBefore_ = 0;
};

} // namespace wr
