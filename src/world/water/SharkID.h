#pragma once
// Marks a body a shark has picked, so that no other shark picks it.
#include "platform/runtime/Reflect.h"

namespace wr {

class SharkID : public Component {
  public:
    static void reflect(TypeBuilder<SharkID>&) {}
};

} // namespace wr
