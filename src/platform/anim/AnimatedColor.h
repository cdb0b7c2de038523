#pragma once
// Components whose colour an animation may drive (besides UI graphics), e.g. sprite renderers.
#include "platform/runtime/Math.h"

namespace wr {

class AnimatedColor {
  public:
    virtual ~AnimatedColor() = default;
    virtual Color animatedColor() const = 0;
    virtual void setAnimatedColor(Color c) = 0;
};

} // namespace wr
