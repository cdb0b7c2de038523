#pragma once
// A wheel: the connected body turns freely about the anchor and slides on a spring along the
// suspension axis. Motor speeds are in degrees per second; a negative speed rolls towards +x.
#include "platform/physics/Joint2D.h"

namespace wr {

class WheelJoint2D : public Joint2D {
  public:
    JointSuspension2D suspension() const { return suspension_; }
    void setSuspension(JointSuspension2D s);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    /// Sets the motor and switches it on.
    void setMotor(JointMotor2D m);
    /// Wheel turning speed relative to the body, degrees per second.
    float jointSpeed() const;
    /// Spring travel along the axis, units.
    float jointTranslation() const;

    static void reflect(TypeBuilder<WheelJoint2D>& t);

  private:
    friend class physics_detail::World;
    JointSuspension2D suspension_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

} // namespace wr
