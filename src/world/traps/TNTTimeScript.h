#pragma once
// The timed bomb: the same touch lights a fuse; the bomb explodes when the fuse has burnt for
// `TimePower` seconds of game time, then waits, hidden, for another touch before it is removed.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class TNTTimeScript : public Component {
  public:
    static constexpr float kDamageFactor = 5;

    float maxExplo = 0.5f;
    float counttime = 0;
    bool isActive = false;
    bool isIntantEx = false;
    LayerMask ColLayerMask;
    std::vector<Ref<GameObject>> Target;
    float MaxCol = 500;
    float TimePower = 3;
    float CountimePower = 0;
    bool isTime = false;

    void onStart() override;
    void onUpdate() override;
    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<TNTTimeScript>& t) {
        t.field("maxExplo", &TNTTimeScript::maxExplo)
            .field("ColLayerMask", &TNTTimeScript::ColLayerMask)
            .field("Target", &TNTTimeScript::Target)
            .field("MaxCol", &TNTTimeScript::MaxCol)
            .field("TimePower", &TNTTimeScript::TimePower);
    }

  private:
    bool fuseBurning();
};

} // namespace wr
