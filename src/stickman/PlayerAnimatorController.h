#pragma once
// Plays the rider's stretch animation once the rider is out of the vehicle.
#include "core/EventParam.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class PlayerAnimatorController : public Component {
  public:
    static constexpr const char* kStretchTrigger = "Stretch";

    Ref<Animator> _Anim; ///< the animator on this object

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    void OnOutCarEvent(const EventParam&);
};

} // namespace wr
