#pragma once
// Base of the limb classes of every ragdoll: the limb's name and transform.
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Reflect.h"
#include "stickman/StickmanEnums.h"

#include <string>

namespace wr {

class StickmanSkeletonLimb : public Component {
  public:
    std::string limbName;
    Ref<GameObject> limb; ///< the limb's transform (its object)

    virtual std::string GetLimbName() const { return limbName; }
    /// The limb's transform, or nullptr when none is set.
    virtual Transform* GetLimbTransform() const { return limb ? &limb->transform() : nullptr; }
    virtual PhysicsLimbType GetPhysicsLimbType() const { return PhysicsLimbType::none; }

  protected:
    template <class T> static void reflectLimb(TypeBuilder<T>& t) {
        t.field("limbName", &StickmanSkeletonLimb::limbName)
            .field("limb", &StickmanSkeletonLimb::limb);
    }
};

} // namespace wr
