#pragma once
// The orthographic camera: its object's position is the centre of the view.
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class Camera : public Component {
  public:
    float orthographicSize = 5; ///< half-height of the view in world units
    Color backgroundColor = Color::hex(0x8FD3F4);

    /// The first enabled camera on an active object, or nullptr.
    static Camera* main();

    /// Shakes the picture (not the camera's object) by up to `amplitude` world units for
    /// `seconds` of real time, fading out; a stronger shake replaces a weaker one.
    void shake(float amplitude, float seconds);
    /// Where the picture is drawn from, relative to the object: the shake of this frame.
    Vec2 shakeOffset() const { return shakeOffset_; }
    bool isShaking() const { return shakeLeft_ > 0; }
    /// Advances the shake by the real frame time.
    void onUpdate() override;

    static void reflect(TypeBuilder<Camera>& t) {
        t.field("orthographicSize", &Camera::orthographicSize);
        t.field("backgroundColor", &Camera::backgroundColor);
    }

  private:
    float shakeAmplitude_ = 0, shakeSeconds_ = 0, shakeLeft_ = 0, shakePhase_ = 0;
    Vec2 shakeOffset_;
};

} // namespace wr
