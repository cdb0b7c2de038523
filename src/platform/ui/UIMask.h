#pragma once
// Clips everything under its object to the object's rectangle (scroll view viewports).
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class UIMask : public Component {
  public:
    static void reflect(TypeBuilder<UIMask>&) {}
};

} // namespace wr
