#pragma once
// One day tile of the daily-reward calendar: its day, reward and look (available, not yet,
// claimed); its button claims through the window.
#include "economy/Reward.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "progression/DailyRewardState.h"

#include <cstdint>

namespace wr {

class DailyRewardsInterface;

class DailyRewardUI : public Component {
  public:
    bool showRewardName = true;
    Ref<UIText> textDay;
    Ref<UIText> textDay2;
    Ref<UIText> textReward;
    Ref<UIImage> imageRewardBackground;
    Ref<UIImage> imageReward;
    Color colorClaim{1.0f, 0.8f, 0.25f, 1.0f};
    Color colorUnclaimed{0.35f, 0.38f, 0.45f, 1.0f};
    int32_t day = 0;
    const Reward* reward = nullptr;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
    Ref<GameObject> BGLock;
    Ref<GameObject> BGOpen;
    Ref<Animator> AnimReadyReward;
    Ref<UIButton> MyButton;
    Ref<DailyRewardsInterface> rewardInterface;

    /// Texts and picture of its day and reward.
    void Initialize();
    /// The look of `state`.
    void Refresh();
    /// Its button: claims through the window.
    void Claim();

    void onCreate() override;
    void onEnable() override;

    static void reflect(TypeBuilder<DailyRewardUI>& t);
};

} // namespace wr
