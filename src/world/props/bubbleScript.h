#pragma once
// A bouncy bubble: whatever strikes it is pushed back out from its centre, harder the harder
// it struck (one bounce per frame, shared with the other contact reactions).
#include "platform/runtime/Reflect.h"

namespace wr {

class bubbleScript : public Component {
  public:
    /// The contact's damage value is scaled by this before `Force`.
    static constexpr float kDamageFactor = 2.5f;

    float Force = 10;

    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<bubbleScript>& t) { t.field("Force", &bubbleScript::Force); }
};

} // namespace wr
