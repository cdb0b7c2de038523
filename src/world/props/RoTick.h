#pragma once
// Marks an object meant to be dropped into a box (the boxes count whatever enters them).
#include "platform/runtime/Reflect.h"

namespace wr {

class RoTick : public Component {
  public:
    static void reflect(TypeBuilder<RoTick>&) {}
};

} // namespace wr
