#pragma once
// Anti-wheelie: while the vehicle's nose is up, its front wheel grows heavier.
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class SimpleCarController;

class CrazyMotor : public Component {
  public:
    /// Below this tilt (as the quaternion's z) the front wheel gets its own gravity back.
    static constexpr float kRestoreBelow = 0.1f;
    /// Above this the front wheel's gravity scale snaps to kSnapGravity.
    static constexpr float kSnapAbove = 0.65f;
    static constexpr float kSnapGravity = 100;

    Ref<Rigidbody2D> FronWheel;      ///< the front wheel's body
    Ref<GameObject> MyTrans;         ///< this object
    Ref<SimpleCarController> Simple; ///< the vehicle controller
    float MaxAngle = 0.2f;           ///< tilt (quaternion z) from which the wheel grows heavier
    bool isChanged = false;          ///< entered a "TriggerCrazy" zone
    float GravityChange = 0;         ///< not used by the game
    float Gravity = 1;               ///< the front wheel's gravity scale at start
    float speed = 50;                ///< growth of the gravity scale per second per unit of q

    static void reflect(TypeBuilder<CrazyMotor>& t);

    /// The z of the unit quaternion of a tilt of `degrees` (sin of half the tilt, -180..180).
    static float tiltQuaternionZ(float degrees);

    void onStart() override;
    void onUpdate() override;
    void onTriggerBegin(Collider& other) override;
};

} // namespace wr
