#pragma once
// A pin joint: the two bodies turn freely about the anchor, within limits when `useLimits`,
// driven by `motor` when `useMotor`.
#include "platform/physics/Joint2D.h"

namespace wr {

class HingeJoint2D : public Joint2D {
  public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    /// Degrees, relative to the bodies' angle difference when the joint was made.
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(JointAngleLimits2D l);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    /// Sets the motor and switches it on.
    void setMotor(JointMotor2D m);
    /// Current angle (degrees) and turning speed (degrees per second) of the joint.
    float jointAngle() const;
    float jointSpeed() const;

    static void reflect(TypeBuilder<HingeJoint2D>& t);

  private:
    friend class physics_detail::World;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

} // namespace wr
