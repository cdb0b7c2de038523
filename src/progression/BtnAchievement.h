#pragma once
// One entry of the achievement list: its texts, progress, reward and the collect button.
#include "economy/AchievementScriptObjectable.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"
#include "progression/BtnGoldAchievement.h"

#include <vector>

namespace wr {

class BtnAchievement : public Component {
  public:
    static constexpr const char* kLockImage = "ImgLock";
    static constexpr const char* kCoinsEffect = "CoinsParticle";

    Ref<UIText> txtTop;
    Ref<UIText> txtBot;
    Ref<UIText> txtPercentSlider;
    Ref<UIImage> IconObjectBonus;
    Ref<UISlider> slider_power;
    Ref<GameObject> BtnCollect; ///< has a UIButton and a child image "ImgLock"
    const AchievementScriptObjectable* Achievement = nullptr;
    std::vector<const AchievementScriptObjectable*> AllAchis;
    Ref<BtnGoldAchievement> GoldAchie;
    bool isEndMission = false;
    bool isGivedGift = false;
    float Currentval = 0;
    float MaxVal = 0;

    /// Fills the entry from `objectable`.
    void setonStart(const AchievementScriptObjectable& objectable);
    /// The collect button: grants the reward once.
    void CollectionAction();

    static void reflect(TypeBuilder<BtnAchievement>& t);

  private:
    void showProgress();
    void showReward();
    void setCollectable(bool collectable);
    void grantReward();
    /// The coins effect at the collect button, when the scene has an effects pool.
    void showCoins();
    int clickToken_ = 0;
};

/// "3/5 s": the record rounded to a whole number (halves to even), the target in its
/// shortest text, and the unit.
std::string achievementProgressText(float current, float target, const std::string& unit);

} // namespace wr
