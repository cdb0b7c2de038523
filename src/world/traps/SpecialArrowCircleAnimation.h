#pragma once
// A decoration animation whose end switches its object off.
#include "platform/runtime/Reflect.h"

namespace wr {

class SpecialArrowCircleAnimation : public Component {
  public:
    /// Switches the object off (bound to the end of its animation).
    void OffAnim() { gameObject().setActive(false); }

    static void reflect(TypeBuilder<SpecialArrowCircleAnimation>& t) {
        t.op("OffAnim", &SpecialArrowCircleAnimation::OffAnim);
    }
};

} // namespace wr
