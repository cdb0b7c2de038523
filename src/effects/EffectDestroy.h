#pragma once
// Ends its object once the object's particle system (children included) has no live
// particles: checked every 0.5 s of game time from each enabling.
#include "platform/runtime/Reflect.h"

namespace wr {

class EffectDestroy : public Component {
  public:
    static constexpr float kCheckInterval = 0.5f; ///< game seconds between checks

    bool OnlyDeactivate = false; ///< deactivate instead of destroying
    /// Park it back in the effects pool instead (so a frequent effect never runs out).
    bool ReturnToPool = false;

    static void reflect(TypeBuilder<EffectDestroy>& t) {
        t.field("OnlyDeactivate", &EffectDestroy::OnlyDeactivate)
            .field("ReturnToPool", &EffectDestroy::ReturnToPool);
    }

    void onEnable() override;

  private:
    Routine CheckIfAlive();
};

} // namespace wr
