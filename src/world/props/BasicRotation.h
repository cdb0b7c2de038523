#pragma once
// Turns its object about y by the horizontal mouse motion while the right button is held.
#include "platform/runtime/Reflect.h"

namespace wr {

class BasicRotation : public Component {
  public:
    /// A 2D view shows a turn about y as a horizontal squeeze; it never gets thinner than this.
    static constexpr float kMinWidth = 0.05f;

    float speed = 5;
    /// Degrees turned about y so far.
    float yAngle = 0;

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<BasicRotation>& t) { t.field("speed", &BasicRotation::speed); }

  private:
    float width_ = 1;
};

} // namespace wr
