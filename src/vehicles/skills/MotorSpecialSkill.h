#pragma once
// The nitro of the fast vehicles: for a while the wheel drive accelerates harder and the
// throttle is held open; the first nitro of a run also strengthens the rider's throw-out push.
// No nitro once the rider is out of the vehicle.
#include "stickman/PlayerController.h"
#include "vehicles/AbsSpecialSkill.h"
#include "vehicles/SimpleCarController.h"
#include "vehicles/WheelJointCarMovement.h"

namespace wr {

class CarsInfoObjectsAble;

class MotorSpecialSkill : public AbsSpecialSkill {
  public:
    Ref<PlayerController> PlayerControl; ///< the run's rider
    Ref<WheelJointCarMovement> wheelMove;
    const CarsInfoObjectsAble* Mycar = nullptr;
    float Speed = 0;           ///< boosted acceleration rate
    float timeNitro = 0;       ///< cooldown, seconds
    float CoutimeNitro = 0;    ///< seconds since the last boost
    bool CanNitro = true;      ///< ready
    float tempSpeed = 0;       ///< normal acceleration rate
    bool IsNitroed = false;    ///< the rider's push was already strengthened
    bool KeepingNitro = false; ///< a boost is burning
    Ref<SimpleCarController> simple;

    /// Fires the nitro when ready ("CanNitro =false" otherwise).
    void SpecialSkill() override;
    /// Ends a burning boost at once, leaving the boosted acceleration in place.
    void StopNitro() { KeepingNitro = false; }

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<MotorSpecialSkill>& t) {
        t.op("StopNitro", &MotorSpecialSkill::StopNitro);
    }

  private:
    void OnOutCarEvent();
    void refresh();
    float vehicleSpeed() const;
    Routine boost(float seconds);
    bool riderOut_ = false; // the counter no longer re-arms the nitro
};

} // namespace wr
