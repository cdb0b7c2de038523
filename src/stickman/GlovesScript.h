#pragma once
// The punching glove: punches whatever enters its trigger, at most once a second.
#include "platform/anim/Animator.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class GlovesScript : public Component {
  public:
    static constexpr const char* kPunchTrigger = "KnockOut";
    /// Game seconds before the glove can punch again.
    static constexpr float kPunchCooldown = 1;

    Ref<Animator> Anim; ///< the animator under the glove
    bool isZone = false;
    bool CheckZone = false;

    void onStart() override;
    void onTriggerBegin(Collider& other) override;
    void onTriggerContinue(Collider&) override { isZone = true; }
    void onTriggerEnd(Collider&) override { isZone = false; }

  private:
    Routine rearm();
};

} // namespace wr
