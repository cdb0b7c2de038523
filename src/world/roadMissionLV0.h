#pragma once
// The distance mission: the rider's greatest x passing three thresholds completes the map's
// three steps in turn; each step moves the road map on and scores the step's value.
#include "core/EventParam.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class MapsInfoScriptObjectAble;
class StickmanPlayer;

class roadMissionLV0 : public Component {
  public:
    /// Below this x nothing counts.
    static constexpr float kMinX = 160;

    const MapsInfoScriptObjectAble* mymap = nullptr;
    Ref<StickmanPlayer> p;
    bool state1 = false, state2 = false, state3 = false;
    float targetDistance = 0, targetDistance1 = 0, targetDistance2 = 0;

    /// After each run set-up: takes the rider again.
    void OnInitialEvent(const EventParam& obj);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<roadMissionLV0>& t) {
        t.field("targetDistance", &roadMissionLV0::targetDistance)
            .field("targetDistance1", &roadMissionLV0::targetDistance1)
            .field("targetDistance2", &roadMissionLV0::targetDistance2);
    }

  private:
    void fetchRider();
    /// The step reached at `x` this frame (1 to 3), or 0.
    int stepAt(float x) const;
    void reach(int step);
};

} // namespace wr
