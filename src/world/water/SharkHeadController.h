#pragma once
// A shark's jaws (a trigger on its head): a bite makes the victim cry and bleed, takes the
// bitten limb off at its joint and sends the shark roaming for a while.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class SharkMovement;

class SharkHeadController : public Component {
  public:
    static constexpr float kCryVolumeMin = 0.1f, kCryVolumeMax = 1;
    static constexpr float kCryPitchMin = 0.6f, kCryPitchMax = 1;
    static constexpr float kCryTimeDelay = 0.5f;

    LayerMask layers;
    Ref<SharkMovement> sharkMove;

    void onStart() override;
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<SharkHeadController>& t) {
        t.field("layers", &SharkHeadController::layers);
    }

  private:
    void bite(GameObject& victim);
};

} // namespace wr
