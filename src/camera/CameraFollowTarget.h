#pragma once
// A camera zone: when the first collider of a chosen layer (the rider) enters it, the gameplay
// camera jumps to a chosen target and zooms out, framing the target beside the rider for a
// while before it lets go of it and returns to the rider alone.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class CameraRig;

class CameraFollowTarget : public Component {
  public:
    /// The zone of the scene, set before its first frame.
    static inline Ref<CameraFollowTarget> Instance;

    Ref<GameObject> Target;
    bool isFollowed = false; ///< the zone acted (once per zone)
    LayerMask Lays;          ///< layers whose colliders set it off
    float timeFollow = 2;    ///< seconds of scaled time before the target is let go

    void onStart() override { Instance.reset(this); }
    void onDestroy() override;
    /// The first rider collider to enter sets the zone off (once).
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<CameraFollowTarget>& t) {
        t.field("Target", &CameraFollowTarget::Target)
            .field("Lays", &CameraFollowTarget::Lays)
            .field("timeFollow", &CameraFollowTarget::timeFollow);
    }

    /// The follow weight of `target` beside `rider` (weight 1) that keeps the rider within half
    /// the half-height of a view of size `viewSize` from its middle (1 when it already is).
    static float pullWithin(const GameObject& rider, const GameObject& target, float viewSize);

  private:
    Routine letGoLater(CameraRig& rig);
};

} // namespace wr
