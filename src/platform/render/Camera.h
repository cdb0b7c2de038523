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

    static void reflect(TypeBuilder<Camera>& t) {
        t.field("orthographicSize", &Camera::orthographicSize);
        t.field("backgroundColor", &Camera::backgroundColor);
    }
};

} // namespace wr
