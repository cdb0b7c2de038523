#pragma once
// The rocket's ride zone: the rider entering it is snapped onto the rocket, frozen upright in
// the grabbing pose and carried along, and the rocket takes off. It catches one rider, once.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class rocketConfigPlayer : public Component {
  public:
    static constexpr const char* kPlayerTag = "Player";

    bool isconfiged = false;

    void setIsConfig(bool v) { isconfiged = v; }
    /// True once the rider rides.
    bool getIsConFig() const { return isconfiged; }

    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<rocketConfigPlayer>& t) {
        t.field("isconfiged", &rocketConfigPlayer::isconfiged);
    }

  private:
    void catchRider(GameObject& player);
};

} // namespace wr
