#pragma once
// The contact bomb: a hard enough hit, or a touch by a body on chosen layers, arms it; it
// explodes in the next frame and is removed shortly after.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class TNTScipts : public Component {
  public:
    /// The arming threshold is compared with this many times the contact's damage value.
    static constexpr float kDamageFactor = 5;

    float maxExplo = 0.5f;
    float counttime = 0;
    bool isActive = false;
    bool isIntantEx = false;
    LayerMask ColLayerMask;
    std::vector<Ref<GameObject>> Target;
    float MaxCol = 200;

    void onStart() override;
    void onUpdate() override;
    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<TNTScipts>& t) {
        t.field("maxExplo", &TNTScipts::maxExplo)
            .field("ColLayerMask", &TNTScipts::ColLayerMask)
            .field("Target", &TNTScipts::Target)
            .field("MaxCol", &TNTScipts::MaxCol);
    }
};

} // namespace wr
