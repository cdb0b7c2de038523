#pragma once
// A rocket flying along its waypoints once the rider catches it: its flames light the first
// time it flies, and the first object of `layersEnems` it meets blows it up, once; the rider
// drops off as a ragdoll and the rocket vanishes.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class WayPoints;
class rocketConfigPlayer;
class StickmanControlRotate;

class rocketController : public Component {
  public:
    static constexpr const char* kExplosionEffect = "Explosion 1";
    static constexpr const char* kExplosionSound = "explosion";

    Ref<WayPoints> Ways;
    std::vector<Ref<GameObject>> particles;
    bool NeverActive = true;
    LayerMask layersEnems;
    Ref<GameObject> positionConfig;
    Ref<rocketConfigPlayer> rocketconfig;
    Ref<StickmanControlRotate> stickmanControl;
    bool isbombed = false;

    /// Every flame object active or not.
    void setOnOff(bool v);
    /// Starts or stops the flight along the waypoints.
    void setisactive(bool v);

    void onStart() override;
    void onUpdate() override;
    void onTriggerBegin(Collider& other) override;
    /// The flyer hides the rocket at its last waypoint: a rider still aboard drops off first.
    void onDisable() override;

    static void reflect(TypeBuilder<rocketController>& t) {
        t.field("particles", &rocketController::particles)
            .field("layersEnems", &rocketController::layersEnems)
            .field("positionConfig", &rocketController::positionConfig);
    }

  private:
    void explode(GameObject& other);
    void releaseRider();
    bool carries(const GameObject& player) const;
};

} // namespace wr
