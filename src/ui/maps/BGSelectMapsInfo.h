#pragma once
// The details of the selected map: number, name, price, the three road-map missions and
// their rewards, and the buttons that fit it (play, or unlock and free trial).
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

namespace wr {

class EventParam;

class BGSelectMapsInfo : public Component {
  public:
    const MapsInfoScriptObjectAble* MyMapInfo = nullptr;
    Ref<UIText> txtContentMission1, txtContentMission2, txtContentMission3;
    Ref<UIText> txtReward1, txtReward2, txtReward3;
    Ref<UIText> txtGold, txtLevelVal, txtNameGoal;
    Ref<GameObject> BtnFreeTrial, BtnUnLock, BtnPlayGame;
    Ref<GameObject> PriceTag; ///< shown only for a locked map (an open one costs nothing more)

    /// Writes the texts of `MyMapInfo`.
    void fill();
    /// Play for an open map; unlock and free trial for a locked one.
    void setStates();

    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<BGSelectMapsInfo>& t) {
        using B = BGSelectMapsInfo;
        t.field("MyMapInfo", &B::MyMapInfo)
            .field("txtContentMission1", &B::txtContentMission1)
            .field("txtContentMission2", &B::txtContentMission2)
            .field("txtContentMission3", &B::txtContentMission3)
            .field("txtReward1", &B::txtReward1)
            .field("txtReward2", &B::txtReward2)
            .field("txtReward3", &B::txtReward3)
            .field("txtGold", &B::txtGold)
            .field("txtLevelVal", &B::txtLevelVal)
            .field("txtNameGoal", &B::txtNameGoal)
            .field("BtnFreeTrial", &B::BtnFreeTrial)
            .field("BtnUnLock", &B::BtnUnLock)
            .field("BtnPlayGame", &B::BtnPlayGame)
            .field("PriceTag", &B::PriceTag);
    }

  private:
    void onSelected(const EventParam& p);
    void onUnlocked();
    bool registered_ = false;
};

} // namespace wr
