#pragma once
// Spawns an effect at each of the rider's effect points the first time the vehicle hits a wall.
#include "core/EventParam.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class StickmanPlayerParticle : public Component {
  public:
    /// The blood effect, left out while the player has switched blood off.
    static constexpr const char* kBloodKey = "Blood";

    std::vector<Ref<GameObject>> ListTransformEffect;
    Template ParticleEffect;
    bool isActive = false;

    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<StickmanPlayerParticle>& t) {
        t.field("ListTransformEffect", &StickmanPlayerParticle::ListTransformEffect)
            .field("ParticleEffect", &StickmanPlayerParticle::ParticleEffect);
    }

  private:
    void OnCarCollisionWallEvent(const EventParam&);
};

} // namespace wr
