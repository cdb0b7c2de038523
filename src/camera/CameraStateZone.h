#pragma once
// A trigger that frames part of a level with one of the follow camera's camera states when
// the rider enters it (the landing, a bomb field), holds the framing for a while and blends
// back to the follow.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class CameraStateZone : public Component {
  public:
    int stateID = 0;       ///< entry of the follow camera's states
    LayerMask Lays;        ///< layers whose colliders set it off
    float holdTime = 2.5f; ///< seconds of scaled time the framing is held
    bool isEntered = false;

    /// The first rider collider to enter enters the state (once).
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<CameraStateZone>& t) {
        t.field("stateID", &CameraStateZone::stateID)
            .field("Lays", &CameraStateZone::Lays)
            .field("holdTime", &CameraStateZone::holdTime);
    }

  private:
    Routine holdThenReturn();
};

} // namespace wr
